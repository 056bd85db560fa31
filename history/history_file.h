#pragma once
// Where the history lives, and making its folder and file private. One file per user, for
// every copy of the program (the window and vorlane-scan alike):
// $XDG_DATA_HOME/Vorlane/history.sqlite, or ~/.local/share/Vorlane/history.sqlite when
// XDG_DATA_HOME is unset or not an absolute path. The folder is made 0700 and the file 0600
// whatever the umask: the file holds the user's sentences.

#include <ctime>
#include <optional>
#include <string>

#include "history/store_result.h"

namespace vorlane::history {

// The file for these values of XDG_DATA_HOME and HOME ("" when unset).
std::string historyFileFor(const std::string& dataHome, const std::string& home);
// The file for this process's environment.
std::string defaultHistoryFile();

// Makes the file's folder (0700; its parents as the umask has them) and the file (0600, empty)
// when missing, and takes away the rights of others from both when present. A link in place
// of the file is refused.
std::optional<StoreError> prepareHistoryFile(const std::string& file);

// Moves a damaged file aside as "<file>.damaged-YYYY-MM-DD" (with "-2", "-3"... when that is
// taken), its write-ahead log with it; the shared-memory file goes. Returns the new name of
// the file, or none when it could not be moved.
std::optional<std::string> moveDamagedFileAside(const std::string& file, std::time_t now);

// The message for a failed system call on `file` (errno `error`).
StoreError fileError(const std::string& file, int error);

} // namespace vorlane::history
