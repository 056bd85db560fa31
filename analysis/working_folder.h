#pragma once
// A private temporary folder (mode 0700, a fresh name under $TMPDIR or /tmp, or a hidden one in
// a given folder) for the working file of one analysis that runs beside others; removed with
// everything in it on destruction.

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
    std::string m_path;
};

} // namespace vorlane
