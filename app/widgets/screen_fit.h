#pragma once
// Windows open inside the available area of their screen (without panels and docks), at any
// scale factor: a window too large for it is made smaller (a remembered size is kept only where
// it fits), and one that would cross its edges is moved in.

#include <QRect>

class QWidget;

namespace vorlane::app {

// `frame` (a window's outer rectangle, frame included) made to lie in `available`: shrunk to
// the area's size where it is larger, and moved in only where it crosses an edge. With
// `resizable` false the size is kept and only the position changes.
QRect fitFrameInto(const QRect& frame, const QRect& available, bool resizable);

// Fits `window` to its screen's available area before it is shown (see above); a minimum size
// larger than the area is lowered to it. Before the window manager has drawn a frame, room for
// one is assumed.
void fitToScreen(QWidget* window);

} // namespace vorlane::app
