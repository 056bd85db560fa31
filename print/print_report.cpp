#include "print_report.h"

#include "print/print_progress.h"
#include "print/qt_print_canvas.h"
#include "print/report_printer.h"

namespace vorlane::print {

QString PrintReport(QPrinter& printer, const QString& title, std::vector<std::string>& lines, bool pageNumbers,
                    float lineSpacing, const QFont& font)
{
    if (reportPrintingInProgress())
        return {};
    QtPrintCanvas canvas(printer, font);
    TPrintProgress progress(canvas);
    progress.showCentredOnScreen();
    PrintReport(canvas, progress, title.toStdString(), lines, pageNumbers, lineSpacing);
    progress.hide();
    return canvas.errorText();
}

} // namespace vorlane::print
