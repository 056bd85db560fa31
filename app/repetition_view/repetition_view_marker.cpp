#include "repetition_view_marker.h"

#include <algorithm>

namespace vorlane::app {

namespace {

// The two values are separate bits, so one character can be marked and echoed at once.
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

RepetitionViewMarker::RepetitionViewMarker(QPlainTextEdit* editor, const std::vector<ShownRange>& echoes)
    : InViewFormatter(editor), m_echoes(echoes)
{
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

void RepetitionViewMarker::setMarks(std::vector<ShownRange> marks)
{
    // The paragraphs of the marks before and after are formatted again when next in view.
    for (const std::vector<ShownRange>* ranges : {&m_marks, &marks}) {
        for (const ShownRange& range : *ranges)
            formatAgain(range.start, range.length);
    }
    m_marks = std::move(marks);
    m_longestMark = 0;
    for (const ShownRange& mark : m_marks)
        m_longestMark = std::max(m_longestMark, mark.length);
    formatVisibleBlocks();
}

QList<QTextLayout::FormatRange> RepetitionViewMarker::blockFormats(qsizetype blockStart, qsizetype blockEnd) const
{
    std::vector<unsigned char> flags(static_cast<std::size_t>(std::max<qsizetype>(blockEnd - blockStart, 0)), 0);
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
    auto mark = std::partition_point(m_marks.begin(), m_marks.end(),
        [this, blockStart](const ShownRange& r) { return r.start + m_longestMark <= blockStart; });
    for (; mark != m_marks.end() && mark->start < blockEnd; ++mark)
        flag(*mark, Marked);

    return formatRuns(
        flags, [this](unsigned char kind) { return m_formats[kind & Marked ? 1 : 0][kind & Echoed ? 1 : 0]; });
}

} // namespace vorlane::app
