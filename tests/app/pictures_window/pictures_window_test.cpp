// The Pictures window: the document's pictures with their tables, the keyboard from point to
// point and cell to cell, Ctrl+C, a strip cell opening the sentence view, saving and printing,
// and following the main window's document.

#include "app/pictures_window/pictures_window.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "analysis/document_analysis.h"
#include "analysis/pictures/picture_tables.h"
#include "app/pictures_window/picture_views.h"
#include "app/sentence_view/sentence_view.h"
#include "app/widgets/document_views.h"
#include "app/widgets/message_box.h"
#include "pictures/sentence_painters.h"
#include "tests/support/main_window_controls.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/model_check.h"
#include "tests/support/qt_print.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/window_control.h"
#include "ui/link_label.h"

namespace vorlane::app {
namespace {

using vorlane::testing::ScratchFolder;
using vorlane::testing::windowControl;

// 420 words in 42 sentences, every seventh a long hard one: three samples.
std::string sampledDocument()
{
    // The remainder 3 picks i = 3, 10, 17, 24, 31 and 38, so six sentences are the long kind with
    // 9 words. The other 36 have 12 words of one syllable each. The figures typed into the tests
    // below (syllables, sentences, grades, 42 rows) follow from this text, so a change to either
    // sentence changes them too.
    std::string text;
    for (int i = 0; i < 42; ++i) {
        text += i % 7 == 3 ? "Administrative reorganisation necessitates considerable international cooperation "
                             "between departments today. "
                           : "The dog ran to the park and sat in the warm sun. ";
    }
    return text + '\n';
}

// The document analysed as the main window has it analysed.
struct Analysed {
    // The folder lives as long as the analysis, because tests save pictures beside the document
    // and read them back through it.
    ScratchFolder folder;
    DocumentAnalysis analysis;

    explicit Analysed(const std::string& document, const char* name = "handout.txt")
    {
        // All options must be set before analyzeDocument runs, since the window only shows what
        // the analysis collected.
        DocumentAnalysisOptions options;
        options.wordLists = true;
        options.standardFigures = true;
        collectForSentenceView(options);
        collectForDocumentViews(options);
        // SIZE_MAX is the largest size_t, so no document is too long for its text to be kept.
        options.keptTextLimit = SIZE_MAX;
        analysis = analyzeDocument(folder.write(name, document), options);
    }
};

// Each test gets a freshly analysed document and a shown window that follows it. Message boxes are
// recorded instead of waiting for a user, so a test can compare the whole list of messages.
class PicturesWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Test mode comes before the window exists, and the list is emptied because it outlives a
        // single test.
        MessageBox::setTestMode(true);
        MessageBox::clearRecordedMessages();
        window = std::make_unique<PicturesWindow>();
        window->followAnalysis(document.analysis);
        window->show();
        // Cell positions and clicks depend on the strip's real size, so the window has to be on
        // screen first. A fatal failure in SetUp makes GoogleTest skip the test body, while
        // TearDown still runs.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override
    {
        // The hooks are static and would otherwise stay in force for the next test. Clearing them
        // here also covers a test that stopped at a failed ASSERT.
        PicturesWindow::setAskPathHook(nullptr);
        PicturesWindow::setAskPrinterHook(nullptr);
        MessageBox::setTestMode(false);
    }

    template <typename Control = QWidget>
    Control* control(const char* name) const
    {
        return windowControl<Control>(*window, name);
    }
    QString status(const char* name) const { return control<QLabel>(name)->text(); }

