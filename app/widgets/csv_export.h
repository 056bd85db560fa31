#pragma once
// "Export CSV..." of the tables and lists: the save dialog and the file written whole.

#include <QString>
#include <string>

class QWidget;

namespace vorlane::app {

// Who may read an exported file: its owner alone where it holds the document's own text.
enum class ExportReaders { Anyone, OwnerOnly };

// Asks for the file to export to (the dialog "SaveDialog1", CSV files, starting at
// `suggested`); empty when the user cancels.
QString askCsvExportPath(QWidget* owner, const QString& suggested);

// Writes `text` to `path` whole or not at all (an existing file is replaced only by a complete
// one); when it cannot, says so in a message box naming the file and the reason.
bool saveExportFile(QWidget* owner, const QString& path, const std::string& text, ExportReaders readers);

} // namespace vorlane::app
