/*
 * Presents a copied table to Qt's views, with text converted from UTF-8 and each cell aligned by
 * its content. The header sets the number of columns, and rows may be shorter than it.
 */
#include "picture_table_model.h"

#include "app/widgets/table_copy.h"

namespace vorlane::app {

namespace {

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool isNumber(const std::string& text)
{
    // Looks at the characters only, not their order: "-3.5" and "1990-95" count as numbers, "12%"
    // and an empty cell do not.
    return !text.empty() && text.find_first_not_of("0123456789.-") == std::string::npos;
}

} // namespace

PictureTableModel::PictureTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void PictureTableModel::setTable(const PictureTable& table)
{
    // The reset makes attached views drop their indexes and ask for the counts again, as both rows
    // and columns may change.
    beginResetModel();
    m_table = table;
    endResetModel();
}

int PictureTableModel::rowCount(const QModelIndex& parent) const
{
    // A cell has no children; only the invisible root has rows and columns.
    return parent.isValid() ? 0 : static_cast<int>(m_table.rows.size());
}

int PictureTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_table.header.size());
}

QVariant PictureTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    const std::vector<std::string>& row = m_table.rows[static_cast<std::size_t>(index.row())];
    // A row shorter than the header reads as empty in its missing columns, instead of being
    // indexed past its end.
    const std::string cell = static_cast<std::size_t>(index.column()) < row.size()
        ? row[static_cast<std::size_t>(index.column())]
        : std::string();
    switch (role) {
    case Qt::DisplayRole:
    case PlainTextRole:
        return fromUtf8(cell);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(
            Qt::Alignment(isNumber(cell) ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter));
    default:
        return {};
    }
}

QVariant PictureTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    return fromUtf8(m_table.header[static_cast<std::size_t>(section)]);
}

} // namespace vorlane::app
