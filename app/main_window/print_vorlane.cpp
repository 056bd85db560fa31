/*
 * Turns an analysed document into a printed report: it composes the lines, lets the user choose a
 * printer, then spools the job and shows what went wrong, if the window is still there to show it.
 * reportBlocks() supplies the part between the readability lines and the word tables. The only
 * state kept between calls is the hook that can stand in for the print dialog.
 */
#include "print_vorlane.h"

#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

#include "analysis/display_text.h"
#include "analysis/document_analysis.h"
#include "analysis/statistics_text.h"
#include "app/marks_view/marks_report.h"
#include "app/platform/byte_strings.h"
#include "app/widgets/message_box.h"
#include "app/widgets/user_number_format.h"
#include "print/print_report.h"
#include "print/report_blocks.h"
#include "print/report_composition.h"
#include "print/report_pictures.h"
#include "print/report_printer.h"
#include "print/site_address.h"
#include "report_pictures_painting.h"

namespace vorlane::app {

namespace {

AskForPrinterHook s_askForPrinter = nullptr;

bool askForPrinter(QWidget* owner, QPrinter& printer)
{
    if (s_askForPrinter != nullptr)
        return s_askForPrinter(owner, printer);
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

void setAskForPrinterHook(AskForPrinterHook askForPrinter)
{
    s_askForPrinter = askForPrinter;
}

std::vector<print::ReportBlock> reportBlocks(const DocumentAnalysis& document, std::optional<GradeRange> target)
{
    std::vector<print::ReportBlock> blocks;
    // Without the standard figures there is no block at all, not even the pictures; the lines
    // below dereference them.
    if (!document.standard)
        return blocks;
    // Stays empty without a model, and the verdict and hardest sentences are then composed from no
    // sentences. It is a view into the document's model and owns nothing.
    std::span<const StandardSentence> sentences;
    if (document.standardModel)
        sentences = document.standardModel->sentences;
    blocks.push_back(print::standardMeasuresBlock(*document.standard));
    blocks.push_back(print::verdictBlock(*document.standard, target, sentences, document.options.paragraphRule));
    if (std::optional<print::ReportBlock> hardest = print::hardestSentencesBlock(document.text, sentences))
        blocks.push_back(std::move(*hardest));
    if (std::optional<print::ReportBlock> marks = marksReportBlock(document, target))
        blocks.push_back(std::move(*marks));
    // The pictures come last, after the marks' counts, before the word tables.
    blocks.push_back(print::picturesBlock(reportDrawsSentences(document)));
    return blocks;
}

void printStatisticsReport(
    QWidget* owner, const DocumentAnalysis& document, const QFont& printerFont, std::optional<GradeRange> target)
{
    // Events run while a report spools, so the link can be clicked again meanwhile.
    if (print::reportPrintingInProgress())
        return;
    // Tested before anything is composed, so no print dialog opens for a document without words.
    if (document.wordCounts.empty()) {
        MessageBox::information(owner, QStringLiteral("Please select a document to scan."));
        return;
    }
    std::vector<std::string> lines
        = print::composeReportLines(displayUtf8(statisticsLabelText(document.record, userNumberFormat())),
            displayUtf8(readabilityLabelText(document.record)), document.wordCounts, print::SiteAddress,
            reportBlocks(document, target));

    QPrinter printer(QPrinter::HighResolution);
    if (!askForPrinter(owner, printer))
        return;
    const QString title = displayString(print::reportTitle(document.path));
    // The window may be closed while the job spools; closing cancels the job, and a program
    // that is ending has no one to tell.
    const QPointer<QWidget> window(owner);
    const QString problem
        = print::printReport(printer, title, lines, true, 1.0f, printerFont, reportPicturesOf(document, printerFont));
    // Without an owner the window never counts as closed, and a problem is shown without a parent.
    // With one, a destroyed window and a hidden one both count; isNull() is asked first because a
    // destroyed window leaves a null pointer.
    const bool windowClosed = owner != nullptr && (window.isNull() || !window->isVisible());
    if (!problem.isEmpty() && !windowClosed)
        MessageBox::warning(window.data(), problem);
}

} // namespace vorlane::app
