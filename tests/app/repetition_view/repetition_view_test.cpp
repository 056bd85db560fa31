/*
 * Drives the view of repeated words, phrases, sentence openers and echoes as a user would, with
 * keys and clicks, and checks its marks, summary, copies and stored size. The simpler tests build
 * the content with contentOf and hand it over through showRepetition, which fills the view at
 * once. Later ones take the longer ways: followAnalysis, which fills it in the background,
 * openRepetitionView, and the link in the main window. Controls are looked up by object name, so
 * renaming one breaks these tests. Keys need a shown window, and focus an active one, hence the
 * waits for exposure before them.
 */
#include "app/repetition_view/repetition_view.h"

#include "analysis/document_analysis.h"
#include "app/file_list/file_list_box.h"
#include "ui/link_label.h"
#include "app/main_window/main_window.h"
#include "app/widgets/message_box.h"
#include "app/repetition_view/repetition_view_marker.h"
#include "app/widgets/document_views.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/main_window_controls.h"
#include "tests/app/modal_dialogs.h"
#include "tests/support/model_check.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/window_control.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace vorlane::app {
namespace {

using vorlane::testing::ScratchFolder;
using vorlane::testing::windowControl;

// The view's controls, found by name as a user of the view would see them.
QLabel* lblSummary(const QWidget& window) { return windowControl<QLabel>(window, "lblSummary"); }
QTableView* tblWords(const QWidget& window) { return windowControl<QTableView>(window, "tblWords"); }
QTableView* tblPhrases(const QWidget& window) { return windowControl<QTableView>(window, "tblPhrases"); }
QTableView* tblOpeners(const QWidget& window) { return windowControl<QTableView>(window, "tblOpeners"); }
QPlainTextEdit* reText(const QWidget& window) { return windowControl<QPlainTextEdit>(window, "reText"); }

// "old bell" twice in the first paragraph and once across a line break inside the second,
// where "\xC3\xA9t\xC3\xA9" (two bytes a letter) and a Windows-1252 byte stand before it, so that
// bytes and shown characters differ.
const std::string Document = "The old bell rang. The old bell fell silent.\r\n\r\n"
                             "\xC3\x89t\xC3\xA9 caf\xE9: an old\r\nbell again.";

// The format the view's text box draws at `position`.
QTextCharFormat formatAt(const QPlainTextEdit& box, qsizetype position)
{
    // The marks lie in the block's layout as additional formats, not in the document's own
    // character formats, so a cursor's charFormat() would not show them. The position has to lie
    // within the text: outside it there is no valid block and layout() is null.
    const QTextBlock block = box.document()->findBlock(static_cast<int>(position));
    QTextCharFormat found;
    // Ranges count from the start of their block and exclude their end. Where several cover the
    // position the last one is returned, and where none does the result is an empty format with no
    // brush and no underline.
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        if (position - block.position() >= range.start && position - block.position() < range.start + range.length)
            found = range.format;
    }
    return found;
}

// What the view shows of `text`, its model made with the paragraph rule `rule`.
RepetitionViewContent contentOf(const std::string& text, ParagraphRule rule)
{
    // The model is made from the same text that is passed beside it, so that positions in one fit
    // the other.
    return repetitionViewContent(text, std::make_shared<StandardText>(standardText(text, rule)));
}

// Compares the first column only and gives -1 if the entry is not listed; a model turns that row
// into an invalid index, so check it before use.
int rowOf(const QTableView& table, const QString& entry)
{
    for (int row = 0; row < table.model()->rowCount(); ++row) {
        if (table.model()->index(row, 0).data().toString() == entry)
            return row;
    }
    return -1;
}

