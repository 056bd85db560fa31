#include "guard_lock.h"

#include <QFile>
#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "analysis/file_error.h"

namespace vorlane::app {

namespace {

// Whether `fd` is the file at `path` now: the holder removes the file when it lets go, so a
// lock taken on a file that was removed meanwhile guards nothing.
bool isAt(int fd, const QByteArray& path)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev
        && opened.st_ino == named.st_ino;
}

} // namespace

GuardLock::GuardLock(QString path) : m_path(QFile::encodeName(path)) {}

GuardLock::~GuardLock()
{
    unlock();
}

GuardLock::Result GuardLock::tryLock()
{
    if (m_fd >= 0)
        return Result::Locked;
    for (;;) {
        const int fd = ::open(m_path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            m_error = QString::fromStdString(systemErrorText(errno));
            return Result::Failed;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK)
                return Result::Held;
            m_error = QString::fromStdString(systemErrorText(error));
            return Result::Failed;
        }
        if (!isAt(fd, m_path)) {
            ::close(fd);
            continue;
        }
        ::fchmod(fd, 0600);
        // For whoever looks: the holder's process id. A full folder leaves the file empty.
        const std::string id = std::to_string(::getpid()) + '\n';
        if (::ftruncate(fd, 0) == 0 && ::write(fd, id.data(), id.size()) < 0)
            ::ftruncate(fd, 0);
        m_fd = fd;
        return Result::Locked;
    }
}

void GuardLock::unlock()
{
    if (m_fd < 0)
        return;
    // Removed while still held: a copy that opens the name afterwards makes a new file.
    ::unlink(m_path.constData());
    ::close(m_fd);
    m_fd = -1;
}

} // namespace vorlane::app
