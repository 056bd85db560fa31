// The report through the real printer: QPrinter writing PDF files, read back with pdftotext.

#include "app/main_window/print_vorlane.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPrinter>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "analysis/document_analysis.h"
#include "app/widgets/message_box.h"
#include "ui/link_label.h"
#include "print/print_progress.h"
#include "print/print_report.h"
#include "print/qt_print_canvas.h"
#include "print/report_printer.h"
#include "tests/app/modal_dialogs.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/window_control.h"

namespace vorlane::app {
namespace {

using vorlane::testing::windowControl;

using print::printReport;
using print::QtPrintCanvas;
using print::PrintProgressDialog;
using print::reportPrintingInProgress;

// What the prompt hooks saw and answer.
struct Prompts {
    // Path that chooseOutputFile gives the printer; a test that wants a failing path changes it
    // before it prints.
    static inline QString outputFile;
    // False plays a user who cancels the printer dialog.
    static inline bool confirm = true;
    // Counts refused requests too, so a test can tell a cancelled dialog from one that was never
    // opened.
    static inline int printerRequests = 0;
};

// Takes the place of the printer dialog: true lets the job go on with the printer set up to write
// a PDF, false cancels it. It takes all its answers from the static members of Prompts, which the
// fixture sets afresh for each test.
bool chooseOutputFile(QWidget*, QPrinter& printer)
{
    ++Prompts::printerRequests;
    if (!Prompts::confirm)
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Prompts::outputFile);
    return true;
}

// The page text of a PDF, pages separated by form feeds.
std::string pdfText(const std::string& file)
{
    // Needs pdftotext on the PATH. The -layout option keeps words that stand side by side on one
    // text line, which the column check relies on, and "-" sends the text to standard output.
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QString::fromStdString(file), QStringLiteral("-")});
    // A program that does not start, runs over 60 seconds or exits with an error gives a failure
    // text instead of the page text, so the caller's expectations fail and those that print the
    // text show the reason.
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
        return "pdftotext failed: " + pdftotext.readAllStandardError().toStdString();
    return pdftotext.readAllStandardOutput().toStdString();
}

// Counts hits that do not overlap, going on behind each one. The part must not be empty: the
// search would then find the same place again and never end.
std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + part.size()))
        ++count;
    return count;
}

// Cuts the text at its form feeds: "a\fb\f" gives "a", "b" and an empty last piece, which is then
// dropped.
std::vector<std::string> pagesOf(const std::string& text)
{
    std::vector<std::string> pages(1);
    for (char c : text) {
        if (c == '\f')
            pages.emplace_back();
        else
            pages.back() += c;
    }
    // The form feed that ends the last page leaves a blank piece behind it. Only that last piece
    // is dropped; a blank page further up stays and counts as a page.
    if (pages.back().find_first_not_of(" \n") == std::string::npos)
        pages.pop_back();
    return pages;
}

// Pads with zeros, 7 to "007", so that the words sort alphabetically in the order of their
// numbers. Takes 0 to 999 only: with four digits the unsigned 3 - size wraps round to a huge
// length.
std::string threeDigits(int n)
{
    std::string digits = std::to_string(n);
    return std::string(3 - digits.size(), '0') + digits;
}

// Finds the dialog of the running job through Qt's list of top-level windows, as no test holds a
// pointer to it. The dialog may be hidden, so the hooks also ask isVisible; nullptr means there is
// none.
PrintProgressDialog* progressDialog()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<PrintProgressDialog*>(window))
            return dialog;
    }
    return nullptr;
}

