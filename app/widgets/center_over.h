#pragma once
// Placing a dialog over its owner window, kept on the screen.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace vorlane::app {

// Top-left position of a dialog of `dialog` size centred over `owner` (frame geometry) on a
// screen of `screen` size: past the right (bottom) edge it is put 20 pixels inside that edge,
// otherwise a negative position becomes 20. Halves truncate toward zero.
QPoint centerOverPosition(const QRect& owner, const QSize& dialog, const QSize& screen);

// Moves `dialog` over `owner` by the rule above, using the primary screen's full size.
void centerOver(const QWidget* owner, QWidget* dialog);

} // namespace vorlane::app
