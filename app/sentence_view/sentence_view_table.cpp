/*
 * Presents the sentences of a SentenceViewContent as table rows and as CSV without copying them.
 * The constructor collects the indices of the sentences to list in m_rows, and a row number leads
 * to its sentence through that vector. Sorting reorders m_rows alone, so display, CSV and row
 * lookup all follow the current order while the content stays untouched. The indices are made
 * once, so the content's sentences must not change in number or order while the model lives.
 */
#include "sentence_view_table.h"

#include <QLocale>
#include <algorithm>
#include <limits>

#include "analysis/document_figures.h"
#include "app/widgets/table_copy.h"

namespace vorlane::app {

namespace {

// Minus infinity lies below any real age, so a sentence without one comes first ascending and last
// descending.
double readingAgeKey(const ShownSentence& sentence)
{
    return sentence.readingAge ? *sentence.readingAge : -std::numeric_limits<double>::infinity();
}

// 18 syllables in 12 words give 1.5. Without words the result is 0, which avoids the division and
// serves as a sort key; the cell and the CSV field stay empty instead.
double syllablesPerWord(const ShownSentence& sentence)
{
    return sentence.words > 0 ? static_cast<double>(sentence.syllables) / sentence.words : 0.0;
}

std::optional<double> scoreOf(const ShownSentence& sentence, SentenceMode mode)
{
    return mode == SentenceMode::Standard ? sentence.grade : sentence.readingAge;
}

// The whole sentence on one line.
QString wholeSentence(const QString& text, const ShownSentence& sentence)
{
    // The limit is the sentence's own length, so nothing is cut off; it is kept at 1 or more for
    // an empty span.
    return sentenceBeginning(text, sentence, std::max<qsizetype>(sentence.length, 1));
}

} // namespace

SentenceTableModel::SentenceTableModel(const SentenceViewContent& content, QObject* parent)
    : QAbstractTableModel(parent), m_content(content)
{
    for (std::size_t i = 0; i < content.sentences.size(); ++i) {
        // Spans of lengths 5, 0 and 7 give m_rows {0, 2}: row 1 shows sentence 2, so rows and
        // sentence indices must not be mixed up.
        if (content.sentences[i].length > 0)
            m_rows.push_back(static_cast<int>(i));
    }
}

int SentenceTableModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int SentenceTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

const ShownSentence& SentenceTableModel::sentenceAt(int row) const
{
    // Neither index is checked; `row` must lie between 0 and rowCount() - 1.
    return m_content.sentences[static_cast<std::size_t>(m_rows[static_cast<std::size_t>(row)])];
}

int SentenceTableModel::rowOf(std::size_t sentence) const
{
    // A linear search, because after a sort m_rows is no longer in ascending order.
    const auto found = std::find(m_rows.begin(), m_rows.end(), static_cast<int>(sentence));
    return found == m_rows.end() ? -1 : static_cast<int>(found - m_rows.begin());
}

QVariant SentenceTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const ShownSentence& sentence = sentenceAt(index.row());
    const bool standard = m_content.mode == SentenceMode::Standard;
    if (role == Qt::DisplayRole || role == PlainTextRole) {
        // Shown in the user's format; copied with a "." decimal point and no group separators.
        const QLocale locale = role == PlainTextRole ? QLocale::c() : QLocale();
        const std::optional<double> score = scoreOf(sentence, m_content.mode);
        switch (index.column()) {
        case ReadingAge:
            return score ? locale.toString(*score, 'f', 2) : QString();
        case Words:
            return locale.toString(sentence.words);
        case SyllablesPerWord:
            return sentence.words > 0 ? locale.toString(syllablesPerWord(sentence), 'f', 2) : QString();
        case Beginning:
            return standard || role == PlainTextRole ? wholeSentence(m_content.text, sentence)
                                                     : sentenceBeginning(m_content.text, sentence);
        default:
            return {};
        }
    }
    // Taken straight from the text, so the tooltip keeps the line breaks that the cell shows as
    // spaces.
    if (role == Qt::ToolTipRole && index.column() == Beginning && standard)
        return m_content.text.mid(sentence.start, sentence.length);
    if (role == Qt::TextAlignmentRole && index.column() != Beginning)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    // An Easy sentence falls through to the empty value, which leaves the view's own background in
    // place.
    if (role == Qt::BackgroundRole && index.column() == ReadingAge && sentence.band != ReadingBand::Easy)
        return bandColor(sentence.band);
    return {};
}