    // Declared before window, so it is built first and destroyed last; the window was handed
    // document.analysis in SetUp.
    Analysed document{sampledDocument()};
    std::unique_ptr<PicturesWindow> window;
};

// The expected tables are built straight from the analysis and compared with the tab's models cell
// by cell, so the window may neither drop, reorder nor reformat anything.
TEST_F(PicturesWindowTest, EachPictureWithItsTable)
{
    EXPECT_EQ(QStringLiteral("Pictures - handout.txt"), window->windowTitle());
    auto* tabs = control<QTabWidget>("tcPictures");
    ASSERT_EQ(5, tabs->count());
    EXPECT_EQ(QStringList({"Fry graph", "Raygor graph", "Grades", "Sentences", "Lengths"}),
        QStringList({tabs->tabText(0), tabs->tabText(1), tabs->tabText(2), tabs->tabText(3), tabs->tabText(4)}));
    // Dereferenced without a check: the options in Analysed must make the analysis keep its
    // standard model.
    const StandardText& model = *document.analysis.standardModel;
    const struct {
        const char* table;
        PictureTable expected;
    } tables[] = {
        {"tvFryGraph", graphTable(fryGraph(), model.figures.graphSamples)},
        {"tvRaygorGraph", graphTable(raygorGraph(), model.figures.graphSamples)},
        {"tvGradeHistogram", gradeHistogramTable(gradeHistogram(sentenceMarksOf(model)))},
        {"tvSentenceStrip", sentenceStripTable(sentenceMarksOf(model))},
        {"tvLengthHistogram", lengthHistogramTable(lengthHistogram(sentenceMarksOf(model)))},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.table);
        QAbstractItemModel* shown = control<QTableView>(t.table)->model();
        const vorlane::testing::ModelCheck check(shown);
        // The sizes are asserted, not just expected, because the loops below index the expected
        // rows with the shown model's counts. A larger model would read past the end.
        ASSERT_EQ(static_cast<int>(t.expected.rows.size()), shown->rowCount());
        ASSERT_EQ(static_cast<int>(t.expected.header.size()), shown->columnCount());
        for (int row = 0; row < shown->rowCount(); ++row) {
            for (int column = 0; column < shown->columnCount(); ++column)
                EXPECT_EQ(QString::fromStdString(t.expected.rows[row][column]),
                    shown->index(row, column).data().toString());
        }
    }
    // The document is long enough to be sampled, yet the strip still has one row for each of its
    // 42 sentences.
    EXPECT_TRUE(model.figures.graphSamples->sampled);
    EXPECT_EQ(42, control<QTableView>("tvSentenceStrip")->model()->rowCount());
}

