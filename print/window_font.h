#pragma once
// The font every window of the program is laid out for: "MS Sans Serif" 8 point, and where it
// is missing a face of Arial's widths, so captions fit the places they were measured in. Here,
// beside the print progress dialog, because that is the lowest layer with windows; the main
// window, its dialogs and the links all take it from here.

#include <QFont>

namespace vorlane::print {

QFont windowFont();

} // namespace vorlane::print
