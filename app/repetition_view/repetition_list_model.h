#pragma once
// One list of the repetition view: the entry and its count, in the list's own order; the count
// is shown in the user's number format and copied (PlainTextRole) with no group separators.

#include <QAbstractTableModel>
#include <vector>

#include "analysis/repetition/repetition_lists.h"
#include "analysis/repetition/repetition_occurrences.h"

namespace vorlane::app {

class RepetitionListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Entry, Count, ColumnCount };

    // `entries` must outlive the model.
    RepetitionListModel(RepetitionList list, const std::vector<RepeatedText>& entries, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const std::vector<RepeatedText>& entries() const { return m_entries; }

private:
    RepetitionList m_list;
    const std::vector<RepeatedText>& m_entries;
};

} // namespace vorlane::app
