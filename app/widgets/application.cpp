/*
 * Routes Qt's event delivery through runGuarded(); when a handler throws, notify() returns false
 * because `handled` was never set.
 */
#include "application.h"

#include "error_handler.h"

namespace vorlane::app {

VorlaneApplication::VorlaneApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool VorlaneApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    runGuarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace vorlane::app
