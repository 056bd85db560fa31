#pragma once
// A window's position and size kept in the settings file under four keys: prefix + "Height",
// "Left", "Top", "Width" (frame included). On a screen wider than 800 pixels the window and its
// controls are scaled by screen width : 800 when the placement is loaded.
//
// Two choices of ours: the size is stored unscaled (divided back by the factor applied at load),
// so it does not grow from start to start; and a stored placement that would leave the window
// out of sight (off every screen, or absurdly small or large) is brought back onto a screen.

#include <QList>
#include <QRect>
#include <QSize>
#include <optional>
#include <string>

#include "app/platform/settings_file.h"

class QWidget;

namespace vorlane::app {

// The screen width the controls are designed for.
inline constexpr int DesignScreenWidth = 800;
// Room kept for a frame that the window manager has not drawn yet (a title bar at 2x).
inline constexpr QSize UnknownFrameAllowance(16, 64);
// A restored window is never smaller than this (frame included).
inline constexpr QSize MinimumPlacedSize(120, 60);

// The four stored values; none where the key is missing or its value is not an integer.
struct StoredPlacement {
    std::optional<int> height;
    std::optional<int> left;
    std::optional<int> top;
    std::optional<int> width;
};

StoredPlacement readPlacement(const SettingsLines& lines, const std::string& prefix);

// Deletes the first line of each placement key, then appends the four new lines
// (Height, Left, Top, Width of `frame`).
void replacePlacement(SettingsLines& lines, const std::string& prefix, const QRect& frame);

// length * numerator / denominator to the nearest integer, halves away from zero.
int scaleLength(int length, int numerator, int denominator);

// `frame` itself when it lies wholly on the screens' available areas (`screens`, the primary
// first); otherwise moved (and shrunk if needed) into the screen it overlaps most, or the primary.
// A size below MinimumPlacedSize is raised to it first.
QRect keepOnScreen(const QRect& frame, const QList<QRect>& screens);

// Scales the window's client size, the position, size and font of each of its named controls,
// and its own font by screenWidth : 800, all by the same factor (font sizes are not rounded to
// whole points, so the text grows as much as the controls). A window of fixed size keeps a
// fixed size, the scaled one. Screens up to 800 pixels wide change nothing.
void scaleWindow(QWidget* window, int screenWidth);

// The screen width to scale a window for: `screenWidth`, lowered where the window scaled by
// it (`client` plus `frame`) would not fit `available`, down to no scaling at all.
int fittingScreenWidth(int screenWidth, QSize client, QSize frame, QSize available);

// loadFormPlacement with the screen given: applies the stored values of `lines` (the position
// only, for a window of fixed size), scales by screenWidth : 800, or less where the window would
// not fit the primary screen, and keeps the window on `screens` (available areas, primary first).
// Empty `lines` change nothing.
void applyFormPlacement(QWidget* window, const SettingsLines& lines, const std::string& prefix, int screenWidth,
    const QList<QRect>& screens);

// Restores the window's placement from the file and scales it for the primary screen; does
// nothing when the file does not exist, is empty, or the prefix is empty.
void loadFormPlacement(QWidget* window, const std::string& fileName, const std::string& prefix);

// The window's frame as it is stored: its position, and its size with the frame, unscaled.
QRect storedFrameOf(const QWidget* window);

} // namespace vorlane::app
