/*
 * Draws a two-pixel rule in the palette's dark and light colours across its whole width and lets
 * mouse events through to what lies beneath.
 */
#include "bevel.h"

#include <QPainter>

namespace vorlane::app {

TBevel::TBevel(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TBevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, 0, width() - 1, 0);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, 1, width() - 1, 1);
}

} // namespace vorlane::app
