#pragma once
// Where the program keeps its files. A copy whose folder the user can write (the build tree, an
// unpacked portable copy) keeps "Vorlane.ini" and the working file beside itself, as it always
// has. An installed copy keeps the settings in the user's configuration folder and the working
// file in a private folder of the user's: $XDG_CONFIG_HOME/Vorlane/ and $XDG_RUNTIME_DIR/vorlane/
// (else $XDG_CACHE_HOME/vorlane/).

#include <QString>

namespace vorlane::app {

// Each folder ends in '/'.
struct FileLocations {
    QString settingsFolder; // holds "Vorlane.ini"
    QString workingFolder;  // holds the working file; private to the user when per-user
    QString defaultOpenDir; // the folder listed while the settings name none (first start)
    bool perUser = false;   // the per-user folders, not the program's folder
};

// The outside facts the choice depends on. Empty texts stand for unset variables.
struct LocationFacts {
    QString programFolder;
    bool programFolderWritable = false;
    // The program's folder is where the build installs it: an installed copy even for a user
    // (root) who may write there.
    bool programFolderIsInstallFolder = false;
    QString configHome; // XDG_CONFIG_HOME
    QString runtimeDir; // XDG_RUNTIME_DIR
    QString cacheHome;  // XDG_CACHE_HOME
    QString home;       // the user's home folder
    QString documents;  // the user's XDG documents folder, "" when it is unset or not a folder
};

// The choice itself, from the facts alone. XDG variables that are not absolute paths are
// ignored, as the XDG base directory rules say.
FileLocations chooseFileLocations(const LocationFacts& facts);

// The facts of this process: the folder of `programFolder`, the environment, and whether this
// user can create a file in that folder (by trying, so it holds for read-only mounts too).
LocationFacts locationFactsFor(const QString& programFolder);

// True when a file can be created in `folder` now.
bool canCreateFilesIn(const QString& folder);

// Makes the folders ready: the working folder private (see private_folder.h) when per-user, the
// settings folder created when missing, with mode 0700 (its failure shows when the settings are
// written); removes the working folders of copies that were killed (working_folder.h); and has
// Qt keep its own settings (the file dialog's recent folders) in the settings folder, not in
// the user's configuration folder. Throws std::runtime_error when the working folder cannot be
// made private.
void prepareFileLocations(const FileLocations& locations);

} // namespace vorlane::app
