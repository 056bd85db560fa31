#pragma once
// The "Print Vorlane" link: the statistics report of the current document, printed after the
// print dialog.

#include <QString>

class QFont;
class QPrinter;
class QWidget;

namespace vorlane {
class Analysis;
}

namespace vorlane::print {

// Composes the report from the word lists of `analysis` and the two label captions, asks for a
// printer, and prints it in `printerFont` titled "Vorlane: " and the document's file name.
// With empty word lists it shows "Please select a document to scan." instead. A click while a
// report is printing is ignored.
void hbPrintVorlaneClick(QWidget* owner, const Analysis& analysis, const QString& statisticsCaption,
                         const QString& readabilityCaption, const QFont& printerFont);

// Seams for tests, so the prompts of hbPrintVorlaneClick can be answered without a user.
// nullptr restores the real dialogs.
enum class MessageKind { Information, Warning };
using ShowMessageHook = void (*)(QWidget* owner, MessageKind kind, const QString& text);
// Lets the user set up `printer`; true to print.
using AskForPrinterHook = bool (*)(QWidget* owner, QPrinter& printer);
void setPrintPromptHooks(ShowMessageHook showMessage, AskForPrinterHook askForPrinter);

} // namespace vorlane::print
