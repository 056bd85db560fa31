// The main window beyond the mouse: the reset record, the tab chain, the shortcuts, copying,
// tooltips and the sentence option applied at once.

#include <algorithm>
#include <filesystem>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "app/main_window/clipboard_text.h"
#include "app/file_list/folder_combo_box.h"
#include "app/main_window/figure_tooltips.h"
#include "app/file_list/file_list_box.h"
#include "ui/link_label.h"
#include "app/main_window/main_window.h"
#include "app/widgets/message_box.h"
#include "app/main_window/print_vorlane.h"
#include "tests/support/main_window_controls.h"
#include "tests/support/main_window_fixture.h"
#include "tests/app/modal_dialogs.h"
#include "tests/support/scratch_folder.h"

namespace vorlane::app {
namespace {

using vorlane::testing::ScratchFolder;

// Works the main window from the keyboard: it sends keys to the window or to the control holding
// the focus and then reads labels, lists, clipboard and recorded messages. A test opens its window
// through the fixture's open(), which waits until the window is active, since focus and shortcuts
// depend on that. Printing is replaced by a hook that only counts, and modal windows are closed
// from the callback given to runAnsweringModals. The last test calls the clipboard text functions
// directly, without a window.
constexpr char Story[] = "The keeper climbed the stairs. The lamp was cold, and the keeper was tired.\n"
                         "He lit the lamp at dusk; the sea was calm. Ships passed in the night!\n";

// At namespace scope because the hook below captures nothing. It outlives a single test, so SetUp
// sets it back to zero.
int printDialogs = 0;

// Each test opens its own window, so it can write further documents first and have them in the
// opening list.
class MainWindowKeyboard : public vorlane::testing::MainWindowFixture {
protected:
    // The hook is in place before any window exists, so no test can bring up a real print dialog.
    // It counts the request and returns false, which leaves nothing to print on.
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        printDialogs = 0;
        setAskForPrinterHook([](QWidget*, QPrinter&) {
            ++printDialogs;
            return false;
        });
        app.write("docs/story.txt", Story);
        rememberFolder(docs());
    }
    // The hook is global to the process, so it is withdrawn before the next fixture runs.
    void TearDown() override
    {
        setAskForPrinterHook(nullptr);
        MainWindowFixture::TearDown();
    }

    // Opened as the active window, which the keyboard reaches.
    std::unique_ptr<MainWindow> open()
    {
        // Hides the base fixture's open(), adding activation and the wait for it; without an
        // active window QApplication::focusWidget() could be null when walk() sends its keys.
        auto window = std::make_unique<MainWindow>(QString::fromStdString(app.path()));
        window->show();
        window->activateWindow();
        // EXPECT and not ASSERT, since GoogleTest's fatal assertions cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return window;
    }

    static void clickFile(const MainWindow& window, const QString& name) { vorlane::testing::clickListedFile(window, name); }

    static QString text(const MainWindow& window, const char* label) { return control<QLabel>(window, label)->text(); }
    static int words(const MainWindow& window) { return control<QListWidget>(window, "lbWords")->count(); }
    // True only when all three links are enabled; one disabled link is enough to make it false.
    static bool linksEnabled(const MainWindow& window)
    {
        return control(window, "hbPrintVorlane")->isEnabled() && control(window, "hbPrinterFont")->isEnabled()
            && control(window, "hbViewOccurrences")->isEnabled();
    }

    // The named control that holds the keyboard focus (the focus may sit in a part of it).
    static QString focusedControl()
    {
        // Climbs from the focused widget to the first ancestor with a name of the program's own.
        // Qt names inner parts with "qt_": the edit field in a spin box is "qt_spinbox_lineedit",
        // so focus there is reported as the spin box, for example seTargetFrom.
        for (QWidget* widget = QApplication::focusWidget(); widget != nullptr; widget = widget->parentWidget()) {
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
                return widget->objectName();
        }
        // Reached when nothing has the focus, or when no ancestor has a usable name; the empty
        // entry then shows up in the compared list.
        return {};
    }

