// The report of a document with its pictures: the Fry graph and the histogram of the sentences'
// grades after every other block and before the word tables, drawn on the page by the
// pictures' routines (a real PDF through QPrinter, looked at as text and as pixels).

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPrinter>
#include <QProcess>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/document_analysis.h"
#include "app/main_window/print_vorlane.h"
#include "app/widgets/document_views.h"
#include "app/widgets/message_box.h"
#include "print/report_pictures.h"
#include "tests/support/scratch_folder.h"

namespace vorlane::app {
namespace {

using vorlane::testing::ScratchFolder;

QString s_reportFile;

bool printToFile(QWidget*, QPrinter& printer)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(s_reportFile);
    return true;
}

// 420 words in 42 sentences, every seventh a long hard one.
std::string handout()
{
    std::string text;
    for (int i = 0; i < 42; ++i) {
        text += i % 7 == 3 ? "Administrative reorganisation necessitates considerable international cooperation "
                             "between departments today. "
                           : "The dog ran to the park and sat in the warm sun. ";
    }
    return text + '\n';
}

std::string run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return program.toStdString() + " failed: " + process.readAllStandardError().toStdString();
    return process.readAllStandardOutput().toStdString();
}

// Pixels of a clear colour: the pictures' tints and bands; the report's text is black on white.
int colouredPixels(const QImage& page)
{
    int coloured = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x)
            coloured += QColor(page.pixel(x, y)).hsvSaturation() > 40 ? 1 : 0;
    }
    return coloured;
}

class ReportPicturesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MessageBox::setTestMode(true);
        MessageBox::clearRecordedMessages();
        DocumentAnalysisOptions options;
        options.wordLists = true;
        options.standardFigures = true;
        collectForDocumentViews(options);
        options.keptTextLimit = SIZE_MAX;
        analysis = analyzeDocument(folder.write("handout.txt", handout()), options);
        s_reportFile = QString::fromStdString(folder.path() + "report.pdf");
        setAskForPrinterHook(printToFile);
    }
    void TearDown() override
    {
        setAskForPrinterHook(nullptr);
        MessageBox::setTestMode(false);
    }

    ScratchFolder folder;
    DocumentAnalysis analysis;
};

TEST_F(ReportPicturesTest, ThePicturesFollowEveryOtherBlock)
{
    std::vector<print::ReportBlock> blocks = reportBlocks(analysis, std::nullopt);
    ASSERT_GE(blocks.size(), 2u);
    EXPECT_EQ("Pictures", blocks.back().heading);
    EXPECT_EQ(print::picturesBlock(true).lines, blocks.back().lines);
    // Past the standard model's size there are no sentences to draw: the Fry graph alone.
    analysis.standardModel.reset();
    blocks = reportBlocks(analysis, std::nullopt);
    EXPECT_EQ(print::picturesBlock(false).lines, blocks.back().lines);
}

TEST_F(ReportPicturesTest, ThePrintedReportDrawsThemBeforeTheWordTables)
{
    printStatisticsReport(nullptr, analysis, QFont(QStringLiteral("DejaVu Sans"), 10));
    EXPECT_EQ(QStringList(), MessageBox::recordedMessages());
    ASSERT_TRUE(folder.exists("report.pdf"));
    const std::string text = run(QStringLiteral("pdftotext"), {s_reportFile, QStringLiteral("-")});
    // The headings and the pictures' own titles, in this order.
    std::size_t at = 0;
    for (const char* part : {"Hardest sentences", "Pictures", "Fry graph: handout.txt",
             "Sentence grades: handout.txt", "Word Frequency A to Z"}) {
        const std::size_t found = text.find(part, at);
        ASSERT_NE(std::string::npos, found) << part << " after " << at << " in\n" << text;
        at = found;
    }

    // The pictures are drawn in their colours; with VORLANE_GRAB_DIR set, the pages are kept.
    const QString prefix = QString::fromStdString(folder.path() + "page");
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"), s_reportFile, prefix});
    int coloured = 0;
    const QString grabs = qEnvironmentVariable("VORLANE_GRAB_DIR");
    for (const QString& name : QDir(QString::fromStdString(folder.path())).entryList({QStringLiteral("page*.png")})) {
        const QImage page(QString::fromStdString(folder.path()) + name);
        coloured += colouredPixels(page);
        if (!grabs.isEmpty())
            page.save(grabs + QStringLiteral("/report-") + name);
    }
    if (!grabs.isEmpty())
        QFile::copy(s_reportFile, grabs + QStringLiteral("/report.pdf"));
    EXPECT_GT(coloured, 500); // none on a page of text alone
}

} // namespace
} // namespace vorlane::app
