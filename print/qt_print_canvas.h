#pragma once
// The report printer's canvas on a QPrinter chosen in the print dialog: a CUPS queue or a
// PDF file.
//
// Qt's printing on Linux cannot abort a job: QPrinter::abort() returns false for its PDF and
// CUPS engines, and QPainter::end() finishes the file and hands it to CUPS whatever was drawn.
// So the job is drawn into a private temporary PDF and delivered only when it is complete:
// renamed over the chosen file (which a cancelled or failed job leaves as it was) or submitted
// to the queue. Aborting closes the private file and deletes it.

#include <QFont>
#include <QPainter>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "print/print_canvas.h"
#include "print/print_picture.h"

class QPrinter;
class QTemporaryFile;

namespace vorlane::print {

class QtPrintCanvas : public PrintCanvas {
public:
    // `reportFont` is copied; a font sized in pixels is converted to its size in points.
    QtPrintCanvas(QPrinter& printer, const QFont& reportFont);
    ~QtPrintCanvas() override; // discards a job still in progress
    QtPrintCanvas(const QtPrintCanvas&) = delete;
    QtPrintCanvas& operator=(const QtPrintCanvas&) = delete;

    void beginDocument(const std::string& title) override;
    bool printing() const override { return m_printing; }
    int pageNumber() const override { return m_page; }
    int pageWidth() const override;
    int pageHeight() const override;
    void useReportFont() override;
    double reportFontSize() const override { return m_reportFont.pointSizeF(); }
    void setFontSize(double points) override;
    void addFontStyle(FontStyle style) override;
    void textOut(int x, int y, std::string_view text) override;
    int textWidth(std::string_view text) override;
    int textHeight(std::string_view text) override;
    // Draws the picture with its routine from setPictures().
    void drawPicture(std::string_view name, int x, int y, int width, int height) override;
    void newPage() override;
    void endDocument() override;
    void abort() override;
    void processEvents() override;

    // Why the job could not start or be delivered; empty after a delivered or cancelled job.
    const QString& errorText() const { return m_error; }
    // The painter of the page being drawn, for a picture drawn in the printer's device units.
    QPainter& painter() { return m_painter; }
    // The routines that draw the report's pictures, by the names its picture lines give.
    void setPictures(ReportPictures pictures) { m_pictures = std::move(pictures); }

    // A seam for tests: called with the page number each time pending events are processed.
    using SpoolEventHook = void (*)(int pageNumber);
    static void setSpoolEventHook(SpoolEventHook hook);

private:
    bool openPrivateOutput();
    void closePainter();
    void deliver();
    QFontMetrics fontMetrics() const;
    void applyFont();

    QPrinter& m_printer;
    QPainter m_painter;
    QFont m_reportFont;
    QFont m_font;
    std::unique_ptr<QTemporaryFile> m_output;
    QString m_chosenFile; // the PDF file chosen in the dialog; empty for a queue
    bool m_printing = false;
    int m_page = 0;
    QString m_error;
    ReportPictures m_pictures;
};

} // namespace vorlane::print
