#pragma once
// A folder that only this user may reach: the single-instance guard's runtime folder and the
// folder of the working file, which holds the text of the user's document.

#include <QString>

namespace vorlane::app {

// Creates `folder` (mode 0700) when it is missing, then checks that it is a folder owned by this
// user that no one else may enter. Throws std::runtime_error, naming the folder, when it is not.
void ensurePrivateFolder(const QString& folder);

// Creates `folder` and each missing folder above it with mode 0700, whatever the umask; folders
// that exist are left as they are. False when one cannot be made.
bool makeFolders(const QString& folder);

} // namespace vorlane::app
