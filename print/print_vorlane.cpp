/*
 * Takes a print click from the analysis to the printer: it composes the report lines, lets the
 * user choose a printer, prints, and shows a warning if a problem text comes back. A job already
 * running, an empty word list or a declined print dialog ends the click before anything is
 * printed. Both prompts go through file-wide hook pointers; while these are null, the real dialogs
 * appear.
 */
#include "print_vorlane.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

#include "analysis/analysis.h"
#include "analysis/display_text.h"
#include "print/print_report.h"
#include "print/report_composition.h"
#include "print/report_printer.h"
#include "print/site_address.h"

namespace vorlane::print {

namespace {

ShowMessageHook s_showMessage = nullptr;
AskForPrinterHook s_askForPrinter = nullptr;

void showMessage(QWidget* owner, MessageKind kind, const QString& text)
{
    if (s_showMessage != nullptr)
        return s_showMessage(owner, kind, text);
    const QString caption = QCoreApplication::applicationName();
    if (kind == MessageKind::Information)
        QMessageBox::information(owner, caption, text, QMessageBox::Ok);
    else
        QMessageBox::warning(owner, caption, text, QMessageBox::Ok);
}

bool askForPrinter(QWidget* owner, QPrinter& printer)
{
    if (s_askForPrinter != nullptr)
        return s_askForPrinter(owner, printer);
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}

QString fromDocumentBytes(std::string_view bytes)
{
    return QString::fromStdString(displayUtf8(bytes));
}

} // namespace

// Both hooks are set together, so a caller that replaces one passes nullptr for the other to keep
// its real dialog.
void setPrintPromptHooks(ShowMessageHook showMessageHook, AskForPrinterHook askForPrinterHook)
{
    s_showMessage = showMessageHook;
    s_askForPrinter = askForPrinterHook;
}

void hbPrintVorlaneClick(QWidget* owner, const Analysis& analysis, const QString& statisticsCaption,
                         const QString& readabilityCaption, const QFont& printerFont)
{
    // Events run while a report spools, so the link can be clicked again meanwhile.
    if (reportPrintingInProgress())
        return;
    if (analysis.WordCounts.empty()) {
        showMessage(owner, MessageKind::Information, QStringLiteral("Please select a document to scan."));
        return;
    }
    // Composed before the print dialog runs its event loop, so the text is that of the moment of
    // the click.
    std::vector<std::string> lines =
        ComposeReportLines(statisticsCaption.toStdString(), readabilityCaption.toStdString(),
                           analysis.WordCounts, SiteAddress);

    QPrinter printer(QPrinter::HighResolution);
    if (!askForPrinter(owner, printer))
        return;
    const QString title = fromDocumentBytes(ReportTitle(analysis.CurrentFile));
    // The window may be closed while the job spools.
    const QPointer<QWidget> window(owner);
    // Printing strips the mark-up from these lines in place, so they serve for one job only.
    const QString problem = PrintReport(printer, title, lines, true, 1.0f, printerFont);
    // If the window was closed meanwhile, the pointer is null and the warning opens without a
    // parent.
    if (!problem.isEmpty())
        showMessage(window.data(), MessageKind::Warning, problem);
}

} // namespace vorlane::print
