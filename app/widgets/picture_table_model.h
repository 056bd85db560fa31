#pragma once
// A picture's table (PictureTable) as a Qt table model: its cells as they are written, which
// is also how they are copied (PlainTextRole), numbers aligned right.

#include <QAbstractTableModel>

#include "analysis/pictures/picture_tables.h"

namespace vorlane::app {

class PictureTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit PictureTableModel(QObject* parent = nullptr);

    void setTable(const PictureTable& table);
    const PictureTable& table() const { return m_table; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    PictureTable m_table;
};

} // namespace vorlane::app
