#pragma once
// Read-only access to the parts of a ZIP archive (the container of .docx, .odt and .epub),
// guarded against hostile archives:
// - at most maxEntries entries; no entry named with "..", an absolute path or a backslash;
// - at most maxBytesRead inflated bytes over all the parts read from one archive, so that a
//   part read many times counts each time; the small parts that only lead to the others
//   (relationships, container, package document) at most MaxSmallPartBytes each, read whole;
// - a part larger than ratioCheckBytes may inflate to at most maxInflateRatio times its
//   stored size (a zip bomb is made of exactly such parts);
// - encrypted parts are refused.
// Every refusal throws extraction::DocumentFormatError saying what is wrong; a file that cannot
// be opened or read throws FileError "Cannot open file <path>". The archive is opened as every
// document is (openRegularFile() in file_io.h). With a stop flag, reading looks at it before
// every piece of 64 KiB it inflates and throws AnalysisStopped once it is set.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "analysis/stop_flag.h"

struct zip;

namespace vorlane::zip {

// What a relationships part, container or package document may inflate to: a few kilobytes in
// any real document, a few megabytes in a book of thousands of chapters.
inline constexpr std::uint64_t MaxSmallPartBytes = std::uint64_t{16} << 20;

// The limits above; the defaults suit documents, tests lower them.
struct ZipLimits {
    std::int64_t maxEntries = 65'535;
    std::uint64_t maxBytesRead = std::uint64_t{1} << 30;
    std::uint64_t ratioCheckBytes = std::uint64_t{1} << 20;
    // Office XML deflates to about a tenth; deflate itself cannot pass about 1030.
    std::uint64_t maxInflateRatio = 200;
};

// Where a part's inflated bytes go, piece by piece: buffer() gives room for up to `size` bytes,
// filled() takes the `size` bytes written there. Lets a parser inflate straight into its own
// buffer.
class PartSink {
public:
    virtual ~PartSink() = default;
    virtual char* buffer(std::size_t size) = 0;
    virtual void filled(std::size_t size) = 0;
};

class ZipArchive {
public:
    explicit ZipArchive(const std::string& path, ZipLimits limits = {}, const StopFlag* stop = nullptr);
    // The archive in the file open as `descriptor` (which stays the caller's), named `path` in
    // messages: read from that open file, never from the path.
    ZipArchive(int descriptor, const std::string& path, ZipLimits limits = {}, const StopFlag* stop = nullptr);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // True when the archive holds a part of exactly this name.
    bool contains(std::string_view name) const;

    // Hands the part's inflated bytes to `onBytes` in pieces. Throws DocumentFormatError when
    // the part is missing ("missing <name>"), damaged, encrypted or breaks a limit above.
    void read(std::string_view name, PartSink& sink);
    void read(std::string_view name, const std::function<void(std::string_view)>& onBytes);
    // The part's inflated size as the archive states it (0 when missing): a hint for reserving
    // room, not a promise.
    std::uint64_t statedSize(std::string_view name) const;
    // The inflated sizes of all its parts as the archive states them, added up: a bound on the
    // text that a reader extracts from them, as a hint for reserving room.
    std::uint64_t statedTotalSize() const;
    // The whole part, for the small ones (relationships, manifests). Throws DocumentFormatError
    // as read() does, and when the part inflates to more than MaxSmallPartBytes.
    std::string readWhole(std::string_view name);
    // The whole part when it inflates to at most `maxBytes` (what tells a package's kind);
    // throws DocumentFormatError "<name> is larger than <maxBytes> bytes" as soon as it passes.
    std::string readWhole(std::string_view name, std::size_t maxBytes);
    // The stop flag its reading looks at; null for none.
    const StopFlag* stop() const { return m_stop; }

private:
    void open(int descriptor);
    void read(std::string_view name, PartSink& sink, std::uint64_t maxPartBytes);

    std::string m_path;
    ZipLimits m_limits;
    const StopFlag* m_stop;
    ::zip* m_archive = nullptr;
    std::uint64_t m_bytesRead = 0;
};

// True when the archive's "mimetype" part, which OpenDocument and EPUB packages hold first,
// names `mediaType` (blanks and line breaks after it aside). False without such a part, or
// with one of more than 256 bytes.
bool holdsMimeType(ZipArchive& archive, std::string_view mediaType);

// `reference` (a part name, or a path relative to the folder of the part `base`, as packages
// write them: "../media/x.xml", "/word/document.xml") resolved to a part name. Percent escapes
// are not decoded here. Throws DocumentFormatError when it leads outside the archive.
std::string resolvePartName(std::string_view base, std::string_view reference);

} // namespace vorlane::zip
