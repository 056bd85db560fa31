#pragma once
// The documents of a folder, as vorlane-scan's folder arguments and the folder overview take
// them: files whose names pass a test (by default the document kinds the program reads),
// sorted by name with the program's collation, hidden entries (names starting with '.')
// left out. Symbolic links to files count as the files; symbolic links to folders are never
// followed, and a folder reached a second time (through a bind mount) is not read again, so a
// walk always ends.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlane {

// A document found, or a folder that could not be read (`error` set, `path` the folder).
struct FolderEntry {
    std::string path; // the folder's path as given, joined with the names below it by '/'
    // "" for a document; for a folder, "Cannot open folder <path>", or "Cannot read folder
    // <path>: <reason>" when it can be listed but not entered (its files cannot be looked at)
    // or its listing broke off
    std::string error;
};

// Decides by file name (without folder) whether a file is listed.
using FileNameTest = std::function<bool(std::string_view name)>;

// True when `path` names a folder (a symbolic link to one included, as a command-line
// argument is followed once).
bool isFolder(const std::string& path);

// The documents in `folder`: its files in name order, then, with `recursive`, each subfolder's
// documents in the same way, subfolders in name order. A folder that cannot be opened or
// entered, or whose listing fails part-way, gives one entry with its error, in its place.
std::vector<FolderEntry> listFolderDocuments(
    const std::string& folder, bool recursive, const FileNameTest& isListed = {});

} // namespace vorlane
