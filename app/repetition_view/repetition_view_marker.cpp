#include "repetition_view_marker.h"

#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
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

RepetitionViewMarker::RepetitionViewMarker(QPlainTextEdit* editor, const std::vector<ShownRange>& echoes)
    : QObject(editor), m_editor(editor), m_echoes(echoes)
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

void RepetitionViewMarker::start()
{
    m_formatted.assign(static_cast<std::size_t>(m_editor->document()->blockCount()), false);
    // Scrolling, resizing and the layout of the text all ask for an update of the view.
    connect(m_editor, &QPlainTextEdit::updateRequest, this, &RepetitionViewMarker::formatVisibleBlocks);
    formatVisibleBlocks();
}

void RepetitionViewMarker::setMarks(std::vector<ShownRange> marks)
{
    // The paragraphs of the marks before and after are formatted again when next in view.
    for (const std::vector<ShownRange>* ranges : {&m_marks, &marks}) {
        for (const ShownRange& range : *ranges) {
            for (QTextBlock block = m_editor->document()->findBlock(static_cast<int>(range.start));
                 block.isValid() && block.position() < range.start + std::max<qsizetype>(range.length, 1);
                 block = block.next()) {
                if (static_cast<std::size_t>(block.blockNumber()) < m_formatted.size())
                    m_formatted[static_cast<std::size_t>(block.blockNumber())] = false;
            }
        }
    }
    m_marks = std::move(marks);
    m_longestMark = 0;
    for (const ShownRange& mark : m_marks)
        m_longestMark = std::max(m_longestMark, mark.length);
    formatVisibleBlocks();
}

void RepetitionViewMarker::formatVisibleBlocks()
{
    if (m_formatting || m_formatted.empty())
        return;
    const QScopedValueRollback formatting(m_formatting, true);
    const QWidget* view = m_editor->viewport();
    QTextBlock block = m_editor->cursorForPosition(QPoint(0, 0)).block();
    const QTextBlock last = m_editor->cursorForPosition(QPoint(view->width(), view->height())).block();
    for (; block.isValid() && block.blockNumber() <= last.blockNumber(); block = block.next()) {
        const auto number = static_cast<std::size_t>(block.blockNumber());
        if (number < m_formatted.size() && !m_formatted[number]) {
            m_formatted[number] = true;
            formatBlock(block);
        }
    }
}

void RepetitionViewMarker::formatBlock(const QTextBlock& block)
{
    const qsizetype blockStart = block.position();
    const qsizetype blockLength = block.length() - 1; // without the paragraph's end
    const qsizetype blockEnd = blockStart + blockLength;
    std::vector<unsigned char> flags(static_cast<std::size_t>(std::max<qsizetype>(blockLength, 0)), 0);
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

    QList<QTextLayout::FormatRange> ranges;
    for (qsizetype from = 0; from < blockLength;) {
        const unsigned char kind = flags[static_cast<std::size_t>(from)];
        qsizetype to = from + 1;
        while (to < blockLength && flags[static_cast<std::size_t>(to)] == kind)
            ++to;
        if (kind != 0)
            ranges.append({static_cast<int>(from), static_cast<int>(to - from),
                m_formats[kind & Marked ? 1 : 0][kind & Echoed ? 1 : 0]});
        from = to;
    }
    block.layout()->setFormats(ranges);
    // Colours and underlines take no room: the paragraph is drawn again, not laid out again.
    m_editor->viewport()->update();
}

} // namespace vorlane::app
