/*
 * Checks how sentences are split into difficulty bands, coloured in the text box, listed in the
 * table, summed up, copied and exported. In most tests a small document is written to a scratch
 * folder and analysed, sentenceViewContents() turns the result into contents, and showSentences()
 * hands these to a SentenceView. The outcome is then read back from the view's own controls and
 * from the layout of its text. With a null fourth argument the view works by reading age; given a
 * standard text it starts in Standard mode and works by grade. Paragraphs are marked as they come
 * into view, so tests that read marks further down show the window first.
 */
#include "app/sentence_view/sentence_view.h"

#include "analysis/document_analysis.h"
#include "app/file_list/file_list_box.h"
#include "ui/link_label.h"
#include "app/main_window/main_window.h"
#include "app/widgets/document_views.h"
#include "app/widgets/message_box.h"
#include "app/sentence_view/sentence_view_content.h"
#include "app/sentence_view/sentence_view_table.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/main_window_controls.h"
#include "tests/support/model_check.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/window_control.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace vorlane::app {
namespace {

using vorlane::testing::ScratchFolder;
using vorlane::testing::windowControl;

// The view's controls, found by name as a user of the view would see them.
QRadioButton* rbStandardSentences(const QWidget& window) { return windowControl<QRadioButton>(window, "rbStandardSentences"); }
QRadioButton* rbVorlaneSentences(const QWidget& window) { return windowControl<QRadioButton>(window, "rbVorlaneSentences"); }
QLabel* lblSummary(const QWidget& window) { return windowControl<QLabel>(window, "lblSummary"); }
QTableView* tblSentences(const QWidget& window) { return windowControl<QTableView>(window, "tblSentences"); }
QPlainTextEdit* reText(const QWidget& window) { return windowControl<QPlainTextEdit>(window, "reText"); }
ui::LinkLabel* hbExportCsv(const QWidget& window) { return windowControl<ui::LinkLabel>(window, "hbExportCsv"); }
ui::LinkLabel* hbClose(const QWidget& window) { return windowControl<ui::LinkLabel>(window, "hbClose"); }

// Found again in the shown text by its wording, so a changed word here moves with the tests, but a
// changed word count or syllable count alters the expected summaries.
constexpr char Easy[] = "The cat sat.";
constexpr char Hard[] = "Extraordinarily complicated administrative regulations invariably necessitate "
                        "considerable interpretation.";
// Easy and Hard share the first line, hence one text block, so a colour that ran over the whole
// paragraph would show on Easy. With "A dog ran." this makes three sentences.
const std::string Document = std::string(" ") + Easy + " " + Hard + "\nA dog ran.\n";

// The document analysed as the main window has it analysed, and its working text.
struct Analysed {
    // A member rather than a local of the constructor, so the scratch folder object lives as long
    // as the analysis made from a file in it.
    ScratchFolder folder;
    DocumentAnalysis analysis;
    std::string text;

    explicit Analysed(const std::string& document, const char* name = "doc.txt")
    {
        DocumentAnalysisOptions options;
        // The options must be complete before analyzeDocument() runs, since the spans and hard
        // words that the tests pass on are gathered during the analysis.
        collectForSentenceView(options);
        options.keptTextLimit = SIZE_MAX; // as the window keeps it for its views
        analysis = analyzeDocument(folder.write(name, document), options);
        text = analysis.text;
        // Cuts the last two characters from the copy; analysis.text keeps them. The kept text must
        // have at least two: size() is unsigned, so on a shorter one the subtraction wraps round
        // and resize() throws.
        text.resize(text.size() - 2);
    }
};

// The format the view's text box draws at `position`.
QTextCharFormat formatAt(const QPlainTextEdit& box, int position)
{
    // The marks are in the block's layout, not in the document's own character formats, so a text
    // cursor's charFormat() would not show them.
    const QTextBlock block = box.document()->findBlock(position);
    QTextCharFormat found;
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        // Ranges count from the start of their block, while the position counts from the start of
        // the document. In a block that starts at 100, a range with start 5 and length 3 covers
        // 105 to 107. Where ranges overlap, the last one listed wins.
        if (position - block.position() >= range.start && position - block.position() < range.start + range.length)
            found = range.format;
    }
    // With no range over the position this is a default format, with no background brush and no
    // underline; that is what the checks on easy text expect.
    return found;
}

