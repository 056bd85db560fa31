/*
 * Works out where the history file lives, makes its folder and the file private, and renames a
 * damaged file out of the way. The store calls prepareHistoryFile before it opens a connection, so
 * SQLite finds a file that already has its rights set. Failed system calls become a StoreError
 * through fileError, which needs the errno saved right after the failure.
 */
#include "history_file.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "analysis/file_error.h"

namespace vorlane::history {

namespace {

std::string parentOf(const std::string& file)
{
    return std::filesystem::path(file).parent_path().string();
}

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::string historyFileFor(const std::string& dataHome, const std::string& home)
{
    // A relative XDG_DATA_HOME such as "data" is passed over: with home "/home/u" the base is then
    // "/home/u/.local/share".
    const std::filesystem::path base = !dataHome.empty() && dataHome.front() == '/'
        ? std::filesystem::path(dataHome)
        : std::filesystem::path(home) / ".local/share";
    return (base / "Vorlane" / "history.sqlite").string();
}

std::string defaultHistoryFile()
{
    return historyFileFor(environment("XDG_DATA_HOME"), environment("HOME"));
}

StoreError fileError(const std::string& file, int error)
{
    if (error == ENOSPC || error == EDQUOT || error == EFBIG)
        return {StoreErrorKind::Full, "Cannot write the history file " + file + ": the disk is full."};
    return {StoreErrorKind::Unavailable, "Cannot write the history file " + file + ": " + systemErrorText(error) + "."};
}

std::optional<StoreError> prepareHistoryFile(const std::string& file)
{
    const std::string folder = parentOf(file);
    // A failure to make the parents shows up in the mkdir below, which then has no folder to work
    // in.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(folder).parent_path(), ignored);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return fileError(file, errno);
    struct stat info {};
    // lstat looks at a link itself, so a link in place of the folder fails the S_ISDIR test.
    if (::lstat(folder.c_str(), &info) != 0)
        return fileError(file, errno);
    if (!S_ISDIR(info.st_mode))
        return StoreError{
            StoreErrorKind::Unavailable, "Cannot write the history file " + file + ": " + folder + " is not a folder."};
    if ((info.st_mode & 077) != 0 && info.st_uid == ::getuid() && ::chmod(folder.c_str(), 0700) != 0)
        return fileError(file, errno);

    // O_NOFOLLOW: a link planted in place of the file is not followed to someone else's file.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return fileError(file, errno);
    // The umask cuts the mode given to open, and an existing file ignores it, so fchmod sets the
    // rights in both cases.
    const bool privateFile = ::fchmod(fd, 0600) == 0;
    // Saved at once, because close may change errno.
    const int error = errno;
    ::close(fd);
    if (!privateFile)
        return fileError(file, error);
    return std::nullopt;
}

std::optional<std::string> moveDamagedFileAside(const std::string& file, std::time_t now)
{
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &utc);
    const std::string base = file + ".damaged-" + date;
    std::string aside = base;
    // With the plain name and "-2" both taken, the loop ends on "-3".
    for (int k = 2; std::filesystem::exists(aside) && k < 1000; ++k)
        aside = base + "-" + std::to_string(k);
    if (::rename(file.c_str(), aside.c_str()) != 0)
        return std::nullopt;
    // The log holds the damaged file's last writes: it goes with it, under its name.
    ::rename((file + "-wal").c_str(), (aside + "-wal").c_str());
    ::unlink((file + "-shm").c_str());
    return aside;
}

} // namespace vorlane::history
