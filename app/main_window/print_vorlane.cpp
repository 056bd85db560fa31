#include "print_vorlane.h"

#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

#include "analysis/display_text.h"
#include "analysis/document_analysis.h"
#include "analysis/standard/standard_output.h"
#include "analysis/statistics_text.h"
#include "app/widgets/message_box.h"
#include "app/widgets/user_number_format.h"
#include "print/print_report.h"
#include "print/report_composition.h"
#include "print/report_printer.h"
#include "print/site_address.h"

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

std::string standardCaption(const StandardFigures& figures)
{
    std::string caption;
    for (const auto& [key, value] : standardFigureLines(figures))
        caption.append(caption.empty() ? "" : "\r\n").append(key).append(": ").append(value);
    return caption;
}

void printStatisticsReport(QWidget* owner, const DocumentAnalysis& document, const QFont& printerFont)
{
    // Events run while a report spools, so the link can be clicked again meanwhile.
    if (print::reportPrintingInProgress())
        return;
    if (document.wordCounts.empty()) {
        MessageBox::information(owner, QStringLiteral("Please select a document to scan."));
        return;
    }
    std::vector<std::string> lines
        = print::composeReportLines(displayUtf8(statisticsLabelText(document.record, userNumberFormat())),
            displayUtf8(readabilityLabelText(document.record)), document.wordCounts, print::SiteAddress,
            document.standard ? standardCaption(*document.standard) : std::string());

    QPrinter printer(QPrinter::HighResolution);
    if (!askForPrinter(owner, printer))
        return;
    const QString title = QString::fromStdString(displayUtf8(print::reportTitle(document.path)));
    // The window may be closed while the job spools; closing cancels the job, and a program
    // that is ending has no one to tell.
    const QPointer<QWidget> window(owner);
    const QString problem = print::printReport(printer, title, lines, true, 1.0f, printerFont);
    const bool windowClosed = owner != nullptr && (window.isNull() || !window->isVisible());
    if (!problem.isEmpty() && !windowClosed)
        MessageBox::warning(window.data(), problem);
}

} // namespace vorlane::app
