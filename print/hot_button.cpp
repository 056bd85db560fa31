/*
 * Shows a push button as an underlined link. The constructor stores the look in the widget's font
 * and palette, and paintEvent() draws the caption from them.
 */
#include "hot_button.h"

#include <QPainter>

#include "print/window_font.h"

namespace vorlane::print {

THotButton::THotButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
    // In a dialog a push button would otherwise answer Enter.
    setAutoDefault(false);
    setCursor(Qt::PointingHandCursor);
    QFont linkFont = windowFont();
    linkFont.setUnderline(true);
    setFont(linkFont);
    QPalette colours = palette();
    colours.setColor(QPalette::Active, QPalette::ButtonText, Qt::blue);
    colours.setColor(QPalette::Inactive, QPalette::ButtonText, Qt::blue);
    colours.setColor(QPalette::Disabled, QPalette::ButtonText, Qt::gray);
    setPalette(colours);
}

void THotButton::paintEvent(QPaintEvent*)
{
    // The base class is not called, so no button frame or pressed look appears. The palette's
    // current colour group picks the pen, which turns a disabled link gray.
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace vorlane::print
