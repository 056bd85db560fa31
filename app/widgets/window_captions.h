#pragma once
// The fixed captions of the program's windows. (The main window's caption carries the version:
// vorlane::WindowCaption of vorlane_version.h. The occurrences window's caption names the word it
// shows; the print progress dialog keeps its "Print" beside it in print/.)

#include "vorlane_version.h"

namespace vorlane::app {

// The about box shows "About " and this.
inline constexpr char AboutBoxProductName[] = "Vorlane " VORLANE_VERSION_MAJOR_MINOR;

} // namespace vorlane::app
