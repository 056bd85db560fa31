#pragma once
// Copying a table's rows as tab-separated text: a header line, then one line per row in the
// order shown. Every table and list of the windows copies this way; Ctrl+C in a table does the
// same as its Copy button.
// Cells come from PlainTextRole where the model gives it (figures with no group separators and a
// "." decimal point, which any spreadsheet reads), else from what is shown.

#include <QList>
#include <QString>

class QAbstractItemModel;
class QTableView;

namespace vorlane::app {

// The role of a cell's text as copied and exported.
inline constexpr int PlainTextRole = Qt::UserRole + 16;

// A cell as one field of tab-separated text: tabs and line breaks (U+2028 too) become spaces.
QString tabField(QString text);

// The header line and the rows `rows` of `model` (in their order in the model, whatever their
// order here), each line ended by "\n".
QString rowsText(const QAbstractItemModel& model, QList<int> rows);
// The header and the selected rows of `view`, in the order shown.
QString selectedRowsText(const QTableView& view);
// The header and every row of `view`, in the order shown.
QString allRowsText(const QTableView& view);

// Puts selectedRowsText() on the clipboard: the tables' Copy buttons, menus and keys.
void copySelectedRows(const QTableView& view);
// Makes Ctrl+C (the platform's Copy key) in `view` copy its selected rows.
void copySelectedRowsOnCopyKey(QTableView* view);

} // namespace vorlane::app
