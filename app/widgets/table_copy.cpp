/*
 * Turns table rows into tab-separated text and puts the selected ones on the clipboard. The view
 * functions only gather row numbers; rowsText() sorts them and builds the text, passing headers
 * and cells through tabField() so that none can break the grid. The key filter ends in the same
 * copySelectedRows() that other callers use.
 */
#include "table_copy.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QTableView>
#include <algorithm>

namespace vorlane::app {

namespace {

QString cellText(const QModelIndex& index)
{
    // An invalid variant means the model has no plain text for this cell; an empty but valid one
    // is copied as empty.
    const QVariant plain = index.data(PlainTextRole);
    return tabField(plain.isValid() ? plain.toString() : index.data().toString());
}

// Catches the Copy key before the view copies its current cell alone.
class CopyKeyFilter : public QObject {
public:
    // The view is the filter's parent, so the filter is deleted with it and m_view needs no check.
    CopyKeyFilter(QTableView* view) : QObject(view), m_view(view) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_view)
            return false;
        if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
            if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
                // Claims the key from shortcuts at the override stage; the copy itself waits for
                // the KeyPress that follows.
                event->accept();
                if (event->type() == QEvent::KeyPress)
                    copySelectedRows(*m_view);
                return true;
            }
        }
        return false;
    }

private:
    QTableView* m_view;
};

} // namespace

QString tabField(QString text)
{
    // Replaces one character by one, so a CR LF pair becomes two spaces.
    for (QChar& c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar::LineSeparator)
            c = QLatin1Char(' ');
    }
    return text;
}

QString rowsText(const QAbstractItemModel& model, QList<int> rows)
{
    // A selection lists its rows in no promised order. A row number given twice is copied twice.
    std::sort(rows.begin(), rows.end());
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
        cells.append(tabField(model.headerData(column, Qt::Horizontal).toString()));
    QString text = cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const int row : rows) {
        cells.clear();
        for (int column = 0; column < model.columnCount(); ++column)
            cells.append(cellText(model.index(row, column)));
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

QString selectedRowsText(const QTableView& view)
{
    QList<int> rows;
    // selectedRows() gives only rows selected across all columns. With none, the text is the
    // header line alone, and copying still replaces the clipboard's contents.
    for (const QModelIndex& index : view.selectionModel()->selectedRows())
        rows.append(index.row());
    return rowsText(*view.model(), rows);
}

QString allRowsText(const QTableView& view)
{
    QList<int> rows;
    for (int row = 0; row < view.model()->rowCount(); ++row)
        rows.append(row);
    return rowsText(*view.model(), rows);
}

void copySelectedRows(const QTableView& view)
{
    QApplication::clipboard()->setText(selectedRowsText(view));
}

void copySelectedRowsOnCopyKey(QTableView* view)
{
    view->installEventFilter(new CopyKeyFilter(view));
}

} // namespace vorlane::app
