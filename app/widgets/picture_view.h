#pragma once
// A picture shown in a window: drawn by its routine at the size of the window's text, with its
// data as a table, and items (a graph's points, a histogram's bars, a strip's cells) that the
// keyboard and the mouse choose one at a time. The chosen item is marked in the picture and
// said in words (itemText), as the tooltip says the item under the mouse; each item stands
// for a row of the table.
//
// Keys: Left and Right go to the item before and after, Home and End to the first and last, Up
// and Down to the item above and below where a picture has rows of items (else as Left and
// Right); Enter or Return opens the chosen item where the picture opens its items.

#include <QWidget>
#include <vector>

#include "analysis/pictures/picture_tables.h"

class QPainter;

namespace vorlane::app {

class PictureView : public QWidget {
    Q_OBJECT

public:
    explicit PictureView(QWidget* parent = nullptr);

    // The picture's data, a row per item or more (table()), and the item a row stands for.
    const PictureTable& table() const { return m_table; }
    virtual int itemOfRow(int row) const;
    virtual int rowOfItem(int item) const;

    int itemCount() const { return static_cast<int>(itemRects().size()); }
    // The chosen item, -1 for none.
    int currentItem() const { return m_current; }
    void setCurrentItem(int item);
    // What the item shows, in words: its row's cells after their headers.
    virtual QString itemText(int item) const;

    // The unit of the picture's measures: the pixel size of the window's text.
    qreal unit() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void currentItemChanged(int item);
    // Enter on the chosen item where the picture opens its items, a click on an item where a
    // click opens them, or a double-click on an item.
    void itemActivated(int item);

protected:
    // A subclass sets its data with these, then its picture repaints.
    void setTable(PictureTable table);
    // Enter opens the chosen item; with `onClick`, so does a click.
    void setOpensItems(bool opens, bool onClick = false)
    {
        m_opensItems = opens;
        m_opensOnClick = onClick;
    }

    virtual void paintPicture(QPainter& painter, const QRectF& area) const = 0;
    // Where each item is in the picture drawn into `area`: a bar's column, a cell, a small
    // square around a point.
    virtual std::vector<QRectF> itemRectsIn(const QRectF& area) const = 0;
    // The item above or below `item`, for pictures with rows of items.
    virtual int itemAbove(int item) const { return item - 1; }
    virtual int itemBelow(int item) const { return item + 1; }
    // The item at `point`: the one whose place holds it, else the nearest point within a unit.
    int itemAt(const QPointF& point) const;
    // The item places for the widget's size now.
    const std::vector<QRectF>& itemRects() const;
    // Forgets the item places, after the data or the layout changed.
    void layoutChanged();

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void moveTo(int item);

    PictureTable m_table;
    int m_current = -1;
    bool m_opensItems = false;
    bool m_opensOnClick = false;
    mutable std::vector<QRectF> m_itemRects;
    mutable bool m_itemRectsValid = false;
};

} // namespace vorlane::app