TEST(SentenceView, ColoursAHardSentenceAndLeavesAnEasyOneAlone)
{
    Analysed doc(Document);
    SentenceView view;
    // The null argument means no standard text, so the view bands by reading age. Nothing
    // processes events before the checks, so they rely on the first paragraph being marked when
    // this call returns.
    view.showSentences(QStringLiteral("doc.txt"),
                       sentenceViewContents(doc.text, doc.analysis.sentenceSpans, doc.analysis.hardWords, nullptr));
    EXPECT_EQ(QStringLiteral("doc.txt"), view.windowTitle());

    const QString shown = reText(view)->toPlainText();
    const int easy = static_cast<int>(shown.indexOf(QLatin1String(Easy)));
    const int hard = static_cast<int>(shown.indexOf(QLatin1String(Hard)));
    // indexOf() gives -1 for text that is not found, and the positions worked out below would then
    // point at other characters.
    ASSERT_GE(easy, 0);
    ASSERT_GE(hard, 0);
    // Four characters into "The cat sat." is the "c" of "cat", well inside the sentence.
    EXPECT_EQ(Qt::NoBrush, formatAt(*reText(view), easy + 4).background().style());
    EXPECT_FALSE(formatAt(*reText(view), easy + 4).fontUnderline());
    // "complicated" has four syllables: underlined, on the colour of the hardest band.
    const int word = hard + static_cast<int>(std::string(Hard).find("complicated"));
    EXPECT_EQ(bandColor(ReadingBand::Strongest), formatAt(*reText(view), word).background().color());
    EXPECT_TRUE(formatAt(*reText(view), word).fontUnderline());
    EXPECT_FALSE(formatAt(*reText(view), word - 1).fontUnderline()); // the space before it

    // The hard sentence counts at both limits, because "14 and over" takes in those at 18 as well.
    EXPECT_EQ(QStringLiteral("3 sentences, 1 at reading age 14 and over, 1 at 18 and over; the longest has 10 words."),
              lblSummary(view)->text());
}

TEST(SentenceView, TheSummarysCountsAgreeWithTheirNouns)
{
    // Only the length and the word count are set, so the sentence reaches neither limit in either
    // summary. One entry of one word calls for the singular of both nouns.
    ShownSentence one;
    one.length = 5;
    one.words = 1;
    EXPECT_EQ(QStringLiteral("1 sentence, 0 at grade 12 and over, 0 at grade 16 and over; the longest has 1 word."),
              standardSentenceSummary({one}));
    EXPECT_EQ(QStringLiteral("1 sentence, 0 at reading age 14 and over, 0 at 18 and over; the longest has 1 word."),
              sentenceSummary({one}));
}

// Only the paragraphs that come into view are marked, and each one as it comes.
TEST(SentenceView, AParagraphIsMarkedWhenItComesIntoView)
{
    std::string document;
    for (int i = 0; i < 400; ++i)
        document += std::string(Hard) + "\n";
    Analysed doc(document);
    SentenceView view;
    view.showSentences(QStringLiteral("doc.txt"),
                       sentenceViewContents(doc.text, doc.analysis.sentenceSpans, doc.analysis.hardWords, nullptr));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Blocks are numbered from 0, so 399 is the last of the 400 paragraphs, far below the first
    // screenful.
    const QTextBlock lastSentence = reText(view)->document()->findBlockByNumber(399);
    ASSERT_TRUE(lastSentence.text().startsWith(QLatin1String("Extraordinarily")));
    const int last = lastSentence.position();
    // The first paragraph has to be marked already; otherwise the empty formats of the last one
    // could just mean that no marking had begun.
    EXPECT_EQ(bandColor(ReadingBand::Strongest), formatAt(*reText(view), 0).background().color());
    EXPECT_TRUE(lastSentence.layout()->formats().isEmpty());

    reText(view)->moveCursor(QTextCursor::End);
    reText(view)->ensureCursorVisible();
    // Marking follows the scrolling through the event loop, so the formats are polled for up to
    // five seconds. The block handle stays valid because the text itself does not change.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !lastSentence.layout()->formats().isEmpty(); }, 5000));
    EXPECT_EQ(bandColor(ReadingBand::Strongest), formatAt(*reText(view), last).background().color());
    EXPECT_TRUE(formatAt(*reText(view), last + static_cast<int>(std::string(Hard).find("complicated"))).fontUnderline());
}

