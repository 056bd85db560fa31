/*
 * Drives the main window through its named controls and checks what it shows, what it stores in
 * Vorlane.ini and what it leaves in rawdoc.txt. Documents are written to the docs folder, which is
 * usually remembered as the start folder before open(), because the window reads its settings
 * while it starts. Expected figures mostly come from analyzeDocument, run on the same file with
 * the window's own text options. Errors end up in MessageBox::recordedMessages(), so a test can
 * compare their exact text and number.
 */
#include "app/main_window/main_window.h"

#include <filesystem>
#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include "analysis/statistics_text.h"
#include "app/file_list/folder_combo_box.h"
#include "app/file_list/file_list_box.h"
#include "app/file_list/filter_combo_box.h"
#include "app/platform/instance_manager.h"
#include "ui/link_label.h"
#include "app/widgets/message_box.h"
#include "tests/support/later_start.h"
#include "tests/support/main_window_controls.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/qt_print.h"
#include "tests/support/scratch_folder.h"

namespace vorlane::app {
namespace {

using vorlane::testing::windowControl;

using vorlane::testing::ScratchFolder;

// Ignoring case, "the" occurs seven times and "lamp" twice, the same counts the list-switching
// test sets by hand. The line break in the middle lets the line-break option matter.
constexpr char Prose[] =
    "The keeper climbed the stairs. The lamp was cold, and the keeper was tired.\n"
    "He lit the lamp at dusk; the sea was calm. Ships passed in the night!\n";

// Rows are taken in list order, so comparing the result checks the sorting as well as the
// contents.
QStringList itemTexts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// Turns a word list held as one CR LF text into the lines the list control should show.
QStringList linesOf(const std::string& text)
{
    QStringList lines = QString::fromStdString(text).split(QStringLiteral("\r\n"));
    // The final line break leaves an empty last piece: "a\r\nb\r\n" splits into "a", "b" and "",
    // and the last is dropped. An empty text splits into one empty piece and so ends as no lines,
    // which matches an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

class MainWindowTest : public vorlane::testing::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // Expected captions are built with "." for decimals and "," for thousands, so the window
        // must format its numbers that way whatever the machine's locale.
        useUsEnglishNumbers();
    }

    static void clickFile(const MainWindow& window, const QString& name) { vorlane::testing::clickListedFile(window, name); }

