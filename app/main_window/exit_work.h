#pragma once
// What the program does when its main window closes: a print in progress is cancelled, any
// other window of the program goes with it, the working file is removed, and the options and
// the window's placement are written in one go.

#include <string>

#include "app/platform/settings_file.h"

class QRect;
class QWidget;

namespace vorlane::app {

// Cancels a report that is printing, closes every other top-level window of the program
// (rejecting open dialogs, so their event loops end) and closes the modal dialogs first.
void closeOtherWindows(const QWidget* mainWindow);

// Removes the working file; a file that cannot be removed is left.
void removeWorkingFile(const std::string& path);

// The whole settings file at exit: the six option lines, the four placement lines of `frame`
// under `prefix` and `otherLines` (the other windows' sizes), sorted.
SettingsLines exitSettingsLines(
    const Settings& settings, const std::string& prefix, const QRect& frame, const SettingsLines& otherLines = {});

// Writes exitSettingsLines as the whole file at appDir + "Vorlane.ini", through one atomic
// replacement: a kill at any moment leaves the old file or the new one, never the options
// without the placement. Throws FileError.
void saveSettingsAndPlacement(const std::string& appDir, const Settings& settings, const std::string& prefix,
    const QRect& frame, const SettingsLines& otherLines = {});

} // namespace vorlane::app
