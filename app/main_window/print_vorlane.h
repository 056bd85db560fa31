#pragma once
// The "Print Vorlane" link: the statistics report of the current document, printed after the
// print dialog.

#include <QString>
#include <optional>

#include "analysis/standard/standard_text.h"

class QFont;
class QPrinter;
class QWidget;

namespace vorlane {
struct DocumentAnalysis;
}

namespace vorlane::app {

// Composes the report from the word lists of `document` and the two label captions, asks for a
// printer, and prints it in `printerFont` titled "Vorlane: " and the document's file name.
// With empty word lists it shows "Please select a document to scan." instead. A click while a
// report is printing is ignored. `standard`, when given, adds the "Standard measures" block.
void printStatisticsReport(QWidget* owner, const DocumentAnalysis& document, const QString& statisticsCaption,
    const QString& readabilityCaption, const QFont& printerFont,
    const std::optional<StandardFigures>& standard = std::nullopt);

// The standard figures as the report's "Standard measures" block holds them: one "key: value"
// line each, separated by CR LF.
std::string standardCaption(const StandardFigures& figures);

// A seam for tests, so the print dialog can be answered without a user: it lets the user set
// up `printer` and returns true to print. nullptr restores the real dialog.
using AskForPrinterHook = bool (*)(QWidget* owner, QPrinter& printer);
void setAskForPrinterHook(AskForPrinterHook askForPrinter);

} // namespace vorlane::app
