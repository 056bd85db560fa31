/*
 * Paints two kinds of ranges over a text document, a background for marks and an underline for
 * echoes, which can meet on the same characters. setMarks swaps the marks and redoes the
 * paragraphs that the old or new ones touch; highlightBlock then works out each paragraph from
 * both lists. Both lists must be sorted by start, as the binary searches rely on it.
 */
#include "repetition_view_highlighter.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace vorlane::app {

namespace {

constexpr unsigned char Marked = 1;
constexpr unsigned char Echoed = 2;

} // namespace

QColor repetitionMarkColor()
{
    return QColor(0xFF, 0xE0, 0x8A); // warm yellow: the chosen entry
}

QColor echoUnderlineColor()
{
    return QColor(0x5B, 0x8D, 0xB8); // muted blue
}

RepetitionViewHighlighter::RepetitionViewHighlighter(const std::vector<ShownRange>& echoes, QObject* parent)
    : QSyntaxHighlighter(parent), m_echoes(echoes)
{
    // setFormat replaces a character's format instead of adding to it, so background and underline
    // are combined here beforehand, one format for each pairing.
    for (const int marked : {0, 1}) {
        for (const int echo : {0, 1}) {
            QTextCharFormat& format = m_formats[marked][echo];
            if (marked)
                format.setBackground(repetitionMarkColor());
            if (echo) {
                format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
                format.setUnderlineColor(echoUnderlineColor());
            }
        }
    }
}

void RepetitionViewHighlighter::setMarks(std::vector<ShownRange> marks)
{
    // The new marks must be in place before the old paragraphs are redone, or highlightBlock would
    // paint the old marks again.
    std::vector<ShownRange> before = std::move(m_marks);
    m_marks = std::move(marks);
    m_longestMark = 0;
    for (const ShownRange& mark : m_marks)
        m_longestMark = std::max(m_longestMark, mark.length);
    rehighlightRanges(before);
    rehighlightRanges(m_marks);
}

void RepetitionViewHighlighter::rehighlightRanges(const std::vector<ShownRange>& ranges)
{
    QTextDocument* text = document();
    if (text == nullptr)
        return;
    int lastBlock = -1;
    for (const ShownRange& range : ranges) {
        for (QTextBlock block = text->findBlock(static_cast<int>(range.start));
             block.isValid() && block.position() < range.start + std::max<qsizetype>(range.length, 1); block = block.next()) {
            // Remembering the highest block done keeps a paragraph shared by several ranges from
            // being redone within one call.
            if (block.blockNumber() > lastBlock) {
                rehighlightBlock(block);
                lastBlock = block.blockNumber();
            }
        }
    }
}

void RepetitionViewHighlighter::highlightBlock(const QString& text)
{
    const qsizetype blockStart = currentBlock().position();
    const qsizetype blockEnd = blockStart + text.size();
    std::vector<unsigned char> flags(static_cast<std::size_t>(text.size()), 0);
    const auto flag = [&](const ShownRange& range, unsigned char bit) {
        const qsizetype from = std::max(range.start, blockStart);
        const qsizetype to = std::min(range.start + range.length, blockEnd);
        for (qsizetype at = from; at < to; ++at)
            flags[static_cast<std::size_t>(at - blockStart)] |= bit;
    };
    // Echoes do not overlap, so their ends rise with their starts.
    auto echo = std::partition_point(m_echoes.begin(), m_echoes.end(),
                                     [blockStart](const ShownRange& r) { return r.start + r.length <= blockStart; });
    for (; echo != m_echoes.end() && echo->start < blockEnd; ++echo)
        flag(*echo, Echoed);
    // Marks may overlap (a phrase that repeats its own words): none starts further back than
    // the longest one.
    auto mark = std::partition_point(m_marks.begin(), m_marks.end(), [this, blockStart](const ShownRange& r) {
        // With marks at 0 to 10 and 2 to 5 and a paragraph at 8, the marks' own ends, 10 then 5,
        // are out of order and would mislead the search. Adding the longest length, 10, to each
        // start keeps the first mark.
        return r.start + m_longestMark <= blockStart;
    });
    for (; mark != m_marks.end() && mark->start < blockEnd; ++mark)
        flag(*mark, Marked);

    // Equal neighbours share one setFormat call: flags 0 1 1 3 give format [1][0] at 1 for two
    // characters and [1][1] at 3 for one.
    for (qsizetype from = 0; from < text.size();) {
        const unsigned char kind = flags[static_cast<std::size_t>(from)];
        qsizetype to = from + 1;
        while (to < text.size() && flags[static_cast<std::size_t>(to)] == kind)
            ++to;
        if (kind != 0)
            setFormat(static_cast<int>(from), static_cast<int>(to - from), m_formats[kind & Marked ? 1 : 0][kind & Echoed ? 1 : 0]);
        from = to;
    }
}

} // namespace vorlane::app
