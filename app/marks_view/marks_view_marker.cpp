/*
 * Draws the marks as character formats on the text box's paragraphs. Each character of a block
 * gets a small code that joins its sentence band and its line; the code picks a format from a
 * table the constructor fills once, and formatRuns() turns the codes into ranges. A band and a
 * line can therefore show on the same character, while of several lines only one is drawn.
 */
#include "marks_view_marker.h"

#include <QPlainTextEdit>
#include <algorithm>

#include "marks_view_style.h"

namespace vorlane::app {

namespace {

constexpr unsigned BandBits = 0x07;
constexpr unsigned LineShift = 3;
constexpr unsigned LineBits = 0x38;
constexpr int AboveTargetOnly = 4; // the band code of a sentence marked only for the target
constexpr std::size_t LineKinds = std::size(UnderlinePriority);

// 1 + the kind's place in UnderlinePriority, counted from its end: a higher code wins.
unsigned lineCodeOf(MarkKind kind)
{
    // The first kind in the list gets the highest code and the last gets 1; 0 means no line.
    for (std::size_t i = 0; i < LineKinds; ++i) {
        if (UnderlinePriority[i] == kind)
            return static_cast<unsigned>(LineKinds - i);
    }
    return 0;
}

// The reverse of lineCodeOf(), for codes from 1 to LineKinds only: 0 would read past the end of
// the list.
MarkKind kindOfLineCode(unsigned code)
{
    return UnderlinePriority[LineKinds - code];
}

unsigned bandCodeOf(const Mark& mark)
{
    // The target matters only for an easy sentence; a harder one keeps its own band colour either
    // way.
    if (mark.band == SentenceBand::Easy)
        return mark.aboveTarget ? AboveTargetOnly : 0;
    return static_cast<unsigned>(mark.band);
}

} // namespace

MarksViewMarker::MarksViewMarker(QPlainTextEdit* editor, const MarksViewContent& content, const ShownKinds& shown)
    : InViewFormatter(editor), m_content(content), m_shown(shown)
{
    for (unsigned code = 0; code < m_formats.size(); ++code) {
        QTextCharFormat& format = m_formats[code];
        const unsigned band = code & BandBits;
        if (band == AboveTargetOnly)
            format.setBackground(markBandColor(SentenceBand::Easy, true));
        else if (band >= 1 && band <= 3)
            format.setBackground(markBandColor(static_cast<SentenceBand>(band), false));
        if (const unsigned line = (code & LineBits) >> LineShift; line >= 1 && line <= LineKinds) {
            const MarkLine drawn = markLineOf(kindOfLineCode(line));
            format.setUnderlineStyle(drawn.style);
            format.setUnderlineColor(drawn.color);
        }
    }
}

void MarksViewMarker::setShown(const ShownKinds& shown)
{
    m_shown = shown;
    // m_shown must be set before this, as blockFormats() reads it. The whole text is covered
    // because a kind's marks may lie anywhere.
    formatAgain(0, m_content.text.size());
    formatVisibleBlocks();
}

QList<QTextLayout::FormatRange> MarksViewMarker::blockFormats(qsizetype blockStart, qsizetype blockEnd) const
{
    std::vector<unsigned char> codes(static_cast<std::size_t>(std::max<qsizetype>(blockEnd - blockStart, 0)), 0);
    const auto mark = [&](const ShownMark& shown, const auto& set) {
        // The mark is cut to the block: for a block 100-150 and a mark 90-120, codes 0 to 19 are
        // set.
        const qsizetype from = std::max(shown.start, blockStart);
        const qsizetype to = std::min(shown.start + shown.length, blockEnd);
        for (qsizetype at = from; at < to; ++at)
            set(codes[static_cast<std::size_t>(at - blockStart)]);
    };
    for (std::size_t k = 0; k < MarkKindCount; ++k) {
        // Repeated marks get no drawing here, even when their kind is shown.
        if (!m_shown[k] || static_cast<MarkKind>(k) == MarkKind::Repeated)
            continue;
        const auto kind = static_cast<MarkKind>(k);
        const ShownKind& marks = m_content.kinds[k];
        // None starts further back than the longest of its kind.
        auto shown = std::partition_point(marks.marks.begin(), marks.marks.end(),
            [&marks, blockStart](const ShownMark& m) { return m.start + marks.longest <= blockStart; });
        for (; shown != marks.marks.end() && shown->start < blockEnd; ++shown) {
            if (kind == MarkKind::Band) {
                const auto band = static_cast<unsigned char>(bandCodeOf(m_content.marks[shown->mark]));
                // Replaces the band bits alone, so a line already set on the character stays.
                mark(*shown,
                    [band](unsigned char& code) { code = static_cast<unsigned char>((code & ~BandBits) | band); });
            } else {
                const unsigned line = lineCodeOf(kind);
                mark(*shown, [line](unsigned char& code) {
                    // The higher code wins whichever kind comes first in the loop, so the result
                    // does not depend on MarkKind order.
                    if (line > ((code & LineBits) >> LineShift))
                        code = static_cast<unsigned char>((code & ~LineBits) | (line << LineShift));
                });
            }
        }
    }
    return formatRuns(codes, [this](unsigned char code) { return m_formats[code & 0x3F]; });
}

} // namespace vorlane::app
