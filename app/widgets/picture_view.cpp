/*
 * Gives a painted picture a current item, with keyboard, mouse and tooltip access to its items.
 * paintPicture() draws the picture and itemRectsIn() says where the items lie; those rectangles
 * are cached and serve both the ring round the current item and the search for the item under the
 * pointer. Keys and clicks go through setCurrentItem(), which repaints and emits
 * currentItemChanged(), while Enter and clicks may also emit itemActivated(). Whatever changes the
 * rectangles has to call layoutChanged(), or painting and hit testing go on using the old ones.
 */
#include "picture_view.h"

#include <QFontInfo>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <limits>

namespace vorlane::app {

namespace {

const QColor ChosenMark(0x1F, 0x2A, 0x44);

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

PictureView::PictureView(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Qt then does not clear the background before a paint, so paintPicture() has to cover the
    // whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMouseTracking(false);
}

qreal PictureView::unit() const
{
    const int pixels = QFontInfo(font()).pixelSize();
    // The base length for sizes, margins and click tolerance; the fallback keeps it above zero.
    return pixels > 0 ? pixels : 12;
}

QSize PictureView::sizeHint() const
{
    const auto u = static_cast<int>(unit());
    return {u * 40, u * 26};
}

QSize PictureView::minimumSizeHint() const
{
    // Smaller, the graphs' zones and labels no longer fit.
    const auto u = static_cast<int>(unit());
    return {u * 22, u * 16};
}

int PictureView::itemOfRow(int row) const
{
    // Items and rows share their numbers here, but the limits differ: with 10 rows and 8 items,
    // row 9 has no item and gives -1.
    return row >= 0 && row < itemCount() ? row : -1;
}

int PictureView::rowOfItem(int item) const
{
    return item >= 0 && item < static_cast<int>(m_table.rows.size()) ? item : -1;
}

void PictureView::setTable(PictureTable table)
{
    m_table = std::move(table);
    layoutChanged();
    const int previous = m_current;
    m_current = -1;
    update();
    // Emitted last, so that a listener already finds the new table and no current item. It is left
    // out if nothing was current before.
    if (previous != -1)
        emit currentItemChanged(-1);
}

void PictureView::layoutChanged()
{
    m_itemRectsValid = false;
    m_itemRects.clear();
}

const std::vector<QRectF>& PictureView::itemRects() const
{
    // The flag is kept apart from the list, so a picture without items is not laid out again at
    // each call.
    if (!m_itemRectsValid) {
        m_itemRects = itemRectsIn(QRectF(rect()));
        m_itemRectsValid = true;
    }
    return m_itemRects;
}

void PictureView::setCurrentItem(int item)
{
    if (item < -1 || item >= itemCount())
        item = -1;
    // Choosing the same item again neither repaints nor emits, which also ends a loop between two
    // views that follow each other's choice.
    if (item == m_current)
        return;
    m_current = item;
    update();
    emit currentItemChanged(item);
}

QString PictureView::itemText(int item) const
{
    const int row = rowOfItem(item);
    if (row < 0 || row >= static_cast<int>(m_table.rows.size()))
        return {};
    const std::vector<std::string>& cells = m_table.rows[static_cast<std::size_t>(row)];
    QStringList parts;
    // Empty cells are left out, and a cell without a header stands alone: headers "Word" and
    // "Count" over "tree" and "12" give "Word: tree; Count: 12".
    for (std::size_t column = 0; column < cells.size(); ++column) {
        if (cells[column].empty())
            continue;
        const QString header = column < m_table.header.size() ? fromUtf8(m_table.header[column]) : QString();
        parts << (header.isEmpty() ? fromUtf8(cells[column]) : header + QStringLiteral(": ") + fromUtf8(cells[column]));
    }
    return parts.join(QStringLiteral("; "));
}

int PictureView::itemAt(const QPointF& point) const
{
    const std::vector<QRectF>& rects = itemRects();
    int nearest = -1;
    // An item that contains the point wins at once, the first in order if several do. Otherwise
    // the nearest centre less than one unit away is taken, which makes small items easier to hit.
    // With a unit of 12, centres at 8 and 10 give the first, and one at 12 gives -1.
    qreal nearestDistance = unit();
    for (std::size_t item = 0; item < rects.size(); ++item) {
        if (rects[item].contains(point))
            return static_cast<int>(item);
        const QPointF centre = rects[item].center();
        const qreal distance = std::hypot(centre.x() - point.x(), centre.y() - point.y());
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = static_cast<int>(item);
        }
    }
    return nearest;
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF area(rect());
    paintPicture(painter, area);
    const std::vector<QRectF>& rects = itemRects();
    if (m_current >= 0 && m_current < static_cast<int>(rects.size())) {
        // The chosen item: a ring round it, dashed while the picture has the keyboard.
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(ChosenMark, std::max<qreal>(2, unit() / 6), hasFocus() ? Qt::DashLine : Qt::SolidLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const qreal margin = unit() / 6;
        painter.drawRect(rects[static_cast<std::size_t>(m_current)].adjusted(-margin, -margin, margin, margin));
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void PictureView::moveTo(int item)
{
    const int count = itemCount();
    if (count == 0)
        return;
    // Clamping keeps the choice at the ends: Left on item 0 asks for -1 and stays on 0, where
    // setCurrentItem(-1) would clear it.
    setCurrentItem(std::clamp(item, 0, count - 1));
}

void PictureView::keyPressEvent(QKeyEvent* event)
{
    const int count = itemCount();
    const int current = m_current;
    switch (event->key()) {
    case Qt::Key_Left:
        // With nothing chosen yet, any arrow key starts at the first item.
        moveTo(current < 0 ? 0 : current - 1);
        break;
    case Qt::Key_Right:
        moveTo(current < 0 ? 0 : current + 1);
        break;
    case Qt::Key_Up:
        moveTo(current < 0 ? 0 : itemAbove(current));
        break;
    case Qt::Key_Down:
        moveTo(current < 0 ? 0 : itemBelow(current));
        break;
    case Qt::Key_Home:
        moveTo(0);
        break;
    case Qt::Key_End:
        moveTo(count - 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // When there is nothing to open, the base class leaves Enter unaccepted, so it passes on
        // to the parent, such as a dialog with a default button.
        if (m_opensItems && current >= 0)
            emit itemActivated(current);
        else
            QWidget::keyPressEvent(event);
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void PictureView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const int item = itemAt(event->position());
    // A click on an empty spot takes the focus but keeps the current item.
    if (item < 0)
        return;
    // Chosen before it is activated, so listeners hear of the new current item first.
    setCurrentItem(item);
    if (m_opensOnClick)
        emit itemActivated(item);
}

void PictureView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int item = itemAt(event->position());
    if (item >= 0)
        emit itemActivated(item);
}

void PictureView::resizeEvent(QResizeEvent* event)
{
    // The cached rectangles were computed for the old size.
    layoutChanged();
    QWidget::resizeEvent(event);
}

bool PictureView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int item = itemAt(help->pos());
        if (item >= 0)
            QToolTip::showText(help->globalPos(), itemText(item), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

} // namespace vorlane::app
