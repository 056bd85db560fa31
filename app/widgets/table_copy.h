#pragma once
// Copying a table's selected rows as tab-separated text: a header line, then one line per
// selected row in the order shown. Ctrl+C in the table does the same as its Copy button.
// Cells come from PlainTextRole where the model gives it (figures with no group separators and a
// "." decimal point, which any spreadsheet reads), else from what is shown.

#include <QString>

class QTableView;

namespace vorlane::app {

// The role of a cell's text as copied and exported.
inline constexpr int PlainTextRole = Qt::UserRole + 16;

// A cell as one field of tab-separated text: tabs and line breaks (U+2028 too) become spaces.
QString tabField(QString text);

// The header and the selected rows of `view`, each line ended by "\n".
QString selectedRowsText(const QTableView& view);

// Makes Ctrl+C (the platform's Copy key) in `view` put selectedRowsText on the clipboard.
void copySelectedRowsOnCopyKey(QTableView* view);

} // namespace vorlane::app