TEST(RepetitionView, AChosenPhraseIsMarkedAtEachOccurrenceAndEnterStepsThroughThem)
{
    RepetitionView view;
    // With blank lines as paragraph ends, "old" and "bell" on either side of the single line break
    // belong to one sentence, which makes the third occurrence.
    view.showRepetition(QStringLiteral("doc.txt"), contentOf(Document, ParagraphRule::BlankLines));
    EXPECT_EQ(QStringLiteral("doc.txt"), view.windowTitle());
    const QString shown = reText(view)->toPlainText();
    // Positions are looked up in the shown text because byte offsets do not fit it. Before the
    // third occurrence stand two letters of two bytes each and two CRLFs shown as one character
    // each, which puts it four bytes further on than its character position.
    const qsizetype first = shown.indexOf(QLatin1String("old bell rang"));
    const qsizetype second = shown.indexOf(QLatin1String("old bell fell"));
    const qsizetype third = shown.indexOf(QStringLiteral("old\nbell"));
    ASSERT_TRUE(first >= 0 && second >= 0 && third >= 0);

    const vorlane::testing::ModelCheck words(tblWords(view)->model());
    const vorlane::testing::ModelCheck phrases(tblPhrases(view)->model());
    const vorlane::testing::ModelCheck openers(tblOpeners(view)->model());

    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.activateWindow();
    const int row = rowOf(*tblPhrases(view), QStringLiteral("old bell"));
    ASSERT_GE(row, 0);
    // The count of 3 includes the occurrence across the line break.
    EXPECT_EQ(QStringLiteral("3"), tblPhrases(view)->model()->index(row, 1).data().toString());
    tblPhrases(view)->setFocus();
    // Making the row current is enough to choose the phrase; no click or Enter is needed.
    tblPhrases(view)->setCurrentIndex(tblPhrases(view)->model()->index(row, 0));
    // Its three occurrences are marked (and shown one by one below), the last across the line break.
    for (const qsizetype at : {first, first + 7, third + 2, third + 4})
        EXPECT_EQ(repetitionMarkColor(), formatAt(*reText(view), at).background().color()) << at;
    // "old bell" has 8 characters, so offset 7 is its last letter and offset 8 must be unmarked.
    EXPECT_EQ(Qt::NoBrush, formatAt(*reText(view), first + 8).background().style()); // the space after
    EXPECT_EQ(Qt::NoBrush, formatAt(*reText(view), 0).background().style());

    // The first occurrence is shown at once; Enter and F3 go on, round to the first again.
    EXPECT_EQ(first, reText(view)->textCursor().selectionStart());
    QTest::keyClick(tblPhrases(view), Qt::Key_Return);
    EXPECT_EQ(second, reText(view)->textCursor().selectionStart());
    QTest::keyClick(tblPhrases(view), Qt::Key_F3);
    EXPECT_EQ(third, reText(view)->textCursor().selectionStart());
    // The selection runs over the line break, which counts as one character: 3 for "old", 1 for
    // the break and 4 for "bell".
    EXPECT_EQ(third + 8, reText(view)->textCursor().selectionEnd());
    QTest::keyClick(tblPhrases(view), Qt::Key_F3);
    EXPECT_EQ(first, reText(view)->textCursor().selectionStart());
    // Shift+F3 steps backwards, and from the first occurrence it goes round to the last.
    QTest::keyClick(tblPhrases(view), Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(third, reText(view)->textCursor().selectionStart());

    // Choosing a word moves the marks: the phrase's are gone.
    const QModelIndex bell = tblWords(view)->model()->index(rowOf(*tblWords(view), QStringLiteral("bell")), 0);
    // An item view takes its mouse events on the viewport, and visualRect() gives coordinates in
    // that viewport.
    QTest::mouseClick(tblWords(view)->viewport(), Qt::LeftButton, {}, tblWords(view)->visualRect(bell).center());
    // Its three occurrences, the first shown at once.
    for (const qsizetype at : {first + 4, second + 4, third + 4, first + 4}) {
        // Checked before the key is sent, so the first round sees what the click alone selected,
        // and the fourth sees the step from the last occurrence round to the first.
        EXPECT_EQ(at, reText(view)->textCursor().selectionStart());
        QTest::keyClick(tblWords(view), Qt::Key_F3);
    }
    // The "o" of "old" was marked as part of the phrase and must be plain again, while the "b"
    // four characters on is now marked as the word.
    EXPECT_EQ(Qt::NoBrush, formatAt(*reText(view), first).background().style());
    EXPECT_EQ(repetitionMarkColor(), formatAt(*reText(view), first + 4).background().color());
}

TEST(RepetitionView, EchoesAreUnderlinedInTheirOwnColour)
{
    RepetitionView view;
    view.showRepetition(QStringLiteral("doc.txt"), contentOf(Document, ParagraphRule::EveryLine));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QString shown = reText(view)->toPlainText();
    // "bell" comes again four words later; "rang" never.
    const qsizetype bell = shown.indexOf(QLatin1String("bell"));
    // This is the first "bell"; the words after it are "rang", "The", "old" and then "bell" again.
    const QTextCharFormat echo = formatAt(*reText(view), bell);
    EXPECT_EQ(QTextCharFormat::SingleUnderline, echo.underlineStyle());
    EXPECT_EQ(echoUnderlineColor(), echo.underlineColor());
    EXPECT_NE(QTextCharFormat::SingleUnderline, formatAt(*reText(view), shown.indexOf(QLatin1String("rang"))).underlineStyle());
    // The underline ends with the word and leaves out the space after it.
    EXPECT_NE(QTextCharFormat::SingleUnderline, formatAt(*reText(view), bell + 4).underlineStyle());
    // The two words are "bell" and "old". "The" also comes twice but is not among them; it is
    // listed as a sentence opener.
    EXPECT_TRUE(lblSummary(view)->text().startsWith(QStringLiteral("2 repeated words, ")));
}

// Lists that reached their memory budget say in the summary where they stop.
TEST(RepetitionView, TheSummarySaysWhereListsThatReachedTheirBudgetStop)
{
    std::string text;
    // The running number makes each line different, so the lists keep growing with the text
    // instead of only raising the counts of a few entries.
    for (int i = 0; text.size() < 200'000; ++i)
        text += "The bell " + std::to_string(i) + " rang over the harbour " + std::to_string(i % 97) + ".\r\n";
    const auto model = std::make_shared<const StandardText>(standardText(text, ParagraphRule::EveryLine));
    // Without a third argument the default budget applies, and this text fits in it.
    const RepetitionViewContent whole = repetitionViewContent(text, model);
    EXPECT_FALSE(whole.lists.stoppedAt);
    EXPECT_FALSE(repetitionSummaryText(whole.lists).contains(QStringLiteral("Only the text")));
    // The same text and model with a budget of 1 MiB, so the budget is the only reason for the
    // lists to stop.
    const RepetitionViewContent partial = repetitionViewContent(text, model, 1 << 20);
    ASSERT_TRUE(partial.lists.stoppedAt);
    EXPECT_TRUE(repetitionSummaryText(partial.lists)
                    .endsWith(QStringLiteral(" Only the text before byte %1 is counted: the rest would take the lists "
                                             "past the memory they may use.")
                                  .arg(QLocale().toString(static_cast<qulonglong>(*partial.lists.stoppedAt)))));
}

TEST(RepetitionView, TheSummarysCountsAgreeWithTheirNouns)
{
    RepetitionView view;
    // One of each: "lamp", "the lamp", "The" opening both, and "lamp" again three words on.
    view.showRepetition(QStringLiteral("doc.txt"), contentOf("The lamp was lit. The lamp burned.\n", ParagraphRule::EveryLine));
    // Compared whole, since each of the four nouns has to be singular at a count of one.
    EXPECT_EQ(QStringLiteral("1 repeated word, 1 repeated phrase, 1 repeated sentence opener, 1 echo."),
              lblSummary(view)->text());
}

TEST(RepetitionView, ListsCopyAndExportWithTheirCounts)
{
    RepetitionView view;
    view.showRepetition(QStringLiteral("doc.txt"), contentOf(Document, ParagraphRule::EveryLine));
    // With every line a paragraph the sentences open with "The", "The", "Été" and "bell", so only
    // one opener repeats. It is listed in small letters.
    view.copyList(RepetitionList::Openers);
    EXPECT_EQ(QStringLiteral("Opener\tCount\nthe\t2\n"), QApplication::clipboard()->text());
    ScratchFolder folder;
    const QString path = QString::fromStdString(folder.path() + "words.csv");
    ASSERT_TRUE(view.writeCsv(RepetitionList::Words, path));
    // The file has commas, small headings and CRLF, where the clipboard has tabs, capitals and a
    // bare LF. Both words count 3, and "bell" stands before "old".
    EXPECT_EQ("word,count\r\nbell,3\r\nold,3\r\n", folder.read("words.csv"));
    struct stat status {};
    ASSERT_EQ(0, ::stat(path.toLocal8Bit().constData(), &status));
    // The export can be read and written by its owner alone, as the settings file can.
    EXPECT_EQ(0600u, status.st_mode & 0777u);
    MessageBox::setTestMode(true);
    // A folder that does not exist makes the export return false; it does not throw.
    EXPECT_FALSE(view.writeCsv(RepetitionList::Words, QString::fromStdString(folder.path() + "no/such/folder/x.csv")));
}

TEST(RepetitionView, EscClosesAndTabReachesListsLinksAndText)
{
    RepetitionView view;
    view.showRepetition(QStringLiteral("doc.txt"), contentOf(Document, ParagraphRule::EveryLine));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.activateWindow();
    tblWords(view)->setFocus();
    QStringList walk;
    // The ring has eleven stops, so the eleventh Tab is back at the word list and the twelfth
    // shows that the walk goes on from there.
    for (int i = 0; i < 12; ++i) {
        // The focus is asked for anew each time, since the key has to go to the control that the
        // last Tab reached. By default a table uses Tab to move between its cells, which would
        // hold the walk at the first list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walk.append(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(QStringList({"hbCopyWords", "hbExportWords", "tblPhrases", "hbCopyPhrases", "hbExportPhrases", "tblOpeners",
                           "hbCopyOpeners", "hbExportOpeners", "reText", "hbClose", "tblWords", "hbCopyWords"}),
              walk);
    // Sent to the text box and not to the window, so Esc has to work from inside a control as
    // well.
    QTest::keyClick(reText(view), Qt::Key_Escape);
    EXPECT_FALSE(view.isVisible());
}

