#pragma once
// What the report printer needs of a printer, in the printer's device units: a job of pages,
// a canvas font derived from the report font, drawing and measuring text, and letting the
// user interface run while the job spools. The report printer is written against this
// interface alone; QtPrintCanvas realises it on QPrinter, the tests with a recording fake.

#include <string>
#include <string_view>

namespace vorlane::print {

enum class FontStyle { Bold, Italic, Underline };

class PrintCanvas {
public:
    virtual ~PrintCanvas() = default;

    // Starts a job named `title` and opens page 1. On failure printing() stays false.
    virtual void beginDocument(const std::string& title) = 0;
    // True from a successful beginDocument until endDocument or abort.
    virtual bool printing() const = 0;
    // The page being drawn, counted from 1.
    virtual int pageNumber() const = 0;
    // The printable area.
    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;

    // The canvas font becomes a copy of the report font.
    virtual void useReportFont() = 0;
    // The report font's size in points.
    virtual double reportFontSize() const = 0;
    virtual void setFontSize(double points) = 0;
    virtual void addFontStyle(FontStyle style) = 0;

    // Draws UTF-8 `text` in the canvas font with its top-left corner at (x, y).
    virtual void textOut(int x, int y, std::string_view text) = 0;
    virtual int textWidth(std::string_view text) = 0;
    virtual int textHeight(std::string_view text) = 0;
    // Draws the picture called `name` (report_pictures.h) into the rectangle at (x, y), `width`
    // by `height`; a name the canvas does not know leaves the rectangle blank.
    virtual void drawPicture(std::string_view name, int x, int y, int width, int height) = 0;

    // Finishes the current page and opens the next one.
    virtual void newPage() = 0;
    // Finishes the last page and hands the job over.
    virtual void endDocument() = 0;
    // Discards the job in progress; printing() becomes false. Does nothing without a job.
    virtual void abort() = 0;
    // Runs pending user-interface events, so a progress dialog repaints and its Cancel works.
    virtual void processEvents() = 0;
};

// Where the report printer says which page it is on.
class PrintProgressLabel {
public:
    virtual ~PrintProgressLabel() = default;
    virtual void setProgressText(const std::string& text) = 0;
};

} // namespace vorlane::print