TEST(SentenceView, TheTableListsHardestFirstAndARowSelectsItsSentence)
{
    Analysed doc(Document);
    SentenceView view;
    view.showSentences(QStringLiteral("doc.txt"),
                       sentenceViewContents(doc.text, doc.analysis.sentenceSpans, doc.analysis.hardWords, nullptr));
    QAbstractItemModel* model = tblSentences(view)->model();
    const vorlane::testing::ModelCheck check(model);
    ASSERT_EQ(3, model->rowCount());
    EXPECT_TRUE(model->index(0, SentenceTableModel::Beginning).data().toString().startsWith(QLatin1String("Extraordinarily")));
    // The cells are read as text. Text that is no number converts to 0, which the check for more
    // than 18 would catch in the first row.
    const double first = model->index(0, SentenceTableModel::ReadingAge).data().toString().toDouble();
    const double second = model->index(1, SentenceTableModel::ReadingAge).data().toString().toDouble();
    EXPECT_GT(first, 18);
    EXPECT_GE(first, second);

    tblSentences(view)->selectRow(0);
    // The match is exact: the selection takes in the final period but not the line break after it,
    // which selectedText() would return as U+2029.
    EXPECT_EQ(QString::fromLatin1(Hard), reText(view)->textCursor().selectedText());

    // Sorted by words, fewest first: the hard sentence goes to the end.
    tblSentences(view)->sortByColumn(SentenceTableModel::Words, Qt::AscendingOrder);
    // Its blanked final period and its line break count as two more words.
    EXPECT_EQ(QStringLiteral("10"), model->index(2, SentenceTableModel::Words).data().toString());
    // Row 0 is now another sentence. If rows were still looked up in the order before sorting,
    // this would select the hard one again.
    tblSentences(view)->selectRow(0);
    EXPECT_FALSE(reText(view)->textCursor().selectedText().isEmpty());
    EXPECT_NE(QString::fromLatin1(Hard), reText(view)->textCursor().selectedText());
}

TEST(SentenceView, ByteOffsetsMapToTheDecodedText)
{
    // Two-byte UTF-8, a Windows-1252 byte that is not UTF-8, a character past U+FFFF (two
    // UTF-16 units) and CR LF line breaks (one character each) before the hard sentence.
    Analysed doc(std::string(" Caf\xc3\xa9 \xe9t\xe9 \xf0\x9f\x98\x80 here.\r\n\r\n ") + Hard + "\n");
    const SentenceViewContent content = sentenceViewContents(doc.text, doc.analysis.sentenceSpans, doc.analysis.hardWords, nullptr).own;
    const QString hard = QString::fromLatin1(Hard);
    bool found = false;
    // In the document as written the hard sentence begins at byte 26, but at character 21 once
    // decoded: the two-byte letter saves one, the four-byte character two, and the two CR LF
    // breaks one each. A range that missed any of these would not match.
    for (const ShownSentence& sentence : content.sentences) {
        if (content.text.mid(sentence.start, sentence.length) == hard) {
            found = true;
            EXPECT_EQ(ReadingBand::Strongest, sentence.band);
        }
    }
    EXPECT_TRUE(found);
    for (const ShownRange& word : content.hardWords) {
        const QString text = content.text.mid(word.start, word.length);
        EXPECT_TRUE(hard.contains(text)) << text.toStdString();
    }
    // The 18 units are 1 + 4 + 1 + 3 + 1 + 2 + 1 + 5, with the character past U+FFFF counted as
    // two.
    EXPECT_EQ(QStringLiteral(" Caf\u00e9 \u00e9t\u00e9 \U0001F600 here."), content.text.left(18));
}

TEST(SentenceView, ReadingBandsFollowTheGenreLimits)
{
    // A limit belongs to the band above it, so 11.99 is still Easy and 12 is Light. A sentence
    // without a reading age is Easy.
    EXPECT_EQ(ReadingBand::Easy, readingBandOf(std::nullopt));
    EXPECT_EQ(ReadingBand::Easy, readingBandOf(11.99));
    EXPECT_EQ(ReadingBand::Light, readingBandOf(12));
    EXPECT_EQ(ReadingBand::Stronger, readingBandOf(14));
    EXPECT_EQ(ReadingBand::Stronger, readingBandOf(17.99));
    EXPECT_EQ(ReadingBand::Strongest, readingBandOf(18));
}

