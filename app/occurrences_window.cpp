#include "occurrences_window.h"

// The occurrences window arrives with its own module; until then the link does nothing.

namespace vorlane::app {

void hbViewOccurrencesClick(QWidget*, const QListWidget*, Analysis&) {}

void ShowOccurrences(QWidget*, Analysis&) {}

} // namespace vorlane::app
