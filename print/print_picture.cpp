#include "print_picture.h"

#include <QFont>
#include <QPrinter>
#include <QRectF>

#include "print/qt_print_canvas.h"

namespace vorlane::print {

QString printPicture(QPrinter& printer, const QString& title, const PagePainter& paint)
{
    // The picture sets its own fonts; the canvas's report font is not drawn with.
    QtPrintCanvas canvas(printer, QFont());
    canvas.beginDocument(title.toStdString());
    if (!canvas.printing())
        return canvas.errorText();
    paint(canvas.painter(), QRectF(0, 0, canvas.pageWidth(), canvas.pageHeight()));
    canvas.endDocument();
    return canvas.errorText();
}

} // namespace vorlane::print