TEST(RepetitionView, TheWordFrequencyLinkOpensItAndItsSizeIsRemembered)
{
    MessageBox::setTestMode(true);
    ScratchFolder app;
    std::filesystem::create_directory(app.path() + "docs");
    app.write("docs/a.txt", Document);
    // Written before the window opens, which takes both the folder and the view's size from it.
    app.write("Vorlane.ini", "OpenDir=" + app.path() + "docs/\r\nRepetitionViewWidth=700\r\nRepetitionViewHeight=500\r\n");
    {
        const auto window = vorlane::testing::openMainWindow(app.path());
        auto* link = windowControl<ui::LinkLabel>(*window, "hbRepeatedWords");
        ASSERT_NE(nullptr, link);
        EXPECT_EQ(QStringLiteral("tsFrequency"), link->parentWidget()->objectName());
        // No document has been analysed yet, so there is nothing for the link to open.
        EXPECT_FALSE(link->isEnabled());
        window->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(2);
        // Lets pending layout events run, as the geometries compared below are settled only after
        // the page has been shown.
        QTest::qWait(20);
        // It overlaps none of the page's controls.
        for (QWidget* other : link->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != link) {
                EXPECT_FALSE(link->geometry().intersects(other->geometry())) << other->objectName().toStdString();
            }
        }
        auto* files = windowControl<FileListBox>(*window, "lbFiles");
        const auto items = files->findItems(QStringLiteral("a.txt"), Qt::MatchExactly);
        ASSERT_EQ(1, items.size());
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(items.first()).center());
        // The analysis is not finished when the click returns, and the link is enabled only once
        // there is a result.
        vorlane::testing::waitForAnalysis(*window);
        EXPECT_TRUE(link->isEnabled());
        windowControl<QTabWidget>(*window, "PageControl1")->setCurrentIndex(2);

        // Beside the main window, not over it: no modal dialog.
        QTest::mouseClick(link, Qt::LeftButton);
        EXPECT_EQ(nullptr, QApplication::activeModalWidget());
        // The search covers the window's children, so the view has to be parented to the main
        // window although it stands beside it.
        auto* view = window->findChild<RepetitionView*>();
        ASSERT_NE(nullptr, view);
        EXPECT_TRUE(view->isVisible());
        EXPECT_EQ(QStringLiteral("a.txt"), view->windowTitle());
        EXPECT_EQ(QSize(700, 500), view->size());
        view->resize(760, 560);
        // The view is closed before the window, so its new size is already known when the window's
        // exit saving writes the settings.
        QTest::keyClick(view, Qt::Key_Escape);
        EXPECT_FALSE(view->isVisible());
        window->close();
    }
    // Read after the block has ended, when the window is closed and destroyed and the file holds
    // what the exit wrote.
    const std::string settings = app.read("Vorlane.ini");
    EXPECT_NE(std::string::npos, settings.find("RepetitionViewHeight=560\r\n"));
    EXPECT_NE(std::string::npos, settings.find("RepetitionViewWidth=760\r\n"));
}