TEST(SentenceView, EscClosesAndTabReachesTableAndText)
{
    Analysed doc(Document);
    SentenceView view;
    view.showSentences(QStringLiteral("doc.txt"),
                       sentenceViewContents(doc.text, doc.analysis.sentenceSpans, doc.analysis.hardWords, nullptr));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // focusWidget() is null unless a window of the program is active, and the key clicks below go
    // to whatever it returns.
    view.activateWindow();
    tblSentences(view)->setFocus();
    // A QTableView by default uses Tab to go from cell to cell, so focus leaves the table here
    // only if the view has that turned off. The full round is table, text, export link, close
    // link, table.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(reText(view), QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(hbExportCsv(view), QApplication::focusWidget()); // links take Tab too
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(hbClose(view), QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(tblSentences(view), QApplication::focusWidget()) << QApplication::focusWidget()->objectName().toStdString()
                                                               << QApplication::focusWidget()->metaObject()->className();
    // The key goes to the text box, not to the window, so the view closes only if that control
    // lets Escape through.
    QTest::keyClick(reText(view), Qt::Key_Escape);
    EXPECT_FALSE(view.isVisible());
}

TEST(SentenceView, TheLinkIsEnabledForADocumentWithSentences)
{
    MessageBox::setTestMode(true);
    ScratchFolder app;
    std::filesystem::create_directory(app.path() + "docs");
    app.write("docs/a.txt", Document);
    app.write("docs/b.txt", "No sentence end here\n");
    // Must be written before the window is opened, so that the window starts with docs/ as its
    // folder and lists both files.
    app.write("Vorlane.ini", "OpenDir=" + app.path() + "docs/\r\n");
    const auto window = vorlane::testing::openMainWindow(app.path());
    auto* link = windowControl<ui::LinkLabel>(*window, "hbShowSentences");
    ASSERT_NE(nullptr, link);
    EXPECT_TRUE(window->findChild<QWidget*>(QStringLiteral("tsReadability"))->isAncestorOf(link));
    EXPECT_FALSE(link->isEnabled());
    auto* files = windowControl<FileListBox>(*window, "lbFiles");
    // The assertion leaves only this lambda, not the test. Waiting for the analysis before
    // returning matters, as the link's state depends on its result.
    const auto click = [&](const char* name) {
        const auto items = files->findItems(QLatin1String(name), Qt::MatchExactly);
        ASSERT_EQ(1, items.size());
        // visualItemRect() is in viewport coordinates, so the click has to go to the viewport and
        // not to the list itself.
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(items.first()).center());
        vorlane::testing::waitForAnalysis(*window);
    };
    click("a.txt");
    EXPECT_TRUE(link->isEnabled());
    // Going from a document with sentences to one without shows that the link is switched off
    // again, not just left off at the start.
    click("b.txt");
    EXPECT_FALSE(link->isEnabled());
}

} // namespace
} // namespace vorlane::app

namespace vorlane::app {
namespace {

// Standard sentences: a short one, an easy one of six words, a hard one, a short heading.
constexpr char StandardDocument[] = "The cat sat.\nThe cat sat on the mat.\nExtraordinarily complicated administrative "
                                    "regulations invariably necessitate considerable interpretation.\nChapter Two\n";

// The order of the members matters: the model is built from doc.text, and the view, which is given
// a pointer to the model, comes last so that it is destroyed first.
struct StandardShown {
    Analysed doc{StandardDocument};
    // EveryLine ends a paragraph at each line break, which makes "Chapter Two" a sentence although
    // it has no period.
    StandardText model = standardText(doc.text, ParagraphRule::EveryLine);
    SentenceView view;