// Sets up a report of 150 words, a scratch folder to print into and prompts that answer by
// themselves. The hooks and the message box mode are global, so the constructor sets them for each
// test.
class PrintVorlaneTest : public ::testing::Test {
protected:
    PrintVorlaneTest()
    {
        // The file name is appended as it is, so scratch.path() has to end with a separator.
        Prompts::outputFile = QString::fromStdString(scratch.path() + "report.pdf");
        Prompts::confirm = true;
        Prompts::printerRequests = 0;
        MessageBox::setTestMode(true);
        MessageBox::clearRecordedMessages();
        setAskForPrinterHook(chooseOutputFile);
        // 150 words: tables of 50 rows, a report of three pages.
        for (int i = 1; i <= 150; ++i) {
            // Word i occurs 200 - i times: word001 has 199 and word150 has 50. The counts fall as
            // the numbers rise, so both tables list the words in the same order.
            analysis.wordCounts.atoZ.push_back({"word" + threeDigits(i), static_cast<std::uint64_t>(200 - i)});
            // Holds positions in atoZ, counted from 0, not the words themselves.
            analysis.wordCounts.byFrequency.push_back(static_cast<std::size_t>(i - 1));
        }
        // The space in the folder and the second dot in the name are there to be handled: the page
        // heading must show "essay.v2.txt", without the folder and uncut.
        analysis.path = "/home/ann/My essays/essay.v2.txt";
        // The report's statistics and readability lines come from the record.
        analysis.record = {5120, 1010, 51, 1402, 19.8, 5.07, 1.39, 15.1, 10.1, "High school"};
    }
    ~PrintVorlaneTest() override
    {
        // Both hooks outlive the fixture, so they are taken out here. This body runs before the
        // members are destroyed, so no hook is left that could reach a dead analysis.
        setAskForPrinterHook(nullptr);
        QtPrintCanvas::setSpoolEventHook(nullptr);
    }

    // Prints the fixture's analysis as the window would, without a parent. The job is over when
    // the call returns, so tests look at the file straight away.
    void click(const QFont& font = QFont(QStringLiteral("DejaVu Sans"), 10))
    {
        printStatisticsReport(nullptr, analysis, font);
    }

    testing::ScratchFolder scratch;
    DocumentAnalysis analysis;
};

TEST_F(PrintVorlaneTest, PrintsTheReportToAPdfFile)
{
    click();
    EXPECT_TRUE(MessageBox::recorded().isEmpty());
    ASSERT_TRUE(scratch.exists("report.pdf"));
    // A new report holds the document's words: private from the start.
    EXPECT_EQ(std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
              std::filesystem::status(scratch.path() + "report.pdf").permissions());

    const std::string text = pdfText(scratch.path() + "report.pdf");
    const std::vector<std::string> pages = pagesOf(text);
    ASSERT_GE(pages.size(), 2u) << text;
    // Counts page by page, so a heading printed twice on one page and left out on another cannot
    // even out.
    for (std::size_t page = 0; page < pages.size(); ++page) {
        EXPECT_EQ(1u, occurrences(pages[page], "Vorlane: essay.v2.txt")) << "page " << page + 1;
        EXPECT_EQ(1u, occurrences(pages[page], "Page " + std::to_string(page + 1))) << "page " << page + 1;
    }
    for (const char* heading : {"Statistics", "Vorlane Readability Rating", "Word Frequency A to Z",
                                "Chars: 5120", "Syllables per word: 1.39", "Readability: High school",
                                "Generated by Vorlane 3.3", "vorlane.example.org"})
        EXPECT_EQ(1u, occurrences(text, heading)) << heading;
    // The shorter text is also found inside "Word Frequency A to Z", which makes one hit from each
    // heading.
    EXPECT_EQ(2u, occurrences(text, "Word Frequency")); // the A-to-Z heading and its own
    // Every entry once in each table, in three columns: row 1 holds the 1st, 51st and 101st.
    for (int i = 1; i <= 150; ++i) {
        const std::string entry = "word" + threeDigits(i) + " - " + std::to_string(200 - i);
        EXPECT_EQ(2u, occurrences(text, entry)) << entry;
    }
    EXPECT_NE(std::string::npos, text.find("word001 - 199")) << text;
    // Looks at the first table that holds the word. With 50 rows to a column, its line must also
    // show word 51 with 200 - 51 = 149 and word 101 with 200 - 101 = 99.
    const std::size_t row = text.find("word001 - 199");
    const std::size_t rowEnd = text.find('\n', row);
    EXPECT_NE(std::string::npos, text.substr(row, rowEnd - row).find("word051 - 149"));
    EXPECT_NE(std::string::npos, text.substr(row, rowEnd - row).find("word101 - 99"));
    // No marks or tabs reach the paper.
    EXPECT_EQ(std::string::npos, text.find("<columns/>"));
    EXPECT_EQ(std::string::npos, text.find("<b/>"));
    EXPECT_EQ(std::string::npos, text.find('|'));
}

