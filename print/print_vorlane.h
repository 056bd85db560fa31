#pragma once
// The "Print Vorlane" link: the statistics report of the current document, printed after the
// print dialog.

#include <QString>

class QFont;
class QWidget;

namespace vorlane {
class Analysis;
}

namespace vorlane::print {

// Composes the report from the word lists of `analysis` and the two label captions, asks for a
// printer, and prints it in `printerFont` titled "Vorlane: " and the document's file name.
// With empty word lists it shows "Please select a document to scan." instead.
void hbPrintVorlaneClick(QWidget* owner, const Analysis& analysis, const QString& statisticsCaption,
                         const QString& readabilityCaption, const QFont& printerFont);

} // namespace vorlane::print
