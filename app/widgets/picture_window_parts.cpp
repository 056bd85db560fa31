/*
 * Builds the pieces a picture window is put together from, and asks the user for a file or a
 * printer. The two questions run a modal dialog and return its answer, unless a hook answers first
 * and no dialog is made. The builders return widgets and layouts for the caller to place;
 * chooseTableRow() later moves the selection of a finished table.
 */
#include "picture_window_parts.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "fitted_table.h"

namespace vorlane::app {

QString askPicturePath(QWidget* owner, const QString& suggested, AskPicturePathHook hook)
{
    if (hook != nullptr)
        return hook(owner, suggested);
    QFileDialog dialog(
        owner, QStringLiteral("Save picture"), suggested, QStringLiteral("PNG pictures (*.png);;SVG pictures (*.svg)"));
    dialog.setObjectName(QStringLiteral("SavePictureDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    // The suffix set above fits the first filter, PNG; this keeps it in step when the user changes
    // the kind. With the SVG filter chosen, "plot" comes back as "plot.svg".
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(
            filter.contains(QStringLiteral("*.svg")) ? QStringLiteral("svg") : QStringLiteral("png"));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

bool askForPrinter(QWidget* owner, QPrinter& printer, AskPicturePrinterHook hook)
{
    if (hook != nullptr)
        return hook(owner, printer);
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}

QPushButton* windowButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* control = new QPushButton(caption, parent);
    control->setObjectName(QLatin1String(name));
    // Qt makes push buttons in a dialog auto-default, and Enter would then press one of them.
    control->setAutoDefault(false);
    return control;
}

QHBoxLayout* windowButtonRow(std::initializer_list<QWidget*> buttons, QWidget* last)
{
    auto* row = new QHBoxLayout;
    for (QWidget* button : buttons)
        row->addWidget(button);
    row->addStretch(1);
    row->addWidget(last);
    return row;
}

QWidget* pictureColumn(QWidget* picture, const QString& statusName, QLabel*& status)
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    // The stretch of 1 gives the picture all spare height; the status line takes just what its
    // wrapped text needs.
    layout->addWidget(picture, 1);
    status = new QLabel;
    status->setObjectName(statusName);
    status->setWordWrap(true);
    // Without this, QLabel guesses the format, and text that looks like markup would be rendered
    // instead of shown as written.
    status->setTextFormat(Qt::PlainText);
    layout->addWidget(status);
    return column;
}

FittedTable* pictureTable(const QString& name, QAbstractItemModel* model)
{
    auto* table = new FittedTable;
    table->setObjectName(name);
    table->setModel(model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Row height follows the font, not the contents: a font 16 pixels high gives rows of 22.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    return table;
}
void chooseTableRow(QTableView& table, int row)
{
    // Asking for the current row again also leaves a selection of several rows as it is, where
    // going on would reduce it to one.
    if (row < 0 || table.currentIndex().row() == row)
        return;
    const QModelIndex index = table.model()->index(row, 0);
    table.selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    table.scrollTo(index);
}

} // namespace vorlane::app
