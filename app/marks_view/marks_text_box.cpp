/*
 * Paints the text first and then draws boxes over it for one kind's ranges, going paragraph by
 * paragraph from the first in view until one starts below the viewport. Ranges are document
 * positions, which the painting turns into positions within a paragraph and then into a box on
 * each wrapped line. The outlined kind is only pointed to, so its owner must clear or replace it
 * here before freeing it.
 */
#include "marks_text_box.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "marks_view_style.h"

namespace vorlane::app {

MarksTextBox::MarksTextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    // As createDocumentTextBox() makes the other views' text boxes.
    setObjectName(QStringLiteral("reText"));
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
}

void MarksTextBox::setOutlined(const ShownKind* outlined)
{
    m_outlined = outlined;
    viewport()->update();
}

void MarksTextBox::paintEvent(QPaintEvent* event)
{
    QPlainTextEdit::paintEvent(event);
    if (m_outlined == nullptr || m_outlined->marks.empty())
        return;
    const std::vector<ShownMark>& marks = m_outlined->marks;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(repeatedOutline());
    painter.setBrush(Qt::NoBrush);
    const QPointF offset = contentOffset();
    const int bottom = viewport()->height();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        const QRectF geometry = blockBoundingGeometry(block).translated(offset);
        if (geometry.top() > bottom)
            break;
        const qsizetype blockStart = block.position();
        // A block's length counts its paragraph separator, which is left out of the range.
        const qsizetype blockEnd = blockStart + block.length() - 1;
        const QTextLayout* layout = block.layout();
        // None starts further back than the longest.
        auto mark = std::partition_point(marks.begin(), marks.end(),
            [this, blockStart](const ShownMark& m) { return m.start + m_outlined->longest <= blockStart; });
        // The search has skipped the marks that must end before this paragraph: with a longest
        // mark of 20 and a paragraph at 100, those starting at 80 or earlier. A later one may
        // still end too soon; `to` is then not above `from`, and no box is drawn.
        for (; mark != marks.end() && mark->start < blockEnd; ++mark) {
            const auto from = static_cast<int>(std::max(mark->start, blockStart) - blockStart);
            const auto to = static_cast<int>(std::min(mark->start + mark->length, blockEnd) - blockStart);
            // One box on each line the mark lies on.
            for (int i = 0; i < layout->lineCount() && from < to; ++i) {
                const QTextLine line = layout->lineAt(i);
                const int first = std::max(from, line.textStart());
                const int last = std::min(to, line.textStart() + line.textLength());
                if (last <= first)
                    continue;
                // In right-to-left text the first position lies to the right of the last, hence
                // the smaller x and the absolute width.
                const qreal left = line.cursorToX(first);
                const qreal right = line.cursorToX(last);
                const QRectF box(geometry.left() + std::min(left, right), geometry.top() + line.y(),
                    std::abs(right - left), line.height());
                painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
            }
        }
    }
}

} // namespace vorlane::app