    // Records the control reached after each key, so the starting control appears only if the walk
    // comes round to it. Each key goes to whatever holds the focus at that step, which must not be
    // null.
    static QStringList walk(qsizetype steps, bool forward)
    {
        QStringList visited;
        for (qsizetype i = 0; i < steps; ++i) {
            if (forward)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            else
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            visited.append(focusedControl());
        }
        return visited;
    }
};

TEST_F(MainWindowKeyboard, ADocumentWithoutTextAndAFolderChangeLeaveNothingOfTheDocumentBefore)
{
    app.write("docs/empty.txt", "");
    // Has a title and a non-breaking space but no words, so zero figures also show that the title
    // is not counted as text.
    app.write("docs/empty-body.htm", "<html><head><title>Only a title</title></head><body><p>&nbsp;</p></body>");
    const auto window = open();
    for (const char* nothing : {"empty.txt", "empty-body.htm"}) {
        SCOPED_TRACE(nothing);
        // The story is shown again before each empty document, so there is something that could be
        // left behind.
        clickFile(*window, QStringLiteral("story.txt"));
        ASSERT_TRUE(linksEnabled(*window));
        clickFile(*window, QString::fromLatin1(nothing));
        // The averages have zero sentences and words to divide by and must still read 0.00.
        EXPECT_EQ(QStringLiteral("Chars: 0\nWords: 0\nSentences: 0\nSyllables: 0\nWords per sentence: 0.00\n"
                                 "Characters per word: 0.00\nSyllables per word: 0.00"),
                  text(*window, "lblStats"));
        EXPECT_EQ(QStringLiteral("Reading age: 0\nGrade level: 0\nReadability: (unknown)"),
                  text(*window, "lblReadability"));
        EXPECT_EQ(0, words(*window));
        EXPECT_FALSE(linksEnabled(*window));
        EXPECT_TRUE(MessageBox::recordedMessages().isEmpty());
        // Printing asks for a document rather than printing the one before under this name.
        QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(QStringList({"Please select a document to scan."}), MessageBox::recordedMessages());
        // Cleared because the next round, and the check after the loop, compare the whole list of
        // messages.
        MessageBox::clearRecordedMessages();
    }

    clickFile(*window, QStringLiteral("story.txt"));
    auto* folders = control<FolderComboBox>(*window, "lsDir");
    folders->setSelectedPath(QString::fromStdString(app.path()));
    // Called directly after the path is set, so the test does not depend on how the combo box
    // announces a change.
    window->onFolderChanged();
    // With no document selected the labels are empty, unlike the rows of zeros for a document
    // without text.
    EXPECT_EQ(QString(), text(*window, "lblStats"));
    EXPECT_EQ(QString(), text(*window, "lblReadability"));
    EXPECT_EQ(0, words(*window));
    EXPECT_FALSE(linksEnabled(*window));
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(QStringList({"Please select a document to scan."}), MessageBox::recordedMessages());
    // Covers all three Ctrl+P presses of this test: each was answered by a message and none got as
    // far as asking for a printer.
    EXPECT_EQ(0, printDialogs);
    // A known text goes in first, so that a copy of nothing can be told from one that emptied the
    // clipboard.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    window->copyFigures();
    EXPECT_EQ(QStringLiteral("before"), QApplication::clipboard()->text()); // nothing to copy
}

TEST_F(MainWindowKeyboard, TabWalksEveryControlOfTheWindowInOneLoopOnBothPages)
{
    app.write("docs/empty.txt", "");
    const auto window = open();
    clickFile(*window, QStringLiteral("story.txt"));
    // The part of the chain common to all three pages. It ends with lsDir, where each walk starts,
    // so a full walk ends where it began.
    const QStringList bottom = {"FilterComboBox1", "cbIsLBSentence", "hbPrintVorlane", "hbPrinterFont",
                                "hbFolderOverview", "HotLabel1",     "hbGoSiteURL",   "lsDir"};

    // The "Readability" page: the target (its grades pass while it is off), the links, the
    // hardest sentences (the story has four of five words or more), the small pictures, the
    // paragraph rule.
    control(*window, "lsDir")->setFocus();
    const QStringList readabilityPage = QStringList({"lbFiles", "PageControl1", "cbTargetGrade", "hbShowSentences",
                                            "hbShowMarks", "hbDocumentHistory", "hbPictures", "hbHardSentence1",
                                            "hbHardSentence2", "hbHardSentence3", "pbPageGradeHistogram",
                                            "pbPageSentenceStrip", "cmbParagraphs", "cmbLanguage"})
        + bottom;
    // As many steps as there are names, 14 for the page and 8 below it, so a control that is
    // skipped or visited twice shifts the list and fails the comparison.
    EXPECT_EQ(readabilityPage, walk(readabilityPage.size(), true));
    QStringList backwards = readabilityPage;
    std::reverse(backwards.begin(), backwards.end());
    // The reversed list begins with lsDir, where the focus already is. mid(1) drops it from the
    // front and it is added at the end, as the control the backward walk comes back to.
    EXPECT_EQ(backwards.mid(1) + QStringList({"lsDir"}), walk(readabilityPage.size(), false));
    // Turning the target on brings its two grade boxes into the chain, between the check box and
    // hbShowSentences.
    control<QCheckBox>(*window, "cbTargetGrade")->setChecked(true);
    control(*window, "PageControl1")->setFocus();
    EXPECT_EQ(QStringList({"cbTargetGrade", "seTargetFrom", "seTargetTo", "hbShowSentences"}), walk(4, true));

    // The "Document" page has no controls of its own.
    control<QTabWidget>(*window, "PageControl1")->setCurrentIndex(1);
    control(*window, "lsDir")->setFocus();
    const QStringList documentPage = QStringList({"lbFiles", "PageControl1"}) + bottom;
    EXPECT_EQ(documentPage, walk(documentPage.size(), true));

    control<QTabWidget>(*window, "PageControl1")->setCurrentIndex(2);
    control(*window, "lsDir")->setFocus();
    // Of the two radio buttons, Tab stops at the checked one (the arrow keys move between them).
    const QStringList frequencyPage =
        QStringList({"lbFiles", "PageControl1", "hbRepeatedWords", "rbAtoZ", "lbWords", "hbViewOccurrences"}) + bottom;
    EXPECT_EQ(frequencyPage, walk(frequencyPage.size(), true));
    backwards = frequencyPage;
    std::reverse(backwards.begin(), backwards.end());
    EXPECT_EQ(backwards.mid(1) + QStringList({"lsDir"}), walk(frequencyPage.size(), false));

    // Checking this button unchecks rbAtoZ, so the single stop for the pair moves to this one.
    control<QRadioButton>(*window, "RadioButton1")->setChecked(true);
    control(*window, "PageControl1")->setFocus();
    EXPECT_EQ(QStringList({"hbRepeatedWords", "RadioButton1", "lbWords"}), walk(3, true));

    // Disabled links are passed over.
    clickFile(*window, QStringLiteral("empty.txt"));
    // hbPrintVorlane and hbPrinterFont come next in the chain, but a document without words
    // disables them, so the first Tab lands on hbFolderOverview.
    control(*window, "cbIsLBSentence")->setFocus();
    EXPECT_EQ(QStringList({"hbFolderOverview", "HotLabel1"}), walk(2, true));
}

TEST_F(MainWindowKeyboard, TheListsShowTheFocusAndCtrlTabTurnsThePages)
{
    const auto window = open();
    clickFile(*window, QStringLiteral("story.txt"));
    auto* files = control(*window, "lbFiles");
    const QWidget* mark = files->findChild<QWidget*>(QStringLiteral("focusMark"));
    ASSERT_NE(nullptr, mark);
    // Takes the focus off the file list before the picture is grabbed; lsDir is the control just
    // before it in the chain, so one Tab then brings the focus in.
    control(*window, "lsDir")->setFocus();
    const QImage unfocused = files->grab().toImage();
    EXPECT_FALSE(mark->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(files->hasFocus());
    EXPECT_TRUE(mark->isVisible());
    // The mark covers the whole list, so it must have the list's own rectangle, measured from the
    // list's corner.
    EXPECT_EQ(files->rect(), mark->geometry());
    EXPECT_NE(unfocused, files->grab().toImage());

    // Ctrl+Tab and Ctrl+Shift+Tab, wherever the focus is, round from the last page to the first.
    auto* pages = control<QTabWidget>(*window, "PageControl1");
    ASSERT_EQ(0, pages->currentIndex());
    // The pages go 0, 1, 2 and back to 0 with three presses, and the backward press then goes from
    // 0 to 2, so the wrap is tested in both directions.
    QTest::keyClick(files, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(1, pages->currentIndex());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(0, pages->currentIndex());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(2, pages->currentIndex());
    EXPECT_TRUE(files->hasFocus()); // the focus stays where it was
}

TEST_F(MainWindowKeyboard, LinksFireOnEnterAndSpaceAndShowTheirFocus)
{
    const auto window = open();
    auto* about = control<ui::LinkLabel>(*window, "HotLabel1");
    // Grabbed before the focus arrives, to have a picture without the mark to compare with.
    const QImage unfocused = about->grab().toImage();
    about->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(about->hasFocus());
    // The focus mark: a dotted frame drawn only while the link holds the focus.
    EXPECT_NE(unfocused, about->grab().toImage());
    // Taken while the link has the focus, so the comparison after the two keys shows whether using
    // the link changed its colour.
    const QColor look = about->currentColor();
    const int shown = vorlane::testing::runAnsweringModals(
        [&] {
            // The two keys are sent in one action, each opening a window that the callback closes,
            // so the count of 2 shows that both Enter and Space work.
            QTest::keyClick(about, Qt::Key_Return);
            QTest::keyClick(about, Qt::Key_Space);
        },
        [](QWidget* modal) { modal->close(); });
    EXPECT_EQ(2, shown);
    EXPECT_EQ(look, about->currentColor());
    EXPECT_TRUE(about->font().underline());
}

TEST_F(MainWindowKeyboard, ShortcutsPrintCopyAndOpenTheAboutBox)
{
    const auto window = open();
    clickFile(*window, QStringLiteral("story.txt"));

    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    // Exactly one request, and no message, since a document with words is shown.
    EXPECT_EQ(1, printDialogs);
    EXPECT_TRUE(MessageBox::recordedMessages().isEmpty());

    const int about = vorlane::testing::runAnsweringModals(
        [&] { QTest::keyClick(window.get(), Qt::Key_F1); },
        [](QWidget* modal) { modal->close(); });
    EXPECT_EQ(1, about);

    // Ctrl+C on the "Document" page: the path, then the lines as the labels show them.
    control<QTabWidget>(*window, "PageControl1")->setCurrentIndex(1);
    QApplication::clipboard()->clear();
    QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
    // A Qt item view handles Ctrl+C itself and copies its current item, here the file name. The
    // clipboard is read only after this press, so the figures must win even with the file list as
    // the target.
    QTest::keyClick(control(*window, "lbFiles"), Qt::Key_C, Qt::ControlModifier);
    // The expected text is put together from the labels as shown: the path, a line break, then
    // each label's text followed by a line break.
    const QString figures = QString::fromStdString(docs() + "story.txt\n") + text(*window, "lblStats")
        + QStringLiteral("\n") + text(*window, "lblReadability") + QStringLiteral("\n");
    EXPECT_EQ(figures, QApplication::clipboard()->text());
    // Guards against empty labels, which would let the comparison above pass with next to nothing
    // copied.
    EXPECT_TRUE(figures.contains(QStringLiteral("\nReadability: ")));
    // So does its context menu.
    QApplication::clipboard()->clear();
    auto* copyFigures = control<QAction>(*window, "actCopyFigures");
    EXPECT_EQ(QStringLiteral("Copy figures"), copyFigures->text());
    // Being among the widget's actions is what lets the action appear in that page's context menu.
    EXPECT_TRUE(control(*window, "tsStats")->actions().contains(copyFigures));
    copyFigures->trigger();
    EXPECT_EQ(figures, QApplication::clipboard()->text());

    // In the word list: the selected line, or the whole list from its context menu.
    control<QTabWidget>(*window, "PageControl1")->setCurrentIndex(2);
    auto* list = control<QListWidget>(*window, "lbWords");
    // Fatal, because row 1 is selected next and item(1) would be null in a shorter list.
    ASSERT_GE(list->count(), 2);
    list->setFocus();
    // The second row and not the first, so that copying the top line regardless of the selection
    // would be noticed.
    list->setCurrentRow(1);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(list->item(1)->text() + QStringLiteral("\n"), QApplication::clipboard()->text());
    // Copies every line although a single one is still selected.
    control<QAction>(*window, "actCopyWordList")->trigger();
    QString whole;
    for (int i = 0; i < list->count(); ++i)
        whole += list->item(i)->text() + QStringLiteral("\n");
    EXPECT_EQ(whole, QApplication::clipboard()->text());
}

TEST_F(MainWindowKeyboard, EnterOrADoubleClickOnAWordOpensItsOccurrences)
{
    const auto window = open();
    clickFile(*window, QStringLiteral("story.txt"));
    control<QTabWidget>(*window, "PageControl1")->setCurrentIndex(2);
    auto* list = control<QListWidget>(*window, "lbWords");
    // "keeper" stands twice in the story's first line, and the list writes a word as "word -
    // count", so this text must match exactly one item.
    const QList<QListWidgetItem*> keeper = list->findItems(QStringLiteral("keeper - 2"), Qt::MatchExactly);
    ASSERT_EQ(1, keeper.size());
    list->setCurrentItem(keeper.first());
    list->setFocus();

    QStringList captions;
    // Collects one title per window that opens and closes it, so the list shows how many opened as
    // well as for which word.
    const auto answer = [&](QWidget* modal) {
        captions.append(modal->windowTitle());
        modal->close();
    };
    vorlane::testing::runAnsweringModals([&] { QTest::keyClick(list, Qt::Key_Return); }, answer);
    vorlane::testing::runAnsweringModals(
        [&] {
            // visualItemRect() is in viewport coordinates, so the clicks go to the viewport and
            // not to the list itself. A plain click precedes the double click and must open
            // nothing, or there would be three captions.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(keeper.first()).center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(keeper.first()).center());
        },
        answer);
    EXPECT_EQ(QStringList({"2 occurrences of \"keeper\"", "2 occurrences of \"keeper\""}), captions);
}

TEST_F(MainWindowKeyboard, TheSentenceOptionAnalysesTheSelectedDocumentAgain)
{
    // Three lines without a full stop, so line breaks are the only thing that could end a sentence
    // and the option alone decides the count.
    app.write("docs/poem.txt", " Roses are red\n violets are blue\n sugar is sweet\n");
    const auto window = open();
    clickFile(*window, QStringLiteral("poem.txt"));
    auto* option = control<QCheckBox>(*window, "cbIsLBSentence");
    const QString before = text(*window, "lblStats");
    QTest::mouseClick(option, Qt::LeftButton);
    // The click only starts the analysis, so the label must not be read before this returns.
    vorlane::testing::waitForAnalysis(*window);
    EXPECT_EQ(option->isChecked(), window->textOptions().lineBreaksAreSentences);
    const QString after = text(*window, "lblStats");
    EXPECT_NE(before, after);
    // Every line break but the last ends a sentence, or none does.
    EXPECT_TRUE((option->isChecked() ? after : before).contains(QStringLiteral("\nSentences: 2\n"))) << after.toStdString();
    EXPECT_TRUE((option->isChecked() ? before : after).contains(QStringLiteral("\nSentences: 0\n"))) << before.toStdString();
    QTest::mouseClick(option, Qt::LeftButton);
    vorlane::testing::waitForAnalysis(*window);
    // A second click puts the option back, and the same text must give the same figures again.
    EXPECT_EQ(before, text(*window, "lblStats"));
}

TEST_F(MainWindowKeyboard, ToolTipsSayHowEachFigureIsCounted)
{
    const auto window = open();
    clickFile(*window, QStringLiteral("story.txt"));
    for (const char* label : {"lblStats", "lblReadability"}) {
        const QStringList lines = text(*window, label).split(QLatin1Char('\n'));
        // Takes the lines from the label itself, so a figure added to the page without a tooltip
        // fails here.
        for (const QString& line : lines)
            EXPECT_FALSE(figureToolTip(line).isEmpty()) << line.toStdString();
        // The tooltip shown is that of the line under the mouse.
        auto* shown = control<QLabel>(*window, label);
        const int spacing = shown->fontMetrics().lineSpacing();
        // Aims at the middle of each line: with a spacing of 16 the points are 8, 24, 40 and so
        // on, well away from the borders between lines.
        for (int i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i], FigureToolTips::lineAt(shown, i * spacing + spacing / 2));
        // One pixel past the last line belongs to no figure: seven lines at a spacing of 16 end at
        // 112, and 113 must give an empty string.
        EXPECT_EQ(QString(), FigureToolTips::lineAt(shown, static_cast<int>(lines.size()) * spacing + 1));
    }
    EXPECT_EQ(QString(), figureToolTip(QString()));
    // Text that is not one of the figure lines has no tooltip.
    EXPECT_EQ(QString(), figureToolTip(QStringLiteral("Statistics")));
    EXPECT_TRUE(figureToolTip(QStringLiteral("Sentences: 4")).contains(QStringLiteral("linebreaks are sentences.")));

    EXPECT_TRUE(control(*window, "cbIsLBSentence")->toolTip().contains(QStringLiteral("poems")));
    EXPECT_TRUE(control(*window, "lbWords")->toolTip().contains(QStringLiteral("first word of a line")));
    // One unbroken run of letters, 100 characters longer than the 2,000,000 that the list's
    // tooltip is expected to mention.
    app.write("docs/huge.txt", std::string(2'000'100, 'a'));
    // The file was written after the window opened, so the folder is read again to have it listed
    // before the click.
    window->onFolderChanged();
    clickFile(*window, QStringLiteral("huge.txt"));
    const auto* list = control<QListWidget>(*window, "lbWords");
    // Fatal, because item(0) is used on the next line.
    ASSERT_EQ(1, list->count());
    EXPECT_TRUE(list->item(0)->toolTip().contains(QStringLiteral("2,000,000")));
}

TEST(ClipboardText, FiguresAndWordLines)
{
    // Without figures the result is empty, not the path on its own.
    EXPECT_EQ(QString(), figuresText(QStringLiteral("/a.txt"), QString(), QString()));
    // Line ends of "\r\n" come out as "\n", and the two blocks are joined with one line break and
    // closed with another, so no line is blank.
    EXPECT_EQ(QStringLiteral("/a.txt\nChars: 1\nWords: 2\nReading age: 3\nReadability: Primer\n"),
              figuresText(QStringLiteral("/a.txt"), QStringLiteral("Chars: 1\r\nWords: 2"),
                          QStringLiteral("Reading age: 3\r\nReadability: Primer")));
    // An empty list gives an empty string and not a lone line break, since the break belongs to
    // each line.
    EXPECT_EQ(QString(), listLinesText({}));
    EXPECT_EQ(QStringLiteral("the - 3\nkeeper - 2\n"), listLinesText({"the - 3", "keeper - 2"}));
}

} // namespace
} // namespace vorlane::app
