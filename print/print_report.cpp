#include "print_report.h"

#include "print/print_progress.h"
#include "print/qt_print_canvas.h"
#include "print/report_printer.h"

namespace vorlane::print {

namespace {

// The progress dialog of the report printing now, so that closing the program can cancel it.
PrintProgressDialog* s_activeProgress = nullptr;

class ActiveProgress {
public:
    explicit ActiveProgress(PrintProgressDialog& progress) { s_activeProgress = &progress; }
    ~ActiveProgress() { s_activeProgress = nullptr; }
    ActiveProgress(const ActiveProgress&) = delete;
    ActiveProgress& operator=(const ActiveProgress&) = delete;
};

} // namespace

QString printReport(QPrinter& printer, const QString& title, std::vector<std::string>& lines, bool pageNumbers,
    float lineSpacing, const QFont& font, ReportPictures pictures)
{
    if (reportPrintingInProgress())
        return {};
    QtPrintCanvas canvas(printer, font);
    canvas.setPictures(std::move(pictures));
    PrintProgressDialog progress(canvas);
    const ActiveProgress active(progress);
    progress.showCentredOnScreen();
    printReport(canvas, progress, title.toStdString(), lines, pageNumbers, lineSpacing);
    progress.hide();
    return canvas.errorText();
}

void cancelReportPrinting()
{
    if (s_activeProgress == nullptr)
        return;
    s_activeProgress->onCancelClicked();
    // Cancel leaves a dialog whose job had already ended; closing the program takes it away too.
    s_activeProgress->hide();
}

} // namespace vorlane::print
