#pragma once
// SIGTERM, SIGINT and SIGHUP close the main window as the user would, so that the working
// file is removed and the settings are saved when the session ends or a terminal stops us.

class QWidget;

namespace vorlane::app {

// Installs the handlers; `window` is closed on the GUI thread when a signal arrives.
void closeOnTerminationSignals(QWidget* window);

} // namespace vorlane::app