QVariant SentenceTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case ReadingAge:
        return m_content.mode == SentenceMode::Standard ? QStringLiteral("Grade") : QStringLiteral("Reading age");
    case Words:
        return QStringLiteral("Words");
    case SyllablesPerWord:
        return QStringLiteral("Syllables per word");
    case Beginning:
        return QStringLiteral("Sentence");
    default:
        return {};
    }
}

void SentenceTableModel::sort(int column, Qt::SortOrder order)
{
    // Must come before the rows move and before the persistent indexes are read, since views may
    // create some in response to store their current row and selection.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    const std::vector<int> rowsBefore = m_rows;
    const auto& sentences = m_content.sentences;
    // Descending order swaps the operands instead of reversing the result, so rows with equal keys
    // keep their relative order both ways.
    const auto sortBy = [&](const auto& keyOf) {
        std::stable_sort(m_rows.begin(), m_rows.end(),
            [&](int a, int b) { return order == Qt::AscendingOrder ? keyOf(a) < keyOf(b) : keyOf(b) < keyOf(a); });
    };
    const auto sentence = [&](int i) -> const ShownSentence& { return sentences[static_cast<std::size_t>(i)]; };
    switch (column) {
    case ReadingAge:
        if (m_content.mode == SentenceMode::Standard) {
            // Sentences without a band go last in either order, by grade among themselves.
            std::stable_sort(m_rows.begin(), m_rows.end(), [&](int a, int b) {
                const bool shortA = sentence(a).words < MinBandedWords;
                const bool shortB = sentence(b).words < MinBandedWords;
                // `order` plays no part here: when only b is short the answer is true and a goes
                // first, ascending or descending.
                if (shortA != shortB)
                    return shortB;
                const double keyA = sentence(a).grade.value_or(0);
                const double keyB = sentence(b).grade.value_or(0);
                return order == Qt::AscendingOrder ? keyA < keyB : keyB < keyA;
            });
        } else {
            sortBy([&](int i) { return readingAgeKey(sentence(i)); });
        }
        break;
    case Words:
        sortBy([&](int i) { return sentence(i).words; });
        break;
    case SyllablesPerWord:
        sortBy([&](int i) { return syllablesPerWord(sentence(i)); });
        break;
    case Beginning: {
        // Made once per listed sentence, since folding inside the comparison would repeat the work
        // many times. The vector is indexed by sentence, not by row, because rows move during the
        // sort. Case is ignored, and the default limit of sentenceBeginning() applies.
        std::vector<QString> beginnings(sentences.size());
        for (const int i : m_rows)
            beginnings[static_cast<std::size_t>(i)] = sentenceBeginning(m_content.text, sentence(i)).toCaseFolded();
        sortBy([&](int i) -> const QString& { return beginnings[static_cast<std::size_t>(i)]; });
        break;
    }
    default:
        break;
    }
    // Persistent indexes (the current row) follow their sentences.
    std::vector<int> rowOf(sentences.size(), -1);
    // The inverse of m_rows, to find a sentence's new row without a search. If rowsBefore is {0,
    // 2} and m_rows is now {2, 0}, then rowOf[0] is 1 and rowOf[2] is 0, so an index on row 0
    // moves to row 1. Unlisted sentences keep -1, which is not read below because rowsBefore holds
    // listed ones only.
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        rowOf[static_cast<std::size_t>(m_rows[row])] = static_cast<int>(row);
    QModelIndexList after;
    for (const QModelIndex& index : before)
        after.append(this->index(
            rowOf[static_cast<std::size_t>(rowsBefore[static_cast<std::size_t>(index.row())])], index.column()));
    // The two lists are matched by position, so `after` must have one entry for each in `before`,
    // in the same order.
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// The numbers use the C locale, so they hold no comma and need no quoting; headings and sentences
// go through csvField(). A grade of 7.5 with 12 words and 18 syllables begins its line with
// 7.50,12,1.50, and a missing score leaves the first field empty.
std::string SentenceTableModel::csvText() const
{
    std::string text;
    for (int column = 0; column < ColumnCount; ++column) {
        text += column > 0 ? "," : "";
        text += csvField(headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().toStdString());
    }
    text += "\r\n";
    const QLocale c = QLocale::c();
    for (int row = 0; row < rowCount(); ++row) {
        const ShownSentence& sentence = sentenceAt(row);
        const std::optional<double> score = scoreOf(sentence, m_content.mode);
        text += score ? c.toString(*score, 'f', 2).toStdString() : std::string();
        text += ',' + std::to_string(sentence.words) + ',';
        text += sentence.words > 0 ? c.toString(syllablesPerWord(sentence), 'f', 2).toStdString() : std::string();
        text += ',' + csvField(wholeSentence(m_content.text, sentence).toStdString()) + "\r\n";
    }
    return text;
}

} // namespace vorlane::app
