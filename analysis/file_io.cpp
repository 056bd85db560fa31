#include "file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <utility>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file_error.h"
#include "line_splitting.h"

namespace vorlane {

namespace {

// Closes the descriptor on every path out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    // A negative descriptor is allowed, since readWholeFile wraps the result of open() before
    // checking it.
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor twice.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// write() may take only part of the data: if it takes 6 of 10 bytes, the next round writes the
// other 4.
void writeAll(int fd, const char* data, std::size_t size, const std::string& path)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throw cannotWriteFile(path, errno);
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

} // namespace

bool isExistingFile(const std::string& path)
{
    struct stat info {};
    // stat() follows links, so a link to a regular file counts; any failure gives false.
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

int openRegularFile(const std::string& path)
{
    // O_NONBLOCK only matters for the open itself and for FIFOs and devices, which are refused
    // right after: reading a regular file ignores it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        if (fd >= 0)
            ::close(fd);
        throw cannotOpenFile(path);
    }
    return fd;
}

std::string readWholeFile(const std::string& path, const StopFlag* stop)
{
    FileDescriptor file(openRegularFile(path));
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        throw cannotOpenFile(path);

    std::string bytes;
    // The size is a hint only: the file may change while it is read.
    reserveLarge(bytes, static_cast<std::size_t>(info.st_size) + 1);
    bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(bytes.size() * 2 + 4096);
        throwIfStopped(stop);
        const std::size_t room = bytes.size() - filled;
        const ssize_t got
            = ::read(file.get(), bytes.data() + filled, stop != nullptr ? std::min(room, StopCheckBytes) : room);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw cannotOpenFile(path);
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

void adviseHugePages(const void* data, std::size_t size)
{
    constexpr std::uintptr_t HugePage = std::uintptr_t{2} << 20;
    if (size < 4 * HugePage)
        return;
    // Only whole huge pages inside the buffer can be advised; the edges stay as they are.
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    // Rounds the start up and the end down to 2 MB: a buffer from 3 MB to 11 MB is advised from 4
    // MB to 10 MB.
    const std::uintptr_t first = (begin + HugePage - 1) & ~(HugePage - 1);
    const std::uintptr_t last = (begin + size) & ~(HugePage - 1);
    if (last > first)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE); // a hint; failure is harmless
}

void reserveLarge(std::string& buffer, std::size_t capacity)
{
    // The advice must come after the reserve, which may move the buffer, and before the pages are
    // first written to.
    buffer.reserve(capacity);
    adviseHugePages(buffer.data(), capacity);
}

FileReader::FileReader(const std::string& path) : m_path(path), m_fd(openRegularFile(path)) {}

FileReader::~FileReader()
{
    ::close(m_fd);
}

std::size_t FileReader::read(char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t got = ::read(m_fd, buffer, size);
        // May be fewer bytes than asked for; only 0 for a nonzero size means the end.
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            throw cannotOpenFile(m_path);
    }
}

ReplacingFileWriter::ReplacingFileWriter(std::string path) : m_path(std::move(path))
{
    // A hidden name beside the file, so that the rename stays within one file system.
    const std::size_t nameStart = m_path.rfind('/') == std::string::npos ? 0 : m_path.rfind('/') + 1;
    // For "docs/a.txt" this is "docs/.a.txt-XXXXXX"; mkostemp replaces the X's in place, so the
    // member then holds the real name.
    m_temporaryPath = m_path.substr(0, nameStart) + "." + m_path.substr(nameStart) + "-XXXXXX";
    m_fd = ::mkostemp(m_temporaryPath.data(), O_CLOEXEC);
    if (m_fd < 0)
        throw cannotCreateFile(m_path);
    // What is written here is a copy of the text of the user's document: private, whatever the umask.
    ::fchmod(m_fd, 0600);
}

ReplacingFileWriter::~ReplacingFileWriter()
{
    // A descriptor still open means commit() was not called.
    if (m_fd >= 0) {
        ::close(m_fd);
        ::unlink(m_temporaryPath.c_str());
    }
}

void ReplacingFileWriter::write(std::string_view bytes)
{
    writeAll(m_fd, bytes.data(), bytes.size(), m_path);
}

void ReplacingFileWriter::truncate(std::uint64_t size)
{
    const auto length = static_cast<off_t>(size);
    // ftruncate does not move the write position. Without the seek, cutting 100 bytes to 60 would
    // put the next write at 100 and leave zeros between.
    if (::ftruncate(m_fd, length) != 0 || ::lseek(m_fd, length, SEEK_SET) != length)
        throw cannotWriteFile(m_path, errno);
}

void ReplacingFileWriter::commit()
{
    const int fd = m_fd;
    // Cleared first, so the destructor neither closes the descriptor again nor unlinks; the
    // failure paths below remove the temporary file themselves. Nothing can be written after
    // commit().
    m_fd = -1;
    if (::close(fd) != 0) {
        // Saved because unlink() may overwrite errno.
        const int error = errno;
        ::unlink(m_temporaryPath.c_str());
        throw cannotWriteFile(m_path, error);
    }
    // rename() replaces an existing target in one step, so the path names either the old contents
    // or the new.
    if (::rename(m_temporaryPath.c_str(), m_path.c_str()) != 0) {
        ::unlink(m_temporaryPath.c_str());
        throw cannotCreateFile(m_path);
    }
}

} // namespace vorlane
