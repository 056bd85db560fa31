#pragma once
// The "Print Vorlane" link: the statistics report of the current document, printed after the
// print dialog.

#include <string>

#include "analysis/standard/standard_text.h"

class QFont;
class QPrinter;
class QWidget;

namespace vorlane {
struct DocumentAnalysis;
}

namespace vorlane::app {

// Composes the report of `document` (its statistics and readability lines as the "Document"
// page shows them, its word lists, and its standard figures, when it has them, in the
// "Standard measures" block), asks for a printer, and prints it in `printerFont` titled
// "Vorlane: " and the document's file name. With empty word lists it shows "Please select a
// document to scan." instead. A click while a report is printing is ignored.
void printStatisticsReport(QWidget* owner, const DocumentAnalysis& document, const QFont& printerFont);

// The standard figures as the report's "Standard measures" block holds them: one "key: value"
// line each, separated by CR LF.
std::string standardCaption(const StandardFigures& figures);

// A seam for tests, so the print dialog can be answered without a user: it lets the user set
// up `printer` and returns true to print. nullptr restores the real dialog.
using AskForPrinterHook = bool (*)(QWidget* owner, QPrinter& printer);
void setAskForPrinterHook(AskForPrinterHook askForPrinter);

} // namespace vorlane::app
