#pragma once
// What the program does when its main window closes: a print in progress is cancelled, any
// other window of the program goes with it, the working file is removed, and the settings (the
// options and the windows' places and sizes) are written in one go.

#include <string>

#include "app/platform/settings_file.h"

class QWidget;

namespace vorlane::app {

// Cancels a report that is printing, closes every other top-level window of the program
// (rejecting open dialogs, so their event loops end) and closes the modal dialogs first.
void closeOtherWindows(const QWidget* mainWindow);

// Removes the working file; a file that cannot be removed is left.
void removeWorkingFile(const std::string& path);

// Writes every line of `settings` (settingsLines()) as the whole file at appDir +
// "Vorlane.ini", through one atomic replacement: a kill at any moment leaves the old file or
// the new one, never the options without the placement. Throws FileError.
void saveSettings(const std::string& appDir, const Settings& settings);

} // namespace vorlane::app
