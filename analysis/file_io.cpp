#include "file_io.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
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
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }
    // Closes now, so a failing close (delayed write errors on some file systems) is seen.
    int release()
    {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result;
    }

private:
    int m_fd;
};

void writeAll(int fd, const char* data, std::size_t size, const std::string& path)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throw cannotWriteFile(path, std::strerror(errno));
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

} // namespace

bool isExistingFile(const std::string& path)
{
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string readWholeFile(const std::string& path)
{
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        throw cannotOpenFile(path);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        throw cannotOpenFile(path);

    std::string bytes;
    // The size is a hint only: the file may change while it is read.
    bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(bytes.size() * 2 + 4096);
        const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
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

std::string readLinesCrLf(const std::string& path)
{
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        throw cannotOpenFile(path);
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode))
        throw cannotOpenFile(path);

    std::string joined;
    // Room for the usual few lone line feeds that grow into CR LF; capacity not written to
    // costs no memory.
    const auto size = static_cast<std::size_t>(info.st_size);
    joined.reserve(size + size / 32 + 64);
    constexpr std::size_t PieceSize = 1 << 20;
    const std::unique_ptr<char[]> piece(new char[PieceSize]);
    bool pendingCr = false;
    for (;;) {
        const ssize_t got = ::read(file.get(), piece.get(), PieceSize);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw cannotOpenFile(path);
        }
        if (got == 0)
            break;
        if (!appendLinesCrLf(joined, std::string_view(piece.get(), static_cast<std::size_t>(got)), pendingCr))
            break; // a NUL byte ends the text
    }
    if (!joined.empty() && !endsWithCrLf(joined))
        joined.append("\r\n", 2);
    return joined;
}

void writeLinesCrLf(const std::string& path, std::string_view text)
{
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.get() < 0)
        throw cannotCreateFile(path);

    if (hasOnlyCrLfBreaks(text)) {
        // The usual case (the loader's own text): the file is the text as it stands.
        writeAll(file.get(), text.data(), text.size(), path);
        if (!text.empty() && !endsWithCrLf(text))
            writeAll(file.get(), "\r\n", 2, path);
        if (file.release() != 0)
            throw cannotWriteFile(path, std::strerror(errno));
        return;
    }

    // Lines are gathered into one buffer so that short lines do not cost a system call each.
    constexpr std::size_t BufferSize = 1 << 20;
    std::string buffer;
    buffer.reserve(BufferSize);
    const auto flush = [&] {
        writeAll(file.get(), buffer.data(), buffer.size(), path);
        buffer.clear();
    };
    forEachLine(text, [&](std::string_view line) {
        if (buffer.size() + line.size() + 2 > BufferSize) {
            flush();
            if (line.size() + 2 > BufferSize) {
                writeAll(file.get(), line.data(), line.size(), path);
                line = {};
            }
        }
        buffer.append(line);
        buffer.append("\r\n", 2);
    });
    flush();
    if (file.release() != 0)
        throw cannotWriteFile(path, std::strerror(errno));
}

} // namespace vorlane
