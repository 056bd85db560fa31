#pragma once
// Prints a list of marked-up lines page by page: the title at the head of every page (larger
// on page 1), the lines at a fixed pitch, a page number at the foot.
//
// The mark-up: a line holding "|" is a marked line; the text before its first "|" is a prefix
// that is never printed, searched for "<b/>", "<i/>", "<u/>" (bold, italic, underline for this
// line only) and "<columns/>" (the content is three cells separated by tabs, drawn at three
// column positions) and "<picture/>" (the content is a picture's name, a tab and its height in
// per cent of its width: the picture is drawn as wide as the text, in as many line slots as
// its height takes, on the next page when it does not fit on this one, with the bold line
// (its heading) just before it; never taller than a page's lines, 50 per cent when the height
// is missing or not a number from 1 to 400). A line without "|" prints as it is.

#include <string>
#include <vector>

#include "print/print_canvas.h"

namespace vorlane::print {

// Layout of a job, in device units, from the report font and the printable area.
struct ReportLayout {
    int lineHeight = 1;   // L: height of "M" made even, times the spacing factor; at least 1
    int slotsPerPage = 0; // P: page height / L
    int margin = 0;       // M: width of "MMMMM"
    int columnGap = 0;    // G: (page width - 5 M) / 3
    int column1 = 0;      // X1 = M
    int column2 = 0;      // X2 = 2 M + G
    int column3 = 0;      // X3 = 3 M + 2 G
};

// The layout for the canvas's current font and page.
ReportLayout computeReportLayout(PrintCanvas& canvas, float lineSpacing);

// Prints `lines` on `canvas` titled `title`, reporting the page on `progress`. Every marked
// line of `lines` is rewritten in place to its content. Returns when the job is handed over,
// has been aborted (the canvas stops printing: nothing more is drawn and the job is not
// ended) or could not begin. A call made while another job runs returns at once, ignored.
void printReport(PrintCanvas& canvas, PrintProgressLabel& progress, const std::string& title,
    std::vector<std::string>& lines, bool pageNumbers, float lineSpacing);

// True while a printReport call is under way.
bool reportPrintingInProgress();

} // namespace vorlane::print
