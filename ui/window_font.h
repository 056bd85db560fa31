#pragma once
// The font every window of the program is laid out for: "MS Sans Serif" 8 point, and where it
// is missing a face of Arial's widths, so captions fit the places they were measured in. The
// main window, its dialogs, the print progress dialog and the links all take it from here.

#include <QFont>

namespace vorlane::ui {

QFont windowFont();

} // namespace vorlane::ui