    // These three links depend on a document with a word list. The tests expect them off at the
    // first start, after a failed read and for a file too large to list.
    static void expectLinks(const MainWindow& window, bool enabled)
    {
        for (const char* name : {"hbPrintVorlane", "hbPrinterFont", "hbViewOccurrences"}) {
            const auto* link = control<ui::LinkLabel>(window, name);
            EXPECT_FALSE(link->isHidden()) << name; // its page may be out of view
            EXPECT_EQ(enabled, link->isEnabled()) << name;
        }
    }
};

TEST_F(MainWindowTest, ControlsAreThereAndTheFirstStartWritesTheDefaults)
{
    const auto window = open();
    EXPECT_EQ(QStringLiteral("Vorlane 3.3"), window->windowTitle());
    // The window grows: it is laid out, and may be maximised.
    EXPECT_NE(window->minimumSize(), window->maximumSize());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    for (const char* name : {"lsDir", "lbFiles", "FilterComboBox1", "PageControl1", "tsReadability", "tsStats", "Label2",
             "lblStats", "Label1", "lblReadability", "tsFrequency", "rbAtoZ", "RadioButton1", "lbWords",
             "hbViewOccurrences", "hbRepeatedWords", "hbShowSentences", "Bevel1", "cbIsLBSentence", "hbPrintVorlane",
             "hbPrinterFont", "hbFolderOverview", "HotLabel1", "Shape1", "hbGoSiteURL"})
        EXPECT_NE(nullptr, control<QWidget>(*window, name)) << name;
    EXPECT_EQ(QStringLiteral("Statistics"), control<QLabel>(*window, "Label2")->text());
    EXPECT_EQ(QStringLiteral("Vorlane Readability"), control<QLabel>(*window, "Label1")->text());
    const auto* pages = control<QTabWidget>(*window, "PageControl1");
    ASSERT_EQ(3, pages->count());
    EXPECT_EQ(QStringLiteral("Readability"), pages->tabText(0));
    EXPECT_EQ(QStringLiteral("Document"), pages->tabText(1));
    EXPECT_EQ(QStringLiteral("Word Frequency"), pages->tabText(2));
    EXPECT_EQ(control<QWidget>(*window, "tsReadability"), pages->currentWidget());
    EXPECT_EQ(QStringLiteral("linebreaks are sentences."), control<QCheckBox>(*window, "cbIsLBSentence")->text());
    EXPECT_TRUE(control<QCheckBox>(*window, "cbIsLBSentence")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(*window, "rbAtoZ")->isChecked());

    const auto* filter = control<FilterComboBox>(*window, "FilterComboBox1");
    QStringList entries;
    // Caption and pattern are joined as "caption|pattern" so that one comparison covers both. The
    // order matters too: other tests choose a kind by its index, such as 3 for text documents.
    for (int i = 0; i < filter->count(); ++i)
        entries.append(filter->itemText(i) + QLatin1Char('|') + filter->itemData(i).toString());
    EXPECT_EQ(QStringList({"All Documents (*.htm, *.html, *.rtf, *.txt, *.docx, *.odt, *.epub, *.md, *.markdown, "
                           "*.pdf)|*.htm;*.html;*.rtf;*.txt;*.docx;*.odt;*.epub;*.md;*.markdown;*.pdf",
                           "HTML Documents (*.htm, *.html)|*.htm;*.html", "Rich Text Format (*.rtf)|*.rtf",
                           "Text Documents (*.txt)|*.txt", "Word Documents (*.docx)|*.docx",
                           "OpenDocument Text (*.odt)|*.odt", "EPUB E-books (*.epub)|*.epub",
                           "Markdown Documents (*.md, *.markdown)|*.md;*.markdown", "PDF Documents (*.pdf)|*.pdf"}),
              entries);

    expectLinks(*window, false);
    EXPECT_TRUE(control<ui::LinkLabel>(*window, "HotLabel1")->isEnabled());
    // Read while the window is still open, so the defaults are written at the start and not only
    // at the exit. No folder was remembered, so OpenDir is the program's own folder. The placement
    // lines are absent here; they are expected after a close.
    EXPECT_EQ("IsLBSentence=True\r\nOpenDir=" + app.path()
                  + "\r\nPrintBold=False\r\nPrintFont=Arial\r\nPrintItalic=False\r\nPrintSize=10\r\n",
              app.read("Vorlane.ini"));
    EXPECT_EQ(QString::fromStdString(app.path()), control<FileListBox>(*window, "lbFiles")->directory());
    EXPECT_TRUE(MessageBox::recordedMessages().isEmpty());
}

TEST_F(MainWindowTest, ClickingADocumentShowsItsFiguresAndWordList)
{
    app.write("docs/story.txt", Prose);
    rememberFolder(docs());
    auto window = open();
    // The page and the list order are moved off their defaults first; otherwise the checks below,
    // that a new document resets both, would pass without any reset.
    control<QTabWidget>(*window, "PageControl1")->setCurrentIndex(2);
    control<QRadioButton>(*window, "RadioButton1")->setChecked(true);

    clickFile(*window, QStringLiteral("story.txt"));

    DocumentAnalysisOptions options;
    // The window's own options are used because the sentence and paragraph figures depend on them.
    options.textOptions = window->textOptions();
    const DocumentAnalysis expected = analyzeDocument(docs() + "story.txt", options);
    const QString statistics = QString::fromStdString(statisticsLabelText(expected.record, NumberFormat{".", ","}));
    EXPECT_TRUE(statistics.startsWith(QStringLiteral("Chars: ")));
    EXPECT_EQ(statistics, window->statisticsCaption());
    // The caption keeps CR LF while the label shows plain line feeds. replace() changes the string
    // it is called on, so it works on a copy.
    EXPECT_EQ(QString(statistics).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
              control<QLabel>(*window, "lblStats")->text());
    EXPECT_EQ(QString::fromStdString(readabilityLabelText(expected.record)).replace(QStringLiteral("\r\n"),
                                                                                          QStringLiteral("\n")),
              control<QLabel>(*window, "lblReadability")->text());
    // A new document opens on the "Readability" page, its list A to Z.
    EXPECT_EQ(control<QWidget>(*window, "tsReadability"), control<QTabWidget>(*window, "PageControl1")->currentWidget());
    EXPECT_TRUE(control<QRadioButton>(*window, "rbAtoZ")->isChecked());
    EXPECT_EQ(linesOf(window->document().wordsAtoZ), itemTexts(control<QListWidget>(*window, "lbWords")));
    expectLinks(*window, !window->document().wordsAtoZ.empty());
    // The same cursor is expected after a failed read, so both ways out of the click handler must
    // end with it.
    EXPECT_EQ(Qt::PointingHandCursor, window->cursor().shape());
    EXPECT_EQ(Qt::PointingHandCursor, control<QWidget>(*window, "lbFiles")->cursor().shape());
    EXPECT_TRUE(app.exists("rawdoc.txt"));

    // The radio buttons switch between the two lists.
    window->document().wordCounts = WordCountList{{{"lamp", 2}, {"the", 7}}, {1, 0}};
    // The counts were just replaced by two known entries, stored A to Z, followed by their order
    // by frequency as indexes. The order {1, 0} puts entry 1, "the" with 7, before entry 0, "lamp"
    // with 2. The list is filled from the document's data at the click, so the replaced values
    // appear.
    QTest::mouseClick(control<QRadioButton>(*window, "RadioButton1"), Qt::LeftButton);
    EXPECT_EQ(QStringList({"the - 7", "lamp - 2"}), itemTexts(control<QListWidget>(*window, "lbWords")));
    // Each line keeps its word and count as data.
    const QListWidgetItem* first = control<QListWidget>(*window, "lbWords")->item(0);
    EXPECT_EQ(QByteArray("the"), first->data(Qt::UserRole).toByteArray());
    EXPECT_EQ(7u, first->data(Qt::UserRole + 1).toULongLong());
    QTest::mouseClick(control<QRadioButton>(*window, "rbAtoZ"), Qt::LeftButton);
    EXPECT_EQ(QStringList({"lamp - 2", "the - 7"}), itemTexts(control<QListWidget>(*window, "lbWords")));

    window->close();
    EXPECT_FALSE(app.exists("rawdoc.txt")); // the working file goes at exit
}

TEST_F(MainWindowTest, ATooLargeDocumentShowsItsFiguresButNoWordList)
{
    // One unbroken run of letters, long enough that the window gives up the word list but still
    // counts the figures.
    app.write("docs/huge.txt", std::string(2'000'100, 'a'));
    rememberFolder(docs());
    const auto window = open();
    clickFile(*window, QStringLiteral("huge.txt"));
    const auto* words = control<QListWidget>(*window, "lbWords");
    EXPECT_EQ(QStringList({"(file too large)"}), itemTexts(words));
    EXPECT_TRUE(control<QLabel>(*window, "lblStats")->text().startsWith(QStringLiteral("Chars: ")));
    expectLinks(*window, false);
    // Changing the order must leave the notice alone, as there are no words to sort.
    QTest::mouseClick(control<QRadioButton>(*window, "RadioButton1"), Qt::LeftButton);
    EXPECT_EQ(QStringList({"(file too large)"}), itemTexts(words));
}

TEST_F(MainWindowTest, AnErrorInAHandlerIsShownAndTheProgramGoesOn)
{
    app.write("docs/story.txt", Prose);
    rememberFolder(docs());
    // The working file cannot be created where a folder of its name stands.
    std::filesystem::create_directory(app.path() + "rawdoc.txt");
    const auto window = open();
    clickFile(*window, QStringLiteral("story.txt"));
    EXPECT_EQ(QStringList({QString::fromStdString("Cannot create file " + app.path() + "rawdoc.txt")}),
              MessageBox::recordedMessages());
    // The read failed at the working file, so no figures may be shown for it.
    EXPECT_EQ(QString(), control<QLabel>(*window, "lblStats")->text());
    expectLinks(*window, false);
    EXPECT_EQ(Qt::PointingHandCursor, window->cursor().shape());

    // The next document goes through once the obstacle is gone.
    std::filesystem::remove(app.path() + "rawdoc.txt");
    // The row clicked is already the current one, so a click has to start a new read even when the
    // selection does not change.
    clickFile(*window, QStringLiteral("story.txt"));
    EXPECT_TRUE(control<QLabel>(*window, "lblStats")->text().startsWith(QStringLiteral("Chars: ")));
    // Still the one message from the first click; the second added none.
    EXPECT_EQ(1, MessageBox::recordedMessages().size());
}

TEST_F(MainWindowTest, AMissingRememberedFolderIsReportedAndKept)
{
    const std::string gone = app.path() + "gone/";
    // This folder is never created, so the start finds a stored path that leads nowhere.
    rememberFolder(gone);
    {
        const auto window = open();
        EXPECT_EQ(QStringList({QString::fromStdString("Cannot open folder " + gone)}), MessageBox::recordedMessages());
        // The list falls back to the root folder, which must not replace the stored path when the
        // window closes.
        EXPECT_EQ(QStringLiteral("/"), control<FileListBox>(*window, "lbFiles")->directory());
        window->close();
    }
    // The line breaks on both sides make this match the whole OpenDir line, not just the start of
    // a longer path.
    EXPECT_NE(std::string::npos, app.read("Vorlane.ini").find("\r\nOpenDir=" + gone + "\r\n"));
}

TEST_F(MainWindowTest, SettingsAndPlacementSurviveARestart)
{
    app.write("docs/story.txt", Prose);
    QSize frame;
    QSize size;
    {
        const auto window = open();
        // The box is ticked by default, so one click turns the option off.
        QTest::mouseClick(control<QCheckBox>(*window, "cbIsLBSentence"), Qt::LeftButton);
        EXPECT_FALSE(window->textOptions().lineBreaksAreSentences);
        // The paragraph rule and the target, chosen on the "Readability" page.
        auto* paragraphs = control<QComboBox>(*window, "cmbParagraphs");
        paragraphs->setCurrentIndex(paragraphs->findText(QStringLiteral("Blank lines between")));
        // Qt sends activated() only for a choice made by the user, not for setCurrentIndex(), so
        // the test sends it to reach the window's handler.
        emit paragraphs->activated(paragraphs->currentIndex());
        EXPECT_EQ(ParagraphRule::BlankLines, window->textOptions().paragraphRule);
        control<QCheckBox>(*window, "cbTargetGrade")->setChecked(true);
        control<QSpinBox>(*window, "seTargetTo")->setValue(7);
        control<QSpinBox>(*window, "seTargetFrom")->setValue(4);
        window->move(100, 50);
        // The size stays above the minimum, so resize() cannot be clamped, and differs from it, so
        // a restored minimum would not pass for the stored size.
        size = window->minimumSize() + QSize(41, 23);
        window->resize(size);
        // The space the window's frame adds, measured while the window is shown; it is zero where
        // the platform draws no frame.
        frame = window->frameGeometry().size() - window->size();

        // Pick the documents folder in the folder tree with the keyboard.
        auto* folders = control<FolderComboBox>(*window, "lsDir");
        folders->showPopup();
        auto* tree = control<QTreeView>(*folders, "tvFolders");
        const auto* model = static_cast<const QFileSystemModel*>(tree->model());
        tree->setCurrentIndex(model->index(QString::fromStdString(docs())));
        QTest::keyClick(tree, Qt::Key_Return);
        // The folder box gives the path without a final slash, while OpenDir and the file list's
        // directory carry one.
        EXPECT_EQ(QString::fromStdString(app.path() + "docs"), folders->selectedPath());
        EXPECT_EQ(QStringList({"story.txt"}), itemTexts(control<QListWidget>(*window, "lbFiles")));
        window->close();
    }
    // The stored size includes the frame.
    const std::string stored = "FormHeight=" + std::to_string(size.height() + frame.height())
        + "\r\nFormLeft=100\r\nFormTop=50\r\nFormWidth=" + std::to_string(size.width() + frame.width())
        + "\r\nIsLBSentence=False\r\nOpenDir=" + docs()
        + "\r\nParagraphRule=blank-lines\r\nPrintBold=False\r\nPrintFont=Arial\r\nPrintItalic=False\r\nPrintSize=10"
          "\r\nTargetGrade=4-7\r\n";
    EXPECT_EQ(stored, app.read("Vorlane.ini"));

    // A size stored by hand is the window's, the frame taken off.
    app.write("Vorlane.ini", "FormHeight=480\r\nFormWidth=640" + stored.substr(stored.find("\r\nFormLeft")));
    // The text kept from "FormLeft" on still has its own FormWidth line, so the edited file names
    // that key twice. The check below expects the first one, 640, to count.
    const auto window = open();
    // The stored 640 x 480 is the outer size, so it is compared with frameGeometry() and not with
    // size().
    EXPECT_EQ(QRect(QPoint(100, 50), QSize(640, 480)), window->frameGeometry());
    EXPECT_FALSE(control<QCheckBox>(*window, "cbIsLBSentence")->isChecked());
    EXPECT_EQ((TextOptions{false, ParagraphRule::BlankLines}), window->textOptions());
    EXPECT_EQ(QStringLiteral("Blank lines between"), control<QComboBox>(*window, "cmbParagraphs")->currentText());
    EXPECT_TRUE(control<QCheckBox>(*window, "cbTargetGrade")->isChecked());
    EXPECT_EQ(4, control<QSpinBox>(*window, "seTargetFrom")->value());
    EXPECT_EQ(7, control<QSpinBox>(*window, "seTargetTo")->value());
    EXPECT_EQ(QString::fromStdString(docs()), control<FileListBox>(*window, "lbFiles")->directory());
}

TEST_F(MainWindowTest, FolderChangesListDocumentsAndRememberOnlyFoldersWithSome)
{
    // The names cover an extension in capitals, two kinds of HTML file, a kind not listed, a
    // hidden file and letters outside ASCII.
    for (const char* name : {"b.TXT", "a.htm", "a.html", "c.rtf", "notes.log", ".hidden.txt", "Ünïcode name.txt"})
        app.write(std::string("docs/") + name, Prose);
    // A folder named like a document must not be listed as one.
    std::filesystem::create_directory(docs() + "folder.txt");
    std::filesystem::create_directory(app.path() + "empty");
    const auto window = open();
    auto* folders = control<FolderComboBox>(*window, "lsDir");
    auto* files = control<FileListBox>(*window, "lbFiles");

    folders->setSelectedPath(QString::fromStdString(docs()));
    // The handler is called directly, so the test does not rely on the box announcing a path set
    // by code.
    window->onFolderChanged();
    EXPECT_EQ(QStringList({"a.htm", "a.html", "b.TXT", "c.rtf", "Ünïcode name.txt"}), itemTexts(files));
    EXPECT_EQ(docs(), window->settings().openDir);

    // Entry 3 is "Text Documents (*.txt)". It keeps b.TXT, so patterns match whatever the case,
    // and choosing the entry refills the list without a call to the handler.
    control<FilterComboBox>(*window, "FilterComboBox1")->setCurrentIndex(3);
    EXPECT_EQ(QStringList({"b.TXT", "Ünïcode name.txt"}), itemTexts(files));
    clickFile(*window, QStringLiteral("Ünïcode name.txt"));
    EXPECT_EQ(docs() + "Ünïcode name.txt", window->document().path);

    // An empty folder and one that does not exist are treated alike: the list is emptied, but the
    // remembered folder stays the last one that had documents.
    for (const std::string& unlisted : {app.path() + "empty", app.path() + "missing"}) {
        folders->setSelectedPath(QString::fromStdString(unlisted));
        window->onFolderChanged();
        EXPECT_EQ(0, files->count());
        EXPECT_EQ(docs(), window->settings().openDir);
    }
}

TEST_F(MainWindowTest, ThePrinterFontKeepsAllThatWasChosen)
{
    const auto window = open();
    // A family the font dialog lists with a bold style, so it can show the choice as it is.
    QString family;
    for (const QString& candidate : QFontDatabase::families()) {
        if (family.isEmpty() && QFontDatabase::styles(candidate).contains(QStringLiteral("Bold")))
            family = candidate;
    }
    ASSERT_FALSE(family.isEmpty());
    QFont chosen(family, 14);
    chosen.setBold(true);
    // Underline is not among the stored values (family, size, bold, italic), so it tells a font
    // kept as chosen from one rebuilt out of the settings.
    chosen.setUnderline(true);
    // Must be called before onPrinterFontClicked(), which returns only once the dialog is
    // answered; the timer fires inside the dialog's event loop. `accept` is copied because the
    // parameter is gone by then, while `chosen` is read as it stands when the timer fires.
    const auto answerFontDialog = [&](bool accept) {
        QTimer::singleShot(0, window.get(), [&, accept] {
            auto* dialog = windowControl<QFontDialog>(*window, "FontDialog1");
            ASSERT_NE(nullptr, dialog);
            dialog->setCurrentFont(chosen);
            accept ? dialog->accept() : dialog->reject();
        });
    };
    answerFontDialog(true);
    window->onPrinterFontClicked();
    EXPECT_TRUE(window->printerFont().underline());
    EXPECT_EQ(14, window->printerFont().pointSize());
    EXPECT_EQ(14, window->settings().printFont.pointSize);
    EXPECT_TRUE(window->settings().printFont.bold);
    EXPECT_FALSE(window->settings().printFont.italic);

    // Cancelled: the font is built again from the four stored values alone.
    chosen.setPointSize(30);
    // The dialog is set to 30 points and then rejected, so a size of 14 afterwards shows that the
    // cancelled choice was not taken.
    answerFontDialog(false);
    window->onPrinterFontClicked();
    EXPECT_FALSE(window->printerFont().underline());
    EXPECT_TRUE(window->printerFont().bold());
    EXPECT_EQ(14, window->printerFont().pointSize());
}

TEST_F(MainWindowTest, ASecondStartRestoresAMinimisedWindow)
{
    const auto window = open();
    window->showMinimized();
    // Without this, the last check would pass on a window that was never minimised.
    ASSERT_TRUE(window->isMinimized());
    window->restoreAndBringToFront();
    EXPECT_FALSE(window->isMinimized());
}

TEST_F(MainWindowTest, ASettingsFileThatCannotBeWrittenIsReportedOnce)
{
    ScratchFolder scratch;
    const std::string missing = scratch.path() + "missing/";
    {
        // Built directly instead of through open(), to give it a program folder that does not
        // exist. The window is gone before the messages are counted, so those from its start,
        // close and destruction are all included.
        MainWindow window(QString::fromStdString(missing));
        window.show();
        window.close();
    }
    int aboutSettings = 0;
    for (const QString& message : MessageBox::recordedMessages())
        aboutSettings += message.contains(QStringLiteral("Vorlane.ini")) ? 1 : 0;
    // The settings are written at the start and again at the close, so two failed writes must
    // still give one message. Messages that do not name the file are not counted.
    EXPECT_EQ(1, aboutSettings);
}

// A NUL byte that ends the text is said above the figures of both pages, in the words
// vorlane-scan uses; a document it does not cut has no note.
TEST_F(MainWindowTest, ATextCutShortByANulSaysSoOnTheDocumentAndReadabilityPages)
{
    using namespace std::string_literals;
    // The `s` suffix keeps the text after the NUL; a plain literal would be cut there when made
    // into a string. The first sentence and its space take 25 bytes, the second 17 and the line
    // feed 1, which puts the NUL at offset 43.
    app.write("docs/cut.txt", "The keeper lit the lamp. The ships passed.\n\0And the rest of it.\n"s);
    app.write("docs/whole.txt", "The keeper lit the lamp. The ships passed.\n");
    rememberFolder(docs());
    const auto window = open();
    auto* note = control<QLabel>(*window, "lblTextEnds");
    auto* readabilityNote = control<QLabel>(*window, "lblReadabilityTextEnds");
    vorlane::testing::clickListedFile(*window, QStringLiteral("cut.txt"));
    EXPECT_TRUE(readabilityNote->isVisible()); // the Readability page is shown first
    EXPECT_EQ(
        QStringLiteral("The text ends at a NUL byte at offset 43; the rest of the file is not counted."),
        readabilityNote->text());
    // isVisible() is false for a label on a page that is not in front, so the page is changed
    // before its note is checked.
    control<QTabWidget>(*window, "PageControl1")->setCurrentWidget(control<QWidget>(*window, "tsStats"));
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(
        QStringLiteral("The text ends at a NUL byte at offset 43; the rest of the file is not counted."), note->text());
    EXPECT_TRUE(statistics(*window).startsWith(QStringLiteral("Chars: ")));
    vorlane::testing::clickListedFile(*window, QStringLiteral("whole.txt"));
    // isHidden() is asked because a new document brings the "Readability" page forward: this note
    // would be out of view there even if it had never been hidden.
    EXPECT_TRUE(note->isHidden());
    EXPECT_TRUE(readabilityNote->isHidden());
}

// From the moment the window's exit begins, a new start becomes the running copy: the window
// lets go of the single-instance guard first, whatever the rest of the exit waits for.
TEST_F(MainWindowTest, ClosingTheWindowLetsGoOfTheGuardFirst)
{
    const QString runtime = QString::fromStdString(app.path()) + QStringLiteral("runtime");
    // A runtime folder inside the scratch folder keeps this guard apart from a copy of the program
    // running on the same machine.
    InstanceManager guard(runtime);
    ASSERT_EQ(InstanceManager::StartResult::FirstCopy, guard.start("vorlane"));
    const auto window = open(&guard);
    window->close();
    // The guard and the window objects are both still alive here, so only close() can have let the
    // later start become the first copy.
    EXPECT_EQ(InstanceManager::StartResult::FirstCopy, vorlane::testing::LaterStart(runtime).result());
}

TEST_F(MainWindowTest, EachNewKindIsListedFilteredAndAnalysedLikeTheOthers)
{
    // The same story as saved by pandoc and LibreOffice, and its Markdown source; a PDF of groff's.
    const std::string data = std::string(VORLANE_TEST_DATA_DIR) + "/documents/";
    // Each pair is a source file and the name it gets in the docs folder. story.md is copied twice
    // so that both Markdown extensions are covered.
    const std::vector<std::pair<std::string, std::string>> documents = {
        {"pandoc.docx", "story.docx"}, {"libreoffice.odt", "story.odt"}, {"pandoc.epub", "story.epub"},
        {"story.md", "story.md"}, {"story.md", "notes.markdown"}, {"../pdf/columns.pdf", "story.pdf"}};
    for (const auto& [source, name] : documents)
        std::filesystem::copy_file(data + source, docs() + name);
    // The pattern *.docx must not take in a plain .doc file.
    app.write("docs/other.doc", "not a kind the program reads");
    rememberFolder(docs());
    auto window = open();

    auto* files = control<FileListBox>(*window, "lbFiles");
    QStringList listed;
    for (int i = 0; i < files->count(); ++i)
        listed.append(files->item(i)->text());
    EXPECT_EQ(QStringList({"notes.markdown", "story.docx", "story.epub", "story.md", "story.odt", "story.pdf"}), listed);
    // The drop-down's entry of each kind lists that kind alone.
    auto* filter = control<FilterComboBox>(*window, "FilterComboBox1");
    // The numbers are positions in the filter's drop-down, so a kind added in the middle there
    // shifts those after it.
    const std::vector<std::pair<int, QStringList>> entries = {{4, {"story.docx"}}, {5, {"story.odt"}},
                                                              {6, {"story.epub"}}, {7, {"notes.markdown", "story.md"}}, {8, {"story.pdf"}}};
    for (const auto& [index, expected] : entries) {
        filter->setCurrentIndex(index);
        QStringList shown;
        for (int i = 0; i < files->count(); ++i)
            shown.append(files->item(i)->text());
        EXPECT_EQ(expected, shown) << index;
    }
    // Back to all documents, or the loop below could click only files of the last kind chosen.
    filter->setCurrentIndex(0);

    for (const auto& [source, name] : documents) {
        clickFile(*window, QString::fromStdString(name));
        DocumentAnalysisOptions options;
        options.textOptions = window->textOptions();
        // The word list and the full text are asked for because both are compared below; the limit
        // of SIZE_MAX keeps the text from being cut.
        options.wordLists = true;
        options.keptTextLimit = SIZE_MAX;
        const DocumentAnalysis expected = analyzeDocument(docs() + name, options);
        // Guards against an empty match: if a reader found no text, window and analysis would
        // still agree with each other.
        EXPECT_GE(expected.record.words, 40u) << name;
        EXPECT_EQ(QString::fromStdString(statisticsLabelText(expected.record, NumberFormat{".", ","})),
                  window->statisticsCaption())
            << name;
        EXPECT_EQ(linesOf(expected.wordsAtoZ), itemTexts(control<QListWidget>(*window, "lbWords"))) << name;
        // The working file holds the text of the document clicked last, so it must be written anew
        // on each pass.
        EXPECT_EQ(expected.text, app.read("rawdoc.txt")) << name;
        expectLinks(*window, true);
    }
    EXPECT_TRUE(MessageBox::recordedMessages().isEmpty());
}

} // namespace
} // namespace vorlane::app
