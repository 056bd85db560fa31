#pragma once
// A row of controls (links, say) that goes on in a second row, and a third, where it is given
// less width than they take side by side, each at its own width, in their order: at a window's
// smallest size none is cut off at the edge. Laid out as a QHBoxLayout otherwise (its spacing,
// its items; a stretch at its end is passed over), so that code adding to the row needs no
// change.

#include <QHBoxLayout>

namespace vorlane::app {

class WrappingRow : public QHBoxLayout {
public:
    WrappingRow() = default;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // As narrow as its widest control.
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the shown controls out in rows within `rect`, placing them when `place`; returns
    // the height the rows take.
    int arrange(const QRect& rect, bool place) const;
};

} // namespace vorlane::app
