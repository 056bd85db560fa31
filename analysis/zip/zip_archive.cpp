/*
 * Opens a ZIP archive through libzip, refuses it whole when its list of entries breaks the rules,
 * and then inflates parts on request. Both constructors end in open(), so m_archive is set once
 * either returns. Each way of reading a part leads to the private read(), which holds the stop
 * check and the size limits; the other forms differ in the sink they hand it. The count of
 * inflated bytes is never reset, so a part that was read once can be refused later.
 * resolvePartName() turns references between parts into names that read() can look up.
 */
#include "zip_archive.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include <unistd.h>
#include <zip.h>

#include "analysis/extraction/document_format_error.h"
#include "analysis/file_error.h"
#include "analysis/file_io.h"

namespace vorlane::zip {

using extraction::DocumentFormatError;

namespace {

constexpr std::size_t PieceSize = 64 * 1024;

// The first bytes of an OLE compound file: old binary Word documents, and Office documents
// saved with a password (an encrypted package inside such a file).
constexpr std::string_view CompoundFileMark = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

// pread() takes its own offset, so the check works wherever libzip left the file position, which
// the duplicated descriptor shares. A file shorter than 8 bytes gives a short read and so false.
bool startsWithCompoundFileMark(int descriptor)
{
    std::array<char, 8> head{};
    return ::pread(descriptor, head.data(), head.size(), 0) == static_cast<ssize_t>(head.size())
        && std::string_view(head.data(), head.size()) == CompoundFileMark;
}

// The text belongs to the error object, so it is copied before zip_error_fini() or the closing of
// the file can release it.
std::string zipErrorText(zip_error_t* error)
{
    return zip_error_strerror(error);
}

// Compares whole segments between slashes: "a/../b" is unsafe, while "a..b/c" passes because no
// segment equals "..". The loop runs while start <= size so that a last segment is seen too; after
// it, end + 1 passes the size and ends the loop.
bool isUnsafeName(std::string_view name)
{
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos)
        return true;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos)
            end = name.size();
        if (name.substr(start, end - start) == "..")
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace

ZipArchive::ZipArchive(const std::string& path, ZipLimits limits, const StopFlag* stop)
    : m_path(path), m_limits(limits), m_stop(stop)
{
    // The reader lives only as long as this constructor; the archive goes on reading through the
    // duplicate that open() makes.
    const FileReader file(path);
    open(file.descriptor());
}

ZipArchive::ZipArchive(int descriptor, const std::string& path, ZipLimits limits, const StopFlag* stop)
    : m_path(path), m_limits(limits), m_stop(stop)
{
    open(descriptor);
}

void ZipArchive::open(int descriptor)
{
    // libzip takes the descriptor it is given and closes it with the archive: it gets a copy.
    const int copy = ::dup(descriptor);
    if (copy < 0)
        throw cannotOpenFile(m_path);
    int errorCode = 0;
    m_archive = zip_fdopen(copy, ZIP_CHECKCONS, &errorCode);
    if (m_archive == nullptr) {
        ::close(copy); // on failure the descriptor stays ours
        // Failures of the system, not of the contents, are reported as a file error; the codes
        // left over mean that the bytes are no usable ZIP archive.
        if (errorCode == ZIP_ER_OPEN || errorCode == ZIP_ER_READ || errorCode == ZIP_ER_MEMORY)
            throw cannotOpenFile(m_path);
        if (startsWithCompoundFileMark(descriptor))
            throw DocumentFormatError("an old binary or password-protected Office file, not a ZIP archive");
        zip_error_t error;
        zip_error_init_with_code(&error, errorCode);
        const std::string text = zipErrorText(&error);
        zip_error_fini(&error);
        throw DocumentFormatError("not a readable ZIP archive (" + text + ")");
    }
    try {
        const zip_int64_t entries = zip_get_num_entries(m_archive, 0);
        if (entries > m_limits.maxEntries)
            throw DocumentFormatError("too many entries in the archive (" + std::to_string(entries) + ", at most "
                + std::to_string(m_limits.maxEntries) + ")");
        for (zip_int64_t i = 0; i < entries; ++i) {
            const char* name = zip_get_name(m_archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
            if (name == nullptr)
                throw DocumentFormatError("an entry without a name");
            // A name is only ever looked up, never written to disk; still, an archive that
            // names a part outside itself was made to attack someone and is refused whole.
            if (isUnsafeName(name))
                throw DocumentFormatError("an entry named outside the archive: \"" + std::string(name) + "\"");
        }
    } catch (...) {
        // The destructor does not run when a constructor throws, so the archive, and the
        // descriptor it now owns, must be released here.
        zip_discard(m_archive);
        throw;
    }
}

ZipArchive::~ZipArchive()
{
    zip_discard(m_archive);
}

bool ZipArchive::contains(std::string_view name) const
{
    // libzip wants a NUL-terminated name, which a string_view does not promise, hence the copy.
    // The raw flag compares the bytes as stored, the same form that open() checked.
    return zip_name_locate(m_archive, std::string(name).c_str(), ZIP_FL_ENC_RAW) >= 0;
}

std::uint64_t ZipArchive::statedSize(std::string_view name) const
{
    zip_stat_t status;
    zip_stat_init(&status);
    if (zip_stat(m_archive, std::string(name).c_str(), ZIP_FL_ENC_RAW, &status) != 0
        || (status.valid & ZIP_STAT_SIZE) == 0)
        return 0;
    return status.size;
}

std::uint64_t ZipArchive::statedTotalSize() const
{
    std::uint64_t total = 0;
    const zip_int64_t entries = zip_get_num_entries(m_archive, 0);
    for (zip_int64_t index = 0; index < entries; ++index) {
        zip_stat_t status;
        zip_stat_init(&status);
        // Entries that state no size add nothing. With the default 65,535 entries of at most
        // 4,294,967,295 bytes each, the sum stays below 2^48.
        if (zip_stat_index(m_archive, static_cast<zip_uint64_t>(index), ZIP_FL_ENC_RAW, &status) == 0
            && (status.valid & ZIP_STAT_SIZE) != 0)
            total += std::min<std::uint64_t>(status.size, UINT32_MAX); // no overflow, whatever it states
    }
    return total;
}

void ZipArchive::read(std::string_view name, const std::function<void(std::string_view)>& onBytes)
{
    struct Pieces : PartSink {
        const std::function<void(std::string_view)>& onBytes;
        std::vector<char> piece;
        explicit Pieces(const std::function<void(std::string_view)>& callback) : onBytes(callback) {}
        char* buffer(std::size_t size) override
        {
            // One vector serves all the pieces, so the view given to onBytes holds only until the
            // next piece overwrites it; a callback must copy what it keeps.
            piece.resize(size);
            return piece.data();
        }
        void filled(std::size_t size) override { onBytes(std::string_view(piece.data(), size)); }
    } pieces(onBytes);
    read(name, pieces);
}

void ZipArchive::read(std::string_view name, PartSink& sink)
{
    read(name, sink, UINT64_MAX);
}

void ZipArchive::read(std::string_view name, PartSink& sink, std::uint64_t maxPartBytes)
{
    const std::string partName(name);
    const zip_int64_t index = zip_name_locate(m_archive, partName.c_str(), ZIP_FL_ENC_RAW);
    if (index < 0)
        throw DocumentFormatError("missing " + partName);
    zip_stat_t status;
    zip_stat_init(&status);
    if (zip_stat_index(m_archive, static_cast<zip_uint64_t>(index), 0, &status) != 0)
        throw DocumentFormatError("damaged entry " + partName);
    if ((status.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && status.encryption_method != ZIP_EM_NONE)
        throw DocumentFormatError("encrypted entry " + partName);
    // An unknown stored size counts as 0, so such a part is refused as soon as it passes
    // ratioCheckBytes.
    const std::uint64_t storedSize = (status.valid & ZIP_STAT_COMP_SIZE) != 0 ? status.comp_size : 0;

    zip_file_t* file = zip_fopen_index(m_archive, static_cast<zip_uint64_t>(index), 0);
    if (file == nullptr)
        throw DocumentFormatError("unreadable entry " + partName + " (" + zipErrorText(zip_get_error(m_archive)) + ")");
    // Closes the entry on every way out, including exceptions thrown by the sink; error texts are
    // built before it runs.
    struct Closer {
        zip_file_t* file;
        ~Closer() { zip_fclose(file); }
    } closer{file};

    std::uint64_t partBytes = 0;
    for (;;) {
        throwIfStopped(m_stop);
        const zip_int64_t got = zip_fread(file, sink.buffer(PieceSize), PieceSize);
        if (got < 0)
            throw DocumentFormatError(
                "damaged entry " + partName + " (" + zipErrorText(zip_file_get_error(file)) + ")");
        if (got == 0)
            break;
        // The limits are checked before filled(), so a piece that breaks one never reaches the
        // sink, though earlier pieces already have. With the default limits, a part stored in
        // 10,000 bytes fails past 2,000,000; one stored in 1,000 may still reach 1,048,576, where
        // the ratio check begins.
        partBytes += static_cast<std::uint64_t>(got);
        m_bytesRead += static_cast<std::uint64_t>(got);
        if (m_bytesRead > m_limits.maxBytesRead)
            throw DocumentFormatError("more than " + std::to_string(m_limits.maxBytesRead)
                + " bytes inflated from the archive (a zip bomb?)");
        if (partBytes > m_limits.ratioCheckBytes && partBytes > m_limits.maxInflateRatio * storedSize)
            throw DocumentFormatError("entry " + partName + " inflates to more than "
                + std::to_string(m_limits.maxInflateRatio) + " times its stored size (a zip bomb?)");
        if (partBytes > maxPartBytes)
            throw DocumentFormatError("entry " + partName + " inflates to more than "
                + std::to_string(maxPartBytes >> 20) + " MB, far more than such a part holds");
        sink.filled(static_cast<std::size_t>(got));
    }
}

std::string ZipArchive::readWhole(std::string_view name)
{
    struct Whole : PartSink {
        std::string bytes;
        std::size_t kept = 0; // the bytes filled; room beyond them may have been asked for
        char* buffer(std::size_t size) override
        {
            bytes.resize(kept + size);
            return bytes.data() + kept;
        }
        void filled(std::size_t size) override { kept += size; }
    } whole;
    read(name, whole, MaxSmallPartBytes);
    // Drops the room asked for but not filled. A part of 10 bytes that arrives in one read leaves
    // the string at 65,546 bytes, since the read that finds the end asked for a further piece.
    whole.bytes.resize(whole.kept);
    return std::move(whole.bytes);
}

std::string ZipArchive::readWhole(std::string_view name, std::size_t maxBytes)
{
    std::string bytes;
    read(name, [&](std::string_view piece) {
        // The subtraction cannot wrap, because bytes never grows past maxBytes. With a maximum of
        // 256 and 250 held, a piece of 7 is refused and one of 6 fits.
        if (piece.size() > maxBytes - bytes.size())
            throw DocumentFormatError(std::string(name) + " is larger than " + std::to_string(maxBytes) + " bytes");
        bytes.append(piece);
    });
    return bytes;
}

bool holdsMimeType(ZipArchive& archive, std::string_view mediaType)
{
    constexpr std::string_view MimeTypePart = "mimetype";
    constexpr std::size_t MaxMimeTypeBytes = 256;
    if (!archive.contains(MimeTypePart))
        return false;
    std::string named;
    // A damaged, encrypted or overlong part only means "not this type"; exceptions of other types
    // go on to the caller.
    try {
        named = archive.readWhole(MimeTypePart, MaxMimeTypeBytes);
    } catch (const DocumentFormatError&) {
        return false;
    }
    while (
        !named.empty() && (named.back() == ' ' || named.back() == '\t' || named.back() == '\r' || named.back() == '\n'))
        named.pop_back();
    return named == mediaType;
}

std::string resolvePartName(std::string_view base, std::string_view reference)
{
    std::vector<std::string_view> segments;
    const auto addPath = [&](std::string_view path) {
        std::size_t start = 0;
        while (start <= path.size()) {
            std::size_t end = path.find('/', start);
            if (end == std::string_view::npos)
                end = path.size();
            const std::string_view segment = path.substr(start, end - start);
            if (segment == "..") {
                // Checked at each step, so a path that climbs above the root is refused even if
                // later segments would lead back in.
                if (segments.empty())
                    throw DocumentFormatError("a reference outside the archive: \"" + std::string(reference) + "\"");
                segments.pop_back();
            } else if (!segment.empty() && segment != ".") {
                segments.push_back(segment);
            }
            start = end + 1;
        }
    };
    if (reference.find(':') != std::string_view::npos || reference.find('\\') != std::string_view::npos)
        throw DocumentFormatError("a reference outside the archive: \"" + std::string(reference) + "\"");
    // A leading slash means the archive's root, so base is left out. Otherwise base loses its last
    // segment: "word/document.xml" with "../media/x.xml" starts from "word", drops it at "..", and
    // gives "media/x.xml". A base without a slash lies in the root and adds nothing.
    if (!reference.starts_with('/')) {
        const std::size_t slash = base.rfind('/');
        if (slash != std::string_view::npos)
            addPath(base.substr(0, slash));
    }
    addPath(reference);
    std::string name;
    for (const std::string_view segment : segments) {
        if (!name.empty())
            name.push_back('/');
        name.append(segment);
    }
    return name;
}

} // namespace vorlane::zip
