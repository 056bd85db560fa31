#pragma once
// A private temporary folder (mode 0700, a fresh name under $TMPDIR or /tmp, or a hidden one in
// a given folder) for the working file of one analysis that runs beside others; removed with
// everything in it on destruction.
//
// A process that is killed leaves its folders behind. While it lives it holds a lock on each
// (flock(), which the system lets go of when the process ends, however it ends), so that
// removeStaleWorkingFolders() can tell a running copy's folder from one left by a copy that is
// gone, without guessing by age.

#include <string>

namespace vorlane {

class WorkingFolder {
public:
    // Throws std::runtime_error when the folder cannot be created.
    WorkingFolder();
    // A hidden folder ".vorlane-XXXXXX" in `parent`, so that its files can be renamed into
    // `parent` (the same file system). Throws std::runtime_error as above.
    explicit WorkingFolder(const std::string& parent);
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    // The folder, without a trailing '/'.
    const std::string& path() const { return m_path; }

private:
    void make(const std::string& parent, const char* name);

    std::string m_path;
    int m_lock = -1; // the folder itself, opened and locked while this object lives
};

// Removes the hidden working folders in `parent` that no living process holds: those of copies
// that were killed. Folders of copies still running, and everything else in `parent`, stay.
// Failures are passed over: what cannot be removed now is tried at the next start.
void removeStaleWorkingFolders(const std::string& parent);

} // namespace vorlane