TEST_F(PrintVorlaneTest, AReplacedReportKeepsItsPermissions)
{
    namespace fs = std::filesystem;
    scratch.write("report.pdf", "the previous report");
    // Group read is the telling bit: a new report gets owner access only, so a file made anew in
    // place of the old one would lose it.
    const fs::perms shared = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(scratch.path() + "report.pdf", shared);
    click();
    EXPECT_TRUE(MessageBox::recorded().isEmpty());
    // Position 0 means that the file now starts as a PDF, so the old text really was replaced.
    EXPECT_EQ(0u, scratch.read("report.pdf").find("%PDF"));
    EXPECT_EQ(shared, fs::status(scratch.path() + "report.pdf").permissions());
}

TEST_F(PrintVorlaneTest, AFileNameIsShownAsPlainText)
{
    // A real message box this time: a name that looks like mark-up must show as it is.
    MessageBox::setTestMode(false);
    // The slash in "</b>" splits the name into folders that do not exist, so the report cannot be
    // written and the warning with the path appears.
    Prompts::outputFile = QString::fromStdString(scratch.path() + "<b>missing</b>/report.pdf");
    QString shown;
    // Starts as a value the test does not accept, so the check at the end fails if no message box
    // was seen.
    Qt::TextFormat format = Qt::AutoText;
    // A real box blocks inside click() until it is closed, so the second function reads it while
    // it is open.
    const int boxes = testing::runAnsweringModals([&] { click(); },
                                                  [&](QWidget* modal) {
                                                      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                                                          shown = box->text();
                                                          format = box->textFormat();
                                                      }
                                                  });
    MessageBox::setTestMode(true);
    EXPECT_EQ(1, boxes);
    EXPECT_TRUE(shown.contains(QStringLiteral("<b>missing</b>/report.pdf"))) << shown.toStdString();
    EXPECT_EQ(Qt::PlainText, format);
}

// After the readability block, in this order: the standard measures with their captions, the
// verdict with the target, the hardest sentences; then the word tables.
TEST_F(PrintVorlaneTest, TheStandardMeasuresTheVerdictAndTheHardestSentencesArePrinted)
{
    // Three sentences of six words, each word of one syllable. That gives 18 words and a Reading
    // Ease of 206.835 - 1.015 * 6 - 84.6 * 1 = 116.145, printed as 116.15.
    analysis.text = "The cat sat on the mat. The dog ran to the park. We had fun in the sun.\r\n";
    analysis.standardModel = std::make_shared<StandardText>(standardText(analysis.text, ParagraphRule::Automatic));
    analysis.standard = analysis.standardModel->figures;
    const QFont font(QStringLiteral("DejaVu Sans"), 10);
    // Called directly because click() passes no target grades.
    printStatisticsReport(nullptr, analysis, font, GradeRange{5, 6});
    // With VORLANE_GRAB_DIR set, the report is kept there to look at.
    if (const QString keep = qEnvironmentVariable("VORLANE_GRAB_DIR"); !keep.isEmpty()) {
        // QFile::copy does not overwrite, so the folder must not hold a report.pdf from an earlier
        // run.
        EXPECT_TRUE(QFile::copy(QString::fromStdString(scratch.path() + "report.pdf"), QDir(keep).filePath("report.pdf")));
    }
    const std::string text = pdfText(scratch.path() + "report.pdf");
    std::size_t at = 0;
    for (const char* next : {"Statistics", "Vorlane Readability Rating", "Standard measures", "Words: 18",
             "Reading Ease: 116.15", "Consensus grade: -1.45", "Verdict",
             "Grade below 1: beginning readers, ages 5-6", "grade formulas give below 1 to 3.1.", // "fi" may be one ligature
             "Target grade 5 to 6: about 6 grades below your target of 5 to 6; 0 of 3 sentences are", "above grade 6.",
             "Read with every line as a paragraph, as the text's shape tells.", "Hardest sentences",
             "Grade below 1: The cat sat on the mat.", "Word Frequency A to Z"}) {
        // Each search starts at the previous hit, so a text that is printed too early is not
        // found. Long sentences are listed in pieces, as a line break may fall between them.
        const std::size_t found = text.find(next, at);
        ASSERT_NE(std::string::npos, found) << next << " after offset " << at << " in\n" << text;
        at = found;
    }
    EXPECT_EQ(std::string::npos, text.find("reading_ease")) << "keys are not printed";
    EXPECT_EQ(std::string::npos, text.find("Flesch-Kincaid Readability Rating"));
}