    StandardShown()
    {
        view.showSentences(QStringLiteral("doc.txt"),
                           sentenceViewContents(doc.text, doc.analysis.sentenceSpans, doc.analysis.hardWords, &model));
        // The paragraphs in view are the ones marked.
        view.show();
        // An ASSERT macro returns from its function and so cannot be used in a constructor; a
        // failure here is recorded and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    // Gives the first occurrence, or -1 if there is none. "The cat sat" would find the first line,
    // so the tests look for "on the mat" to reach the second.
    int position(const char* text) const { return static_cast<int>(reText(view)->toPlainText().indexOf(QLatin1String(text))); }
};

TEST(SentenceViewStandard, BandsByGradeInStandardModeAndByReadingAgeInVorlanesOwn)
{
    StandardShown shown;
    EXPECT_EQ(SentenceMode::Standard, shown.view.mode());
    EXPECT_TRUE(rbStandardSentences(shown.view)->isChecked());
    const int hard = shown.position("complicated");
    const int easy = shown.position("on the mat");
    ASSERT_GE(hard, 0);
    ASSERT_GE(easy, 0);
    EXPECT_EQ(bandColor(ReadingBand::Strongest), formatAt(*reText(shown.view), hard).background().color());
    EXPECT_TRUE(formatAt(*reText(shown.view), hard).fontUnderline());
    EXPECT_EQ(Qt::NoBrush, formatAt(*reText(shown.view), easy).background().style());
    // The hard sentence has its plain 8 words here, where Vorlane's own spans count 10 for the
    // same wording.
    EXPECT_EQ(QStringLiteral("4 sentences, 1 at grade 12 and over, 1 at grade 16 and over; the longest has 8 words."),
              lblSummary(shown.view)->text());
    QAbstractItemModel* model = tblSentences(shown.view)->model();
    auto check = std::make_unique<vorlane::testing::ModelCheck>(model); // while this model is shown
    EXPECT_EQ(QStringLiteral("Grade"), model->headerData(0, Qt::Horizontal).toString());
    // Hardest first; the sentences under five words after the others.
    EXPECT_TRUE(model->index(0, SentenceTableModel::Beginning).data().toString().startsWith(QLatin1String("Extra")));
    EXPECT_EQ(QStringLiteral("The cat sat on the mat."), model->index(1, SentenceTableModel::Beginning).data().toString());
    EXPECT_EQ(QStringLiteral("6"), model->index(1, SentenceTableModel::Words).data().toString());
    // Six words of one syllable each: 0.39 x 6 + 11.8 x 1 - 15.59 = -1.45. A grade may be negative
    // and is shown as it is.
    EXPECT_EQ(QStringLiteral("-1.45"), model->index(1, SentenceTableModel::ReadingAge).data().toString());
    // By the same formula "The cat sat." comes to -2.62, below -1.45, yet it must not come first:
    // sentences under MinBandedWords stay behind the others in ascending order too.
    tblSentences(shown.view)->sortByColumn(SentenceTableModel::ReadingAge, Qt::AscendingOrder);
    EXPECT_EQ(QStringLiteral("The cat sat on the mat."), model->index(0, SentenceTableModel::Beginning).data().toString());
    EXPECT_GE(model->index(2, SentenceTableModel::Words).data().toString().toInt(), 0);
    EXPECT_LT(model->index(2, SentenceTableModel::Words).data().toString().toInt(), MinBandedWords);

    // Has to come before the click that changes the mode; from then on the table is asked for its
    // model again instead of using the pointer above.
    check.reset();

    // Vorlane's own spans: the reading-age bands and summary as before.
    QTest::mouseClick(rbVorlaneSentences(shown.view), Qt::LeftButton);
    EXPECT_EQ(SentenceMode::Vorlane, shown.view.mode());
    EXPECT_EQ(QStringLiteral("Reading age"), tblSentences(shown.view)->model()->headerData(0, Qt::Horizontal).toString());
    EXPECT_TRUE(lblSummary(shown.view)->text().contains(QLatin1String("at reading age 14 and over")));
    EXPECT_EQ(bandColor(ReadingBand::Strongest),
              formatAt(*reText(shown.view), shown.position("complicated")).background().color());
    QTest::mouseClick(rbStandardSentences(shown.view), Qt::LeftButton);
    EXPECT_EQ(SentenceMode::Standard, shown.view.mode());
}

// The view shows the standard sentences of the model that came with the analysis, made with the
// document's own options, and fills them in from a worker thread.
TEST(SentenceViewStandard, ShowsTheModelThatCameWithTheAnalysis)
{
    for (const bool lineBreaksAreSentences : {true, false}) {
        SCOPED_TRACE(lineBreaksAreSentences ? "line breaks are sentences" : "line breaks are spaces");
        ScratchFolder folder;
        DocumentAnalysisOptions options;
        options.textOptions = TextOptions{lineBreaksAreSentences, lineBreaksAreSentences ? ParagraphRule::EveryLine : ParagraphRule::BlankLines};
        collectForSentenceView(options);
        collectForDocumentViews(options);
        options.keptTextLimit = SIZE_MAX;
        const DocumentAnalysis analysis
            = analyzeDocument(folder.write("heading.txt", "Chapter One\nIt was late. We left.\n"), options);
        ASSERT_TRUE(analysis.standardModel);
        SentenceView view;
        // Sets the title at once but returns before the sentences are in, so the mode and the rows
        // are checked only after the wait below.
        view.followAnalysis(analysis);
        EXPECT_EQ(QStringLiteral("heading.txt"), view.windowTitle());
        EXPECT_TRUE(view.isFilling()); // nothing of it is made on this thread
        ASSERT_TRUE(QTest::qWaitFor([&] { return !view.isFilling(); }, 10000));
        EXPECT_EQ(SentenceMode::Standard, view.mode());
        // With line breaks as sentences these are "Chapter One", "It was late." and "We left.";
        // with line breaks as spaces the heading runs into the sentence after it, which leaves
        // two.
        EXPECT_EQ(lineBreaksAreSentences ? 3 : 2, tblSentences(view)->model()->rowCount());
    }
}

TEST(SentenceViewStandard, GradeBands)
{
    // The grade limits are 9, 12 and 16, each belonging to the band above it. Under five words the
    // grade is ignored: 30 is Easy with 4 words and Strongest with 5.
    const struct {
        std::optional<double> grade;
        int words;
        ReadingBand band;
    } cases[] = {
        {std::nullopt, 10, ReadingBand::Easy}, {8.99, 10, ReadingBand::Easy},     {9, 10, ReadingBand::Light},
        {11.99, 10, ReadingBand::Light},       {12, 10, ReadingBand::Stronger},   {15.99, 10, ReadingBand::Stronger},
        {16, 10, ReadingBand::Strongest},      {30, 4, ReadingBand::Easy},        {30, 5, ReadingBand::Strongest},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.band, gradeBandOf(c.grade, c.words)) << c.grade.value_or(-1) << " " << c.words;
}

TEST(SentenceViewStandard, CopyAndExportGiveTheWholeSentences)
{
    StandardShown shown;
    shown.view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.view));
    QTableView* table = tblSentences(shown.view);
    // Row 1 is selected before row 0, and the copy must still come out in table order. Select
    // without Clear keeps the first row selected when the second is added.
    table->selectionModel()->select(table->model()->index(1, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    table->selectionModel()->select(table->model()->index(0, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    table->setFocus();
    // Emptied first, so that text left from earlier cannot pass for the copy.
    QApplication::clipboard()->clear();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    const QStringList lines = copied.split(QLatin1Char('\n'));
    // A heading, two rows and the empty piece after the last line break.
    ASSERT_EQ(4, lines.size()) << copied.toStdString();
    EXPECT_EQ(QStringLiteral("Grade\tWords\tSyllables per word\tSentence"), lines[0]);
    // 38 syllables: 0.39 x 8 + 11.8 x 38 / 8 - 15.59 = 43.58.
    EXPECT_EQ(QStringLiteral("43.58\t8\t4.75\tExtraordinarily complicated administrative regulations invariably "
                             "necessitate considerable interpretation."),
              lines[1]);
    EXPECT_EQ(QStringLiteral("-1.45\t6\t1.00\tThe cat sat on the mat."), lines[2]);
    EXPECT_EQ(QString(), lines[3]);

    ScratchFolder out;
    ASSERT_TRUE(shown.view.writeCsv(QString::fromStdString(out.path() + "sentences.csv")));
    const std::string csv = out.read("sentences.csv");
    // rfind() from position 0 can match only at the very start, so this checks that the file
    // begins with the heading.
    EXPECT_EQ(0, csv.rfind("Grade,Words,Syllables per word,Sentence\r\n", 0)) << csv;
    // The line breaks on both sides show that this is a whole record, with no quotes around a
    // sentence that has no comma.
    EXPECT_NE(std::string::npos, csv.find("\r\n-1.45,6,1.00,The cat sat on the mat.\r\n")) << csv;
    // The permissions are compared as a whole, so any right for the group or for others fails the
    // check.
    EXPECT_EQ(std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
              std::filesystem::status(out.path() + "sentences.csv").permissions());
}

} // namespace
} // namespace vorlane::app
