#pragma once
// The "Print Vorlane" link: the statistics report of the current document, printed after the
// print dialog.

#include <optional>
#include <string>
#include <vector>

#include "analysis/standard/verdict.h"
#include "print/report_composition.h"

class QFont;
class QPrinter;
class QWidget;

namespace vorlane {
struct DocumentAnalysis;
}

namespace vorlane::app {

// Composes the report of `document` (its statistics and readability lines as the "Document"
// page shows them, the blocks of reportBlocks(), its word lists), asks for a printer, and
// prints it in `printerFont` titled "Vorlane: " and the document's file name. With empty word
// lists it shows "Please select a document to scan." instead. A click while a report is
// printing is ignored.
void printStatisticsReport(QWidget* owner, const DocumentAnalysis& document, const QFont& printerFont,
    std::optional<GradeRange> target = std::nullopt);

// The report's blocks between the readability block and the word tables, in their order: the
// standard measures, the verdict (with `target` when set) and the hardest sentences, when the
// document has its standard figures (and model). What else a report holds (the marks' counts,
// the pictures: the Fry graph and the sentences' grades) is added at the end, in that order.
std::vector<print::ReportBlock> reportBlocks(const DocumentAnalysis& document, std::optional<GradeRange> target);

// A seam for tests, so the print dialog can be answered without a user: it lets the user set
// up `printer` and returns true to print. nullptr restores the real dialog.
using AskForPrinterHook = bool (*)(QWidget* owner, QPrinter& printer);
void setAskForPrinterHook(AskForPrinterHook askForPrinter);

} // namespace vorlane::app
