#pragma once
// The main window's place and size, kept in the settings (Settings::form: "FormHeight",
// "FormLeft", "FormTop", "FormWidth", frame included), and restored as they were: the stored
// size and place, never smaller than the window's minimum size, and a placement that would leave
// the window out of sight (off every screen, or absurdly small or large) brought back onto a
// screen. Sizes are in the window system's own (device-independent) pixels, so a window keeps
// its size as the user's scale changes with the screen or QT_SCALE_FACTOR.

#include <QList>
#include <QRect>
#include <QSize>

#include "app/platform/settings_file.h"

class QWidget;

namespace vorlane::app {

// Room kept for a frame that the window manager has not drawn yet (a title bar at 2x).
inline constexpr QSize UnknownFrameAllowance(16, 64);
// A restored window is never smaller than this (frame included).
inline constexpr QSize MinimumPlacedSize(120, 60);

// `frame` itself when it lies wholly on the screens' available areas (`screens`, the primary
// first); otherwise moved (and shrunk if needed) into the screen it overlaps most, or the primary.
// A size below MinimumPlacedSize is raised to it first.
QRect keepOnScreen(const QRect& frame, const QList<QRect>& screens);

// Restores `stored` on `screens` (available areas, primary first): a missing value keeps the
// window's own; the size, frame included, no smaller than the window's minimum plus its frame;
// then kept on the screens.
void applyFormPlacement(QWidget* window, const StoredPlacement& stored, const QList<QRect>& screens);

// The same on the program's screens.
void restoreFormPlacement(QWidget* window, const StoredPlacement& stored);

// The window's placement as it is stored: its frame's position and size. A maximised or full
// screen window gives the place and size it comes back to when it is restored.
StoredPlacement placementOf(const QWidget* window);

} // namespace vorlane::app
