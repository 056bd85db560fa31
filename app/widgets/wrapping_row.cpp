/*
 * Lays controls out from left to right and starts a new row when the next one does not fit.
 * arrange() does the walk for both uses: heightForWidth() only measures with it, while
 * setGeometry() also moves the controls.
 */
#include "wrapping_row.h"

#include <QWidget>
#include <algorithm>

namespace vorlane::app {

namespace {

// The gap between two rows: a third of the gap between two controls of a row.
int rowGap(int spacing)
{
    // A spacing of 12 gives 4; a spacing of 4 would give 1 and is raised to 2.
    return std::max(2, spacing / 3);
}

} // namespace

int WrappingRow::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    return arrange(QRect(0, 0, width, 0), false) + margins.top() + margins.bottom();
}

QSize WrappingRow::minimumSize() const
{
    // The largest single control sets the minimum, because every control can wrap onto a row of
    // its own.
    QSize widest;
    for (int i = 0; i < count(); ++i) {
        const QLayoutItem* item = itemAt(i);
        if (!item->isEmpty())
            widest = widest.expandedTo(item->minimumSize());
    }
    const QMargins margins = contentsMargins();
    return widest + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void WrappingRow::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect.marginsRemoved(contentsMargins()), true);
}

int WrappingRow::arrange(const QRect& rect, bool place) const
{
    // spacing() may be negative when neither the layout nor the style sets one.
    const int gap = std::max(0, spacing());
    int x = rect.left();
    int y = rect.top();
    int rowHeight = 0;
    for (int i = 0; i < count(); ++i) {
        QLayoutItem* item = itemAt(i);
        // Hidden controls and the stretch that ends the row take no room.
        if (item->isEmpty() || item->spacerItem() != nullptr)
            continue;
        const QSize size = item->sizeHint().boundedTo(QSize(rect.width(), QWIDGETSIZE_MAX));
        // QRect::right() is left + width - 1, hence the + 1. In a width of 200 with a gap of 10,
        // two controls of 90 end at 190 and a third, starting at 200, wraps.
        if (x > rect.left() && x + size.width() > rect.right() + 1) {
            x = rect.left();
            y += rowHeight + rowGap(gap);
            rowHeight = 0;
        }
        if (place)
            item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + gap;
        rowHeight = std::max(rowHeight, size.height());
    }
    return y + rowHeight - rect.top();
}

} // namespace vorlane::app
