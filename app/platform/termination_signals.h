#pragma once
// SIGTERM, SIGINT and SIGHUP close the program's windows as the user would, so that the
// working file is removed and the settings are saved when the session ends or a terminal
// stops the program.

namespace vorlane::app {

// Installs the handlers; the windows are closed on the GUI thread once the event loop runs.
void closeWindowsOnTerminationSignals();

} // namespace vorlane::app
