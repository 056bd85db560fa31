#pragma once
// Whole-file reading and writing at the edges of the analysis.

#include <cstdint>
#include <string>
#include <string_view>

#include "stop_flag.h"

namespace vorlane {

// True when `path` names a regular file (folders, devices and pipes are not documents).
bool isExistingFile(const std::string& path);

// Opens `path` for reading the way every document is opened: without waiting, so that a FIFO
// or device put in its place after the path was checked cannot block the open, and then checks
// the opened descriptor itself (a regular file), not the path. Returns the descriptor, which
// the caller closes. Throws FileError "Cannot open file <path>".
int openRegularFile(const std::string& path);

// The whole file as bytes, read in slices of StopCheckBytes with a look at `stop` before each
// when one is given. Throws FileError "Cannot open file <path>" when it cannot be read.
std::string readWholeFile(const std::string& path, const StopFlag* stop = nullptr);

// Asks the system to back the whole 2 MB pages inside [data, data + size) with huge pages: a
// hint, ignored where unsupported, that spares page faults and TLB misses on large buffers.
void adviseHugePages(const void* data, std::size_t size);

// Reserves room for `capacity` bytes in `buffer`, asking the system to back a large buffer
// with huge pages: touching hundreds of megabytes page by page costs more than reading them.
void reserveLarge(std::string& buffer, std::size_t capacity);

// Reads a file piece by piece, opened as openRegularFile() opens it. Throws FileError "Cannot
// open file <path>" when the file cannot be opened or read.
class FileReader {
public:
    explicit FileReader(const std::string& path);
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // Fills up to `size` bytes of `buffer`; 0 at the end of the file.
    std::size_t read(char* buffer, std::size_t size);
    // The open file, for reading at given offsets (DocumentFile) without opening it again.
    int descriptor() const { return m_fd; }

private:
    std::string m_path;
    int m_fd;
};

// Writes a file through a temporary file beside it that replaces it on commit(), so that the
// file keeps its old contents when writing fails half-way. Throws FileError "Cannot create
// file <path>" or "Cannot write file <path>: ..."; the temporary file goes with the object.
// The file is made 0600 whatever the umask: what is written this way is the text of a document.
class ReplacingFileWriter {
public:
    explicit ReplacingFileWriter(std::string path);
    ~ReplacingFileWriter();
    ReplacingFileWriter(const ReplacingFileWriter&) = delete;
    ReplacingFileWriter& operator=(const ReplacingFileWriter&) = delete;

    void write(std::string_view bytes);
    // Cuts what has been written back to its first `size` bytes; later writes follow them.
    void truncate(std::uint64_t size);
    void commit();

private:
    std::string m_path;
    std::string m_temporaryPath;
    int m_fd;
};

} // namespace vorlane