TEST_F(PrintVorlaneTest, EmptyWordListsAskForADocumentFirst)
{
    // Round 0 has nothing at all, round 1 only the A-to-Z text and round 2 only the frequency
    // text; each must give the same message.
    for (int which = 0; which < 3; ++which) {
        MessageBox::clearRecordedMessages();
        DocumentAnalysis empty;
        // The texts alone are no word list.
        if (which == 1)
            empty.wordsAtoZ = "a - 2\r\n";
        if (which == 2)
            empty.wordsByFrequency = "a - 2\r\n";
        printStatisticsReport(nullptr, empty, QFont());
        ASSERT_EQ(1, MessageBox::recorded().size());
        EXPECT_EQ(QMessageBox::Information, MessageBox::recorded()[0].icon);
        EXPECT_EQ(QStringLiteral("Please select a document to scan."), MessageBox::recorded()[0].text);
    }
    // Still zero after three rounds: the word list is checked before a printer is asked for.
    EXPECT_EQ(0, Prompts::printerRequests);
    EXPECT_FALSE(scratch.exists("report.pdf"));
}

TEST_F(PrintVorlaneTest, CancelledPrintDialogPrintsNothing)
{
    Prompts::confirm = false;
    click();
    EXPECT_EQ(1, Prompts::printerRequests);
    EXPECT_TRUE(MessageBox::recorded().isEmpty());
    EXPECT_FALSE(scratch.exists("report.pdf"));
}

TEST_F(PrintVorlaneTest, AFileThatCannotBeWrittenIsReported)
{
    Prompts::outputFile = QString::fromStdString(scratch.path() + "missing folder/report.pdf");
    click();
    ASSERT_EQ(1, MessageBox::recorded().size());
    EXPECT_EQ(QMessageBox::Warning, MessageBox::recorded()[0].icon);
    // Only the start is compared, because the reason after the colon depends on the system.
    EXPECT_TRUE(MessageBox::recorded()[0].text.startsWith(QStringLiteral("Cannot write \"%1\": ").arg(Prompts::outputFile)))
        << MessageBox::recorded()[0].text.toStdString();
    // A failed job must not stay marked as running, since clicks are ignored while a job runs.
    EXPECT_FALSE(reportPrintingInProgress());
}

TEST_F(PrintVorlaneTest, AMissingPrinterFontFallsBack)
{
    click(QFont(QStringLiteral("No Such Font Vorlane"), 12, QFont::Normal, true));
    EXPECT_TRUE(MessageBox::recorded().isEmpty());
    const std::string text = pdfText(scratch.path() + "report.pdf");
    EXPECT_NE(std::string::npos, text.find("Vorlane: essay.v2.txt")) << text;
    // The last word of the list, so the report was also printed to its end in the substitute font.
    EXPECT_NE(std::string::npos, text.find("word150 - 50")) << text;
}

// Runs inside the job's event processing: a click on the link meanwhile, then Cancel on page 3.
struct ClickDuringJob {
    // The hook is a static function and cannot see the fixture, so the test leaves its analysis
    // here.
    static inline const DocumentAnalysis* analysis = nullptr;
    static inline std::vector<std::string> labels;
    static void hook(int page)
    {
        // The label is noted before the hook acts, so page 3 is in the list although the job is
        // cancelled there.
        if (PrintProgressDialog* dialog = progressDialog(); dialog != nullptr && dialog->isVisible())
            labels.push_back(dialog->progressText().toStdString());
        // Starts a second report from within the first. If it were not ignored, it would ask for a
        // printer and raise printerRequests to 2.
        if (page == 2)
            printStatisticsReport(nullptr, *analysis, QFont());
        if (page == 3)
            QTest::mouseClick(windowControl<ui::LinkLabel>(*progressDialog(), "hbPrintCancel"), Qt::LeftButton);
    }
};

