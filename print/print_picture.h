#pragma once
// Printing a picture on one page of a printer chosen in the print dialog, delivered as the
// report is (qt_print_canvas.h): a PDF file replaced only by the finished page, a queue handed
// the finished job.

#include <QString>
#include <functional>
#include <map>
#include <string>

class QPainter;
class QPrinter;
class QRectF;

namespace vorlane::print {

// Draws a picture into the rectangle it is given, in the printer's device units.
using PagePainter = std::function<void(QPainter& painter, const QRectF& page)>;
// The pictures a report draws, by the names of its picture lines (report_printer.h).
using ReportPictures = std::map<std::string, PagePainter, std::less<>>;

// Prints one page titled `title`, drawn by `paint` into the page's printable area. Returns ""
// when the job was delivered, otherwise why it failed, naming the file or printer.
QString printPicture(QPrinter& printer, const QString& title, const PagePainter& paint);

} // namespace vorlane::print