// The keyboard goes from point to point; the chosen point's row is chosen in the table, its
// words are in the status line, and choosing a row chooses its point.
TEST_F(PicturesWindowTest, TheKeyboardGoesFromPointToPointWithTheTable)
{
    auto* graph = control<PictureView>("pbFryGraph");
    auto* table = control<QTableView>("tvFryGraph");
    graph->setFocus();
    // -1 means that no point is chosen yet; the status line then explains the keys instead of
    // describing a point.
    EXPECT_EQ(-1, graph->currentItem());
    EXPECT_TRUE(status("lblFryGraphItem").startsWith(QStringLiteral("Left and Right go from point to point")));
    EXPECT_EQ(4, graph->itemCount()); // the three samples and their average
    QTest::keyClick(graph, Qt::Key_Right);
    EXPECT_EQ(0, graph->currentItem());
    EXPECT_EQ(0, table->currentIndex().row());
    // The first 100 words are seven short sentences and one long one (7 x 12 + 9 = 93 words), then
    // 7 of the next 12 words: 8 + 7/12 = 8.58, shown as 8.6. The 91 short words have one syllable
    // each and the long sentence has 37, which makes 128.
    EXPECT_EQ(QStringLiteral("Beginning, words 1-100: 128 syllables and 8.6 sentences"), status("lblFryGraphItem"));
    // From point 0 four presses would reach 4, but the last of the four points is 3, so the final
    // press must neither wrap round nor clear the choice.
    QTest::keyClick(graph, Qt::Key_Right);
    QTest::keyClick(graph, Qt::Key_Right);
    QTest::keyClick(graph, Qt::Key_Right);
    QTest::keyClick(graph, Qt::Key_Right); // the last stays
    EXPECT_EQ(3, graph->currentItem());
    // Row 3 follows the three samples in rows 0 to 2. Its syllables, sentences and grade are taken
    // from the picture's own table, so this checks that status line and table agree, not the
    // figures themselves.
    const std::vector<std::string> average = graph->table().rows[3];
    EXPECT_EQ(QString::fromStdString("Per 100 words: " + average[2] + " syllables and " + average[3]
                  + " sentences, grade " + average[4]),
        status("lblFryGraphItem"));
    QTest::keyClick(graph, Qt::Key_Home);
    EXPECT_EQ(0, graph->currentItem());
    // Now the other direction: the table's selection changes and the graph has to follow.
    // ClearAndSelect with Rows replaces the old choice by the whole of row 1, as a click by a user
    // would.
    table->selectionModel()->setCurrentIndex(
        table->model()->index(1, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_EQ(1, graph->currentItem());

    // The strip's cells in rows: Down goes a row down, End to the last sentence.
    control<QTabWidget>("tcPictures")->setCurrentIndex(3);
    auto* strip = control<SentenceStripView>("pbSentenceStrip");
    strip->setFocus();
    QTest::keyClick(strip, Qt::Key_End);
    // Items count from 0 and the status line counts from 1, so item 41 is shown as sentence 42.
    EXPECT_EQ(41, strip->currentItem());
    EXPECT_EQ(41, control<QTableView>("tvSentenceStrip")->currentIndex().row());
    // The last sentence has i = 41 and 41 % 7 = 6, so it is a short one. With 12 words of one
    // syllable the Flesch-Kincaid formula gives 0.39 x 12 + 11.8 x 1 - 15.59 = 0.89.
    EXPECT_EQ(QStringLiteral("Sentence: 42; Grade: 0.89; Words: 12; Band: under 9"), status("lblSentenceStripItem"));
    QTest::keyClick(strip, Qt::Key_Home);
    QTest::keyClick(strip, Qt::Key_Down);
    // How many cells fit in a row depends on the strip's size and unit, so the count is computed
    // from the live widget instead of being typed in. Down from cell 0 then lands on the cell
    // numbered columns, directly below it. With all 42 in one row there would be no such cell.
    const auto columns = static_cast<int>(pictures::stripLayout(42, QRectF(strip->rect()), strip->unit()).columns);
    ASSERT_LT(columns, 42); // more than one row
    EXPECT_EQ(columns, strip->currentItem());
    QTest::keyClick(strip, Qt::Key_Up);
    EXPECT_EQ(0, strip->currentItem());
}

// What Ctrl+C copies depends on where the focus is: the whole table from the picture, only the
// chosen rows from the table view.
TEST_F(PicturesWindowTest, CtrlCCopiesThePicturesTableOrItsChosenRows)
{
    auto* graph = control<PictureView>("pbRaygorGraph");
    control<QTabWidget>("tcPictures")->setCurrentIndex(1);
    graph->setFocus();
    QTest::keyClick(graph, Qt::Key_C, Qt::ControlModifier);
    const std::string whole = tabSeparatedText(graphTable(raygorGraph(), document.analysis.standard->graphSamples));
    EXPECT_EQ(QString::fromStdString(whole), QApplication::clipboard()->text());

    // In the table, the rows chosen there.
    auto* table = control<QTableView>("tvRaygorGraph");
    table->setFocus();
    // Row 3 is the "Per 100 words" row, after the three samples.
    table->selectRow(3);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith(QStringLiteral("Counted on\tWords\tLong words\tSentences\tGrade\nPer 100 words\t100\t")))
        << copied.toStdString();
    // One line break ends the header and one ends the chosen row. The header is copied even though
    // only a single row was selected.
    EXPECT_EQ(2, copied.count(u'\n'));

    // The button copies the table of the picture in hand.
    QApplication::clipboard()->clear();
    // The clipboard was emptied just before, so the text checked below cannot be left over from
    // Ctrl+C.
    QTest::mouseClick(control<QPushButton>("btnCopyTable"), Qt::LeftButton);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("Counted on\t")));
}

// Enter on a strip cell, or a click on it, asks the opener for the sentence view at its
// sentence; the window makes no view of its own.
TEST_F(PicturesWindowTest, AStripCellAsksForTheSentenceViewAtItsSentence)
{
    // Static, so that the lambda can reach it without a capture. It is cleared because a repeated
    // run in the same process would still hold the earlier entries.
    static std::vector<std::pair<std::string, std::size_t>> asked;
    asked.clear();
    window->setSentenceOpener([](const std::string& path, std::size_t index) { asked.emplace_back(path, index); });
    control<QTabWidget>("tcPictures")->setCurrentIndex(3);
    auto* strip = control<SentenceStripView>("pbSentenceStrip");
    strip->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(strip, Qt::Key_Right);
    // The strip starts with nothing chosen (-1), so three presses lead to 0, 1 and then 2.
    EXPECT_EQ(2, strip->currentItem());
    QTest::keyClick(strip, Qt::Key_Return);
    // The cell's place comes from the same layout call with the strip's present size and unit,
    // which gives a point inside the widget for the click. Cell 3 was not chosen before, so the
    // click has to choose it as well as open it.
    const QRectF cell = pictures::stripLayout(42, QRectF(strip->rect()), strip->unit()).cellRect(3);
    QTest::mouseClick(strip, Qt::LeftButton, {}, cell.center().toPoint());
    EXPECT_EQ(3, strip->currentItem());
    const std::string& path = document.analysis.path;
    // The opener gets indexes that count from 0, exactly once for Enter and once for the click, in
    // that order.
    EXPECT_EQ((std::vector<std::pair<std::string, std::size_t>>{{path, 2}, {path, 3}}), asked);
    EXPECT_EQ(nullptr, window->findChild<SentenceView*>());
}

