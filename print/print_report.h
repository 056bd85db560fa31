#pragma once
// Printing a marked-up report on a printer chosen in the print dialog, with the progress
// dialog and its Cancel link.

#include <QString>
#include <string>
#include <vector>

#include "print/print_picture.h"

class QFont;
class QPrinter;

namespace vorlane::print {

// Prints `lines` (UTF-8, mark-up as in report_printer.h; marked lines are rewritten in place)
// on `printer`, titled `title`, in a copy of `font`, its picture lines drawn by `pictures`.
// Pending events are processed between pages so the progress dialog repaints and Cancel works.
// Returns "" when the job was delivered or cancelled, otherwise why it failed, naming the file
// or printer. A call while another report prints is ignored and returns "".
QString printReport(QPrinter& printer, const QString& title, std::vector<std::string>& lines, bool pageNumbers,
    float lineSpacing, const QFont& font, ReportPictures pictures = {});

// Cancels the report printing in progress as its Cancel link does and hides its dialog; the
// printReport call returns at its next step. Does nothing while no report prints.
void cancelReportPrinting();

} // namespace vorlane::print