// The lists are counted on the model that came with the analysis, made with the document's own
// options, on a worker thread.
TEST(RepetitionView, CountsOnTheModelThatCameWithTheAnalysis)
{
    for (const bool lineBreaksAreSentences : {true, false}) {
        SCOPED_TRACE(lineBreaksAreSentences ? "line breaks are sentences" : "line breaks are spaces");
        ScratchFolder folder;
        DocumentAnalysisOptions options;
        // The two settings change together: either each line is its own sentence and paragraph, or
        // a line break is a mere space and only blank lines end a paragraph.
        options.textOptions = TextOptions{lineBreaksAreSentences, lineBreaksAreSentences ? ParagraphRule::EveryLine : ParagraphRule::BlankLines};
        collectForDocumentViews(options);
        // No limit on the size of the text that the analysis keeps, since the view needs that text
        // to show it.
        options.keptTextLimit = SIZE_MAX;
        // Every line a sentence: "the" opens two.
        const DocumentAnalysis analysis = analyzeDocument(folder.write("sea.txt", "The sea\r\nthe wall fell\r\n"), options);
        RepetitionView view;
        view.followAnalysis(analysis);
        EXPECT_EQ(QStringLiteral("sea.txt"), view.windowTitle());
        EXPECT_TRUE(view.isFilling()); // nothing of it is counted on this thread
        // The wait keeps the event loop running, without which the worker's result could not reach
        // the view.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !view.isFilling(); }, 10000));
        // With line breaks as spaces the text is the single sentence "The sea the wall fell",
        // whose opener does not repeat, so the list is empty.
        EXPECT_EQ(lineBreaksAreSentences ? 1 : 0, tblOpeners(view)->model()->rowCount());
        // The view shows the line break in both cases; the option changes the counting, not the
        // text.
        EXPECT_TRUE(reText(view)->toPlainText().startsWith(QStringLiteral("The sea\nthe wall fell")));
    }
}

