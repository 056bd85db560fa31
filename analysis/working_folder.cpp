#include "working_folder.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorlane {

namespace {

constexpr std::string_view HiddenPrefix = ".vorlane-";
constexpr std::size_t HiddenNameLength = HiddenPrefix.size() + 6; // mkdtemp's XXXXXX

// mkdtemp makes the folder under a name no other process can have taken.
std::string madeFolder(const std::string& base, const char* name)
{
    // mkdtemp writes the chosen name over the trailing X characters in place, hence an own
    // writable string. Bases "/tmp" and "/tmp/" both give "/tmp/vorlane-XXXXXX".
    std::string pattern = base + (base.empty() || base.back() != '/' ? "/" : "") + name;
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary folder in " + base);
    return pattern;
}

// Whether `fd`, an open folder, is still the one at `path`.
bool isAt(int fd, const std::string& path)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev
        && opened.st_ino == named.st_ino;
}

} // namespace

WorkingFolder::WorkingFolder()
{
    std::error_code noTemp;
    std::string base = std::filesystem::temp_directory_path(noTemp).string();
    if (noTemp || base.empty())
        base = "/tmp";
    make(base, "vorlane-XXXXXX");
}

WorkingFolder::WorkingFolder(const std::string& parent)
{
    make(parent, ".vorlane-XXXXXX");
}

void WorkingFolder::make(const std::string& parent, const char* name)
{
    // A start's sweep may lock and remove a folder in the moment between its making and its
    // locking here; the folder is then made again under another name.
    for (int attempt = 0;; ++attempt) {
        m_path = madeFolder(parent, name);
        m_lock = ::open(m_path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (m_lock < 0)
            throw std::runtime_error("cannot open the temporary folder " + m_path);
        // Private whatever the umask: it holds the text of the user's document.
        ::fchmod(m_lock, 0700);
        const bool locked = ::flock(m_lock, LOCK_EX | LOCK_NB) == 0;
        // A file system without locks leaves it unlocked, and a sweep, which cannot lock it
        // either, leaves it alone.
        if ((locked || errno != EWOULDBLOCK) && isAt(m_lock, m_path))
            return;
        ::close(m_lock);
        m_lock = -1;
        if (attempt == 3)
            throw std::runtime_error("cannot keep a temporary folder in " + parent);
    }
}

WorkingFolder::~WorkingFolder()
{
    // Removed while still locked, so that no sweep takes it half-removed.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
    if (m_lock >= 0)
        ::close(m_lock);
}

void removeStaleWorkingFolders(const std::string& parent)
{
    const int parentFd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd < 0)
        return;
    DIR* listing = ::fdopendir(parentFd);
    if (listing == nullptr) {
        ::close(parentFd);
        return;
    }
    const std::string prefix = parent.empty() || parent.back() == '/' ? parent : parent + '/';
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name.size() != HiddenNameLength || !name.starts_with(HiddenPrefix))
            continue;
        struct stat info {};
        if (::fstatat(parentFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(info.st_mode)
            || info.st_uid != ::geteuid())
            continue;
        const int fd = ::openat(parentFd, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A lock that can be taken is held by no living process.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            std::error_code ignored;
            std::filesystem::remove_all(prefix + std::string(name), ignored);
        }
        ::close(fd);
    }
    ::closedir(listing);
}

} // namespace vorlane
