#include "about_box.h"

// The about box arrives with its own module; until then the link does nothing.

namespace vorlane::app {

void ShowAboutBox(QWidget*, const QString&, const QString&, const QString&, const QString&) {}

} // namespace vorlane::app