TEST(RepetitionView, AStoredSizeLargerThanTheScreenIsFittedToIt)
{
    MessageBox::setTestMode(true);
    ScratchFolder folder;
    DocumentAnalysisOptions options;
    options.keptTextLimit = SIZE_MAX;
    // The options have to be complete before analyzeDocument runs, as the view works from what the
    // analysis collected.
    collectForDocumentViews(options); // as the window has it analysed
    const DocumentAnalysis analysis = analyzeDocument(folder.write("a.txt", Document), options);
    // Goes in as the stored size and is overwritten with the size at closing, so it has to outlive
    // the view.
    std::optional<StoredSize> size = StoredSize{9000, 7000};
    // A QPointer turns null by itself when the view is destroyed, which is how the end of the view
    // is seen below.
    QPointer<RepetitionView> view;
    ASSERT_NE(nullptr, openRepetitionView(view, nullptr, analysis, size));
    // Taken while the view still exists, for the comparison after it has closed.
    const QSize opened = view->size();
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    EXPECT_LE(opened.width(), screen.width());
    EXPECT_LE(opened.height(), screen.height());
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_EQ((StoredSize{opened.width(), opened.height()}), size); // what it closed at is kept
    // The view is not deleted within the key press but later, from the event loop, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.isNull(); })); // and it is gone

    // Without a document it says so and opens nothing.
    const DocumentAnalysis none;
    // Clears messages left from before, so that the list compared below holds only what this call
    // reports.
    MessageBox::clearRecordedMessages();
    EXPECT_EQ(nullptr, openRepetitionView(view, nullptr, none, size));
    EXPECT_EQ(QStringList({"Please select a document to scan."}), MessageBox::recordedMessages());
}

} // namespace
} // namespace vorlane::app
