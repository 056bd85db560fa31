#include "print_vorlane.h"

// Printing arrives with its own module; until then the link does nothing.

namespace vorlane::print {

void hbPrintVorlaneClick(QWidget*, const Analysis&, const QString&, const QString&, const QFont&) {}

} // namespace vorlane::print