// The path hook takes the place of the file dialog: it notes the name offered and returns whatever
// answer holds at that moment. So answer has to be set before each click on the button.
TEST_F(PicturesWindowTest, SavesThePicturesOfTheTabInTheDocumentsFolder)
{
    // Both are static because the hook is a lambda without captures.
    static QString suggested;
    static QString answer;
    PicturesWindow::setAskPathHook([](QWidget*, const QString& offered) {
        suggested = offered;
        return answer;
    });
    control<QTabWidget>("tcPictures")->setCurrentIndex(1);
    answer = QString::fromStdString(document.folder.path()) + QStringLiteral("raygor.SVG");
    QTest::mouseClick(control<QPushButton>("btnSavePicture"), Qt::LeftButton);
    // The offered name is the document's name without .txt, then the picture's name and .png. The
    // answer ends in .SVG, so the format follows the extension the user gives, in capitals too,
    // and not the one offered.
    EXPECT_EQ(QString::fromStdString(document.folder.path()) + QStringLiteral("handout Raygor graph.png"), suggested);
    const std::string svg = document.folder.read("raygor.SVG");
    EXPECT_NE(std::string::npos, svg.find(">Raygor graph: handout.txt</text>"));
    EXPECT_EQ(QStringList(), MessageBox::recordedMessages());

    // The strip as a PNG.
    control<QTabWidget>("tcPictures")->setCurrentIndex(3);
    answer = QString::fromStdString(document.folder.path()) + QStringLiteral("grades.png");
    QTest::mouseClick(control<QPushButton>("btnSavePicture"), Qt::LeftButton);
    EXPECT_EQ(QString::fromStdString(document.folder.path()) + QStringLiteral("handout sentences in order.png"),
        suggested);
    // rfind with position 0 tries only the start of the string, so 0 means that the file begins
    // with the eight-byte PNG signature.
    EXPECT_EQ(0u, document.folder.read("grades.png").rfind("\x89PNG\r\n\x1a\n", 0));

    // Another extension: nothing is written, and the message says why.
    answer = QString::fromStdString(document.folder.path()) + QStringLiteral("grades.jpg");
    QTest::mouseClick(control<QPushButton>("btnSavePicture"), Qt::LeftButton);
    EXPECT_FALSE(document.folder.exists("grades.jpg"));
    // The whole list is compared, so this also shows that the PNG save before it left no message.
    EXPECT_EQ(QStringList({QStringLiteral("Cannot save ") + answer + QStringLiteral(": a picture is saved as .png or .svg")}),
        MessageBox::recordedMessages());
}

