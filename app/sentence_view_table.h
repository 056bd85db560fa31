#pragma once
// The sentence view's table: one row per listed sentence, with its reading age, words,
// syllables per word and beginning, sortable by each column.

#include <QAbstractTableModel>

#include <vector>

#include "app/sentence_view_content.h"

namespace vorlane::app {

class SentenceTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { ReadingAge, Words, SyllablesPerWord, Beginning, ColumnCount };

    // `content` must outlive the model. Rows start in document order.
    explicit SentenceTableModel(const SentenceViewContent& content, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Equal keys keep document order; a sentence without a reading age counts as the easiest.
    void sort(int column, Qt::SortOrder order) override;

    // The sentence a row shows.
    const ShownSentence& sentenceAt(int row) const;

private:
    const SentenceViewContent& m_content;
    std::vector<int> m_rows; // indices into m_content.sentences
};

} // namespace vorlane::app
