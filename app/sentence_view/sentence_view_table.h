#pragma once
// The sentence view's table: one row per listed sentence, with its grade (standard sentences)
// or reading age (Vorlane's own), words, syllables per word and text, sortable by each column.

#include <QAbstractTableModel>
#include <string>
#include <vector>

#include "sentence_view_content.h"

namespace vorlane::app {

class SentenceTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // ReadingAge holds the grade of standard sentences. Beginning shows a standard sentence
    // whole (elided by the view, whole in its tooltip), one of Vorlane's by its beginning; both
    // are copied whole, on one line (PlainTextRole).
    enum Column { ReadingAge, Words, SyllablesPerWord, Beginning, ColumnCount };

    // `content` must outlive the model. Rows start in document order.
    explicit SentenceTableModel(const SentenceViewContent& content, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Equal keys keep document order; a sentence without a reading age counts as the easiest.
    // By grade, standard sentences too short for a band come after the others either way.
    void sort(int column, Qt::SortOrder order) override;

    // Every row in its shown order as CSV (RFC 4180, CR LF, UTF-8): a header line, then the
    // same four columns, numbers with a full stop.
    std::string csvText() const;

    // The sentence a row shows.
    const ShownSentence& sentenceAt(int row) const;
    // The row that shows the content's sentence `sentence` (an index into its sentences); -1
    // when none does (a span without a length is not listed).
    int rowOf(std::size_t sentence) const;

private:
    const SentenceViewContent& m_content;
    std::vector<int> m_rows; // indices into m_content.sentences
};

} // namespace vorlane::app