TEST_F(PrintVorlaneTest, AClickWhileAJobSpoolsIsIgnoredAndCancelDiscardsTheJob)
{
    scratch.write("report.pdf", "the previous report");
    ClickDuringJob::analysis = &analysis;
    ClickDuringJob::labels.clear();
    QtPrintCanvas::setSpoolEventHook(ClickDuringJob::hook);
    click();

    EXPECT_EQ(1, Prompts::printerRequests); // the second click asked for no printer
    EXPECT_TRUE(MessageBox::recorded().isEmpty());
    // From page 2 on the label carries a plus sign. Three entries also show that no page followed
    // the cancel.
    const std::vector<std::string> labels = {"Printing page 1...", "Printing page 2+...", "Printing page 3+..."};
    EXPECT_EQ(labels, ClickDuringJob::labels);
    // The cancelled job left the chosen file as it was, and no temporary file behind.
    EXPECT_EQ("the previous report", scratch.read("report.pdf"));
    // Counts whatever is in the folder: 1 is the old report alone, and a leftover temporary file
    // would make it 2.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(scratch.path()))
        ++files;
    EXPECT_EQ(1u, files);
    EXPECT_EQ(nullptr, progressDialog());
}

// 100,000 rows make hundreds of pages; the dialog follows every page and Cancel stops the job.
struct CancelLongJob {
    // The number of the latest page, not a count; 50 at the end means that no page came after the
    // cancel.
    static inline int pagesSeen = 0;
    static inline int labelMismatches = 0;
    static void hook(int page)
    {
        PrintProgressDialog* dialog = progressDialog();
        // Without a visible dialog the page is not noted, so a dialog that vanished early shows up
        // as a page number that is too low.
        if (dialog == nullptr || !dialog->isVisible())
            return;
        pagesSeen = page;
        const QString expected = page == 1 ? QStringLiteral("Printing page 1...") : QStringLiteral("Printing page %1+...").arg(page);
        if (dialog->progressText() != expected)
            ++labelMismatches;
        // The release of Escape alone has to be enough to cancel.
        if (page == 50)
            QTest::keyRelease(dialog, Qt::Key_Escape);
    }
};

TEST_F(PrintVorlaneTest, AHugeReportCanBeCancelledAtAnyPage)
{
    std::vector<std::string> lines;
    lines.reserve(100'000);
    // Each line is one row of three cells: the column mark up to the bar, then the cells separated
    // by tabs.
    for (int i = 0; i < 100'000; ++i)
        lines.push_back("<columns/>|row" + std::to_string(i) + " - 2\tsecond - 2\tthird - 2");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Prompts::outputFile);
    QtPrintCanvas::setSpoolEventHook(CancelLongJob::hook);

    const auto start = std::chrono::steady_clock::now();
    // Goes straight to printReport, past the printer prompt and the analysis, to supply its own
    // lines. They are changed while they are drawn, which the checks below make use of.
    const QString problem = printReport(printer, QStringLiteral("Vorlane: huge.txt"), lines, true, 1.0f,
                                        QFont(QStringLiteral("DejaVu Sans"), 10));
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // Cancelling is no error: the returned problem stays empty, and no file is left.
    EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    EXPECT_EQ(50, CancelLongJob::pagesSeen);
    EXPECT_EQ(0, CancelLongJob::labelMismatches);
    EXPECT_FALSE(scratch.exists("report.pdf"));
    EXPECT_EQ("row0 - 2\tsecond - 2\tthird - 2", lines[0]); // drawn lines lose their mark-up
    EXPECT_EQ('<', lines.back()[0]);                         // lines never reached stay as they were
    // The time is only recorded with the test results; a slow run does not fail.
    RecordProperty("seconds_to_cancel_at_page_50", std::to_string(seconds));
}

} // namespace
} // namespace vorlane::app
