/*
 * Presents the sentences of a SentenceViewContent as a table of reading age, words, syllables per
 * word and beginning. The model refers to the content and keeps only m_rows, the indices of the
 * sentences with a length; a row number means nothing until sentenceAt() has looked it up there.
 * Sorting reorders that list alone and then carries the persistent indexes along.
 */
#include "sentence_view_table.h"

#include <QLocale>

#include <algorithm>
#include <limits>

#include "table_copy.h"

namespace vorlane::app {

namespace {

// Lower than any real age, so sentences without one lead in ascending order and end up last in
// descending order.
double readingAgeKey(const ShownSentence& sentence)
{
    return sentence.readingAge ? *sentence.readingAge : -std::numeric_limits<double>::infinity();
}

// The test avoids a division by zero; 0 then serves as the sort key, while the cell stays empty.
double syllablesPerWord(const ShownSentence& sentence)
{
    return sentence.words > 0 ? static_cast<double>(sentence.syllables) / sentence.words : 0.0;
}

} // namespace

// Sentences of length 0 get no row, so row numbers and sentence indices can differ: lengths 5, 0,
// 7 give the rows {0, 2}.
SentenceTableModel::SentenceTableModel(const SentenceViewContent& content, QObject* parent)
    : QAbstractTableModel(parent), m_content(content)
{
    for (std::size_t i = 0; i < content.sentences.size(); ++i) {
        if (content.sentences[i].length > 0)
            m_rows.push_back(static_cast<int>(i));
    }
}

int SentenceTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int SentenceTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// Needs a row within rowCount(); data() checks that before it calls.
const ShownSentence& SentenceTableModel::sentenceAt(int row) const
{
    return m_content.sentences[static_cast<std::size_t>(m_rows[static_cast<std::size_t>(row)])];
}

// The locale is the only difference between the shown and the copied form: both give two decimals
// and leave a missing reading age empty.
QVariant SentenceTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ShownSentence& sentence = sentenceAt(index.row());
    if (role == Qt::DisplayRole || role == PlainTextRole) {
        // Shown in the user's format; copied with a "." decimal point and no group separators.
        const QLocale locale = role == PlainTextRole ? QLocale::c() : QLocale();
        switch (index.column()) {
        case ReadingAge: return sentence.readingAge ? locale.toString(*sentence.readingAge, 'f', 2) : QString();
        case Words: return locale.toString(sentence.words);
        case SyllablesPerWord: return sentence.words > 0 ? locale.toString(syllablesPerWord(sentence), 'f', 2) : QString();
        case Beginning: return sentenceBeginning(m_content.text, sentence);
        default: return {};
        }
    }
    if (role == Qt::TextAlignmentRole && index.column() != Beginning)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    // Easy is left out so that the cell keeps the view's own background.
    if (role == Qt::BackgroundRole && index.column() == ReadingAge && sentence.band != ReadingBand::Easy)
        return bandColor(sentence.band);
    return {};
}

QVariant SentenceTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case ReadingAge: return QStringLiteral("Reading age");
    case Words: return QStringLiteral("Words");
    case SyllablesPerWord: return QStringLiteral("Syllables per word");
    case Beginning: return QStringLiteral("Sentence");
    default: return {};
    }
}

// Views must hear of the change before m_rows moves and again once the persistent indexes are
// updated, so the order of the steps matters.
void SentenceTableModel::sort(int column, Qt::SortOrder order)
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    // The old order is needed after the sort, to tell which sentence each persistent index stood
    // on.
    const std::vector<int> rowsBefore = m_rows;
    const auto& sentences = m_content.sentences;
    // Stable in both directions: swapping the operands for descending order leaves equal rows as
    // they were.
    const auto sortBy = [&](const auto& keyOf) {
        std::stable_sort(m_rows.begin(), m_rows.end(), [&](int a, int b) {
            return order == Qt::AscendingOrder ? keyOf(a) < keyOf(b) : keyOf(b) < keyOf(a);
        });
    };
    const auto sentence = [&](int i) -> const ShownSentence& { return sentences[static_cast<std::size_t>(i)]; };
    switch (column) {
    case ReadingAge: sortBy([&](int i) { return readingAgeKey(sentence(i)); }); break;
    case Words: sortBy([&](int i) { return sentence(i).words; }); break;
    case SyllablesPerWord: sortBy([&](int i) { return syllablesPerWord(sentence(i)); }); break;
    // Compares without regard to case, on the shortened beginnings. They are worked out before the
    // sort, so each comparison only reads two finished strings.
    case Beginning: {
        std::vector<QString> beginnings(sentences.size());
        for (const int i : m_rows)
            beginnings[static_cast<std::size_t>(i)] = sentenceBeginning(m_content.text, sentence(i)).toCaseFolded();
        sortBy([&](int i) -> const QString& { return beginnings[static_cast<std::size_t>(i)]; });
        break;
    }
    // An unknown column keeps the present order; the signals are still sent, and each persistent
    // index maps to its own row.
    default: break;
    }
    // Persistent indexes (the current row) follow their sentences.
    std::vector<int> rowOf(sentences.size(), -1);
    // Turns "row to sentence" into "sentence to row"; sentences without a row keep -1.
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        rowOf[static_cast<std::size_t>(m_rows[row])] = static_cast<int>(row);
    QModelIndexList after;
    // Goes from old row to sentence through rowsBefore, then from sentence to new row through
    // rowOf; the column stays the same.
    for (const QModelIndex& index : before)
        after.append(this->index(rowOf[static_cast<std::size_t>(rowsBefore[static_cast<std::size_t>(index.row())])],
                                 index.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace vorlane::app
