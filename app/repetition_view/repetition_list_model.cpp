/*
 * Serves repeated texts and their counts to a Qt item view as a table, one row per entry in the
 * order given; the kind of list changes only the text column's heading.
 */
#include "repetition_list_model.h"

#include <QLocale>

#include "app/widgets/table_copy.h"
#include "repetition_view_content.h"

namespace vorlane::app {

RepetitionListModel::RepetitionListModel(RepetitionList list, const std::vector<RepeatedText>& entries, QObject* parent)
    : QAbstractTableModel(parent), m_list(list), m_entries(entries)
{
}

int RepetitionListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children: a nonzero count here would repeat the
    // table beneath each one.
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

int RepetitionListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RepetitionListModel::data(const QModelIndex& index, int role) const
{
    // Keeps the vector lookup below in range, since operator[] does not check the row itself.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const RepeatedText& entry = m_entries[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole || role == PlainTextRole) {
        if (index.column() == Entry)
            return QString::fromStdString(entry.text);
        // Shown in the user's format; copied with no group separators.
        const auto count = static_cast<qulonglong>(entry.count);
        // With a US English default locale, 1234 is shown as "1,234" and copied as "1234".
        return role == PlainTextRole ? QString::number(count) : QLocale().toString(count);
    }
    if (role == Qt::TextAlignmentRole && index.column() == Count)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant RepetitionListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    return section == Entry ? entryCaption(m_list) : QStringLiteral("Count");
}

} // namespace vorlane::app