// The printer hook takes the place of the print dialog. It sends the output to a PDF file, and its
// true tells the window to go on printing.
TEST_F(PicturesWindowTest, PrintsABlankFryGraph)
{
    static QString pdf;
    pdf = QString::fromStdString(document.folder.path()) + QStringLiteral("blank.pdf");
    PicturesWindow::setAskPrinterHook([](QWidget*, QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    QTest::mouseClick(control<QPushButton>("btnPrintBlankFry"), Qt::LeftButton);
    EXPECT_EQ(QStringList(), MessageBox::recordedMessages());
    const std::string printed = document.folder.read("blank.pdf");
    EXPECT_EQ(0u, printed.rfind("%PDF", 0));
    // A PDF ends with this mark, so finding it shows that the file was written to its end and not
    // only begun.
    EXPECT_NE(std::string::npos, printed.find("%%EOF"));
}

// The window follows the document the main window shows, one window at a time.
class PicturesFollowTest : public vorlane::testing::MainWindowFixture {};

// The Readability page's "Pictures" link opens the window for the shown document; it follows
// the documents shown after it, its strip opens the main window's own sentence view, and a
// deleted document is named so in its title.
TEST_F(PicturesFollowTest, TheLinkOpensTheWindowThatFollowsTheShownDocument)
{
    // This text has 18 words, too few for a sample of 100, while the second document is long
    // enough for three. The two therefore give the graph table different row counts.
    app.write("docs/a-cat.txt", "The cat sat on the mat. The dog ran to the park. We had fun in the sun.");
    app.write("docs/b-long.txt", sampledDocument());
    rememberFolder(docs());
    const auto main = open();
    auto* link = windowControl<ui::LinkLabel>(*main, "hbPictures");
    // The files are listed, but nothing is selected yet, and the tooltip has to say why the link
    // is off.
    EXPECT_FALSE(link->isEnabled());
    EXPECT_TRUE(link->toolTip().contains(QStringLiteral("Select a document in the list first.")));
    vorlane::testing::clickListedFile(*main, QStringLiteral("a-cat.txt"));
    ASSERT_TRUE(link->isEnabled());
    EXPECT_EQ(QString(), link->toolTip());
    QTest::keyClick(link, Qt::Key_Return);
    auto* pictures = main->findChild<PicturesWindow*>();
    ASSERT_NE(nullptr, pictures);
    EXPECT_TRUE(pictures->isVisible());
    // It must not be modal, or the user could not pick another document in the main window while
    // it is open.
    EXPECT_FALSE(pictures->isModal());
    EXPECT_EQ(QStringLiteral("Pictures - a-cat.txt"), pictures->windowTitle());
    EXPECT_EQ(2, windowControl<QTableView>(*pictures, "tvFryGraph")->model()->rowCount()); // counted whole

    vorlane::testing::clickListedFile(*main, QStringLiteral("b-long.txt"));
    EXPECT_EQ(QStringLiteral("Pictures - b-long.txt"), pictures->windowTitle());
    EXPECT_EQ(4, windowControl<QTableView>(*pictures, "tvFryGraph")->model()->rowCount()); // three samples
    QTest::mouseClick(link, Qt::LeftButton);
    // Using the link again brings back the same window and does not add a second one.
    EXPECT_EQ(1, main->findChildren<PicturesWindow*>().size());

    // A strip cell: the main window's one sentence view, at the cell's sentence.
    windowControl<QTabWidget>(*pictures, "tcPictures")->setCurrentIndex(3);
    auto* strip = windowControl<SentenceStripView>(*pictures, "pbSentenceStrip");
    strip->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(strip, Qt::Key_Right);
    // Three presses from no choice reach cell 2, which is why sentences[2] is the one expected
    // below.
    QTest::keyClick(strip, Qt::Key_Return);
    const QList<SentenceView*> views = main->findChildren<SentenceView*>();
    ASSERT_EQ(1, views.size());
    SentenceView* view = views.front();
    EXPECT_EQ(main.get(), view->parentWidget());
    // The sentence view fills its text over time, so its selection can be read only when filling
    // has ended. The wait gives up after 10 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->isFilling(); }, 10000));
    EXPECT_FALSE(view->isModal());
    EXPECT_EQ(SentenceMode::Standard, view->mode());
    const DocumentAnalysis& shown = main->document();
    const StandardSentence& third = shown.standardModel->sentences[2];
    EXPECT_EQ(QString::fromStdString(shown.text.substr(third.start, third.length)),
        windowControl<QPlainTextEdit>(*view, "reText")->textCursor().selectedText());

    // The document deleted: the title says so, and its cells no longer open a view of it.
    std::filesystem::remove(docs() + "b-long.txt");
    // The deletion is noticed some time after the file is gone, so the test waits for the title
    // before it tries to open a sentence.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return pictures->windowTitle() == QStringLiteral("Pictures - b-long.txt (deleted)"); }, 10000));
    MessageBox::clearRecordedMessages();
    // Index 0 was a valid sentence while the file existed, so the refusal comes from the deletion
    // and not from the index.
    pictures->openSentence(0);
    EXPECT_EQ(QStringList({QStringLiteral("Please select a document with at least one sentence.")}),
        MessageBox::recordedMessages());
}

// An empty analysis gives no window but a null pointer and a message, so callers have to check the
// result. Without the fixture, the test switches the recording of messages on and off itself.
TEST(PicturesWindowOpening, NoneBeforeADocument)
{
    MessageBox::setTestMode(true);
    MessageBox::clearRecordedMessages();
    EXPECT_EQ(nullptr, openPicturesWindow(nullptr, DocumentAnalysis{}));
    EXPECT_EQ(QStringList({QStringLiteral("Please select a document to scan.")}), MessageBox::recordedMessages());
    MessageBox::setTestMode(false);
}

} // namespace
} // namespace vorlane::app
