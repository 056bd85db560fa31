/*
 * Reads one open file as raw bytes, as text piece by piece, or as a ZIP archive. The constructor
 * reads the head first, because the encoding found there decides how rewindText() and readText()
 * work. The reads of the whole file go through readAt() and look at the stop flag before each
 * piece. readText() keeps its place in members, which wholeText() moves too unless the encoding is
 * Bytes. package() opens the archive on first use and keeps either it or the error.
 */
#include "document_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include "extraction/document_format_error.h"
#include "file_error.h"
#include "zip/zip_archive.h"

namespace vorlane {

namespace {

// UTF-16 text is read and decoded in pieces of this size.
constexpr std::size_t UndecodedPiece = 64 * 1024;

// The first bytes of a ZIP archive: its first entry's local header.
constexpr std::string_view ZipMark = "PK\x03\x04";

} // namespace

DocumentFile::DocumentFile(const std::string& path, const StopFlag* stop) : m_path(path), m_stop(stop), m_file(path)
{
    m_head.resize(HeadSize);
    std::size_t got = 0;
    // A read may give fewer bytes than asked for, so only 0 counts as the end. `got` is both the
    // place in the buffer and the offset in the file.
    while (got < HeadSize) {
        const std::size_t more = readAt(m_head.data() + got, HeadSize - got, got);
        if (more == 0)
            break;
        got += more;
    }
    m_head.resize(got);
    m_encoding = textEncodingOf(m_head);

    const std::string_view afterMark = std::string_view(m_head).substr(m_encoding.markLength);
    if (m_encoding.encoding == TextEncoding::Utf16Le || m_encoding.encoding == TextEncoding::Utf16Be) {
        // A decoder apart from m_decoder, so nothing pending at the head's end is carried into
        // readText(), which decodes these bytes again from the mark on.
        Utf16Decoder decoder(m_encoding.encoding == TextEncoding::Utf16Be);
        m_textHead.resize(Utf16Decoder::room(afterMark.size()));
        char* end = decoder.decode(afterMark, m_textHead.data());
        m_textHead.resize(static_cast<std::size_t>(end - m_textHead.data()));
    } else {
        m_textHead = afterMark;
    }
    rewindText();
}

// Defined here, where ZipArchive is a complete type: the header only declares it, and the
// unique_ptr must be able to delete it.
DocumentFile::~DocumentFile() = default;

std::size_t DocumentFile::readAt(char* buffer, std::size_t size, std::uint64_t offset) const
{
    // Repeats a read that a signal interrupted before it gave anything; other failures throw. A
    // short count is returned as it is, so callers that need more must loop.
    for (;;) {
        const ssize_t got = ::pread(m_file.descriptor(), buffer, size, static_cast<off_t>(offset));
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            throw cannotOpenFile(m_path);
    }
}

std::size_t DocumentFile::sizeHint() const
{
    struct stat info {};
    if (::fstat(m_file.descriptor(), &info) != 0 || info.st_size < 0)
        return 0;
    return static_cast<std::size_t>(info.st_size);
}

void DocumentFile::rewindText()
{
    m_offset = m_encoding.markLength;
    // Drops what an earlier, unfinished reading left in the decoder. Whether m_decoder is set is
    // also how readText() tells UTF-16 from text handed out as it stands.
    m_decoder.reset();
    if (m_encoding.encoding == TextEncoding::Utf16Le || m_encoding.encoding == TextEncoding::Utf16Be) {
        m_decoder.emplace(m_encoding.encoding == TextEncoding::Utf16Be);
        // The buffers are made once and kept for later rewinds; text that is not UTF-16 never
        // needs them.
        if (m_undecoded == nullptr) {
            m_undecoded = std::make_unique_for_overwrite<char[]>(UndecodedPiece);
            m_decoded = std::make_unique_for_overwrite<char[]>(Utf16Decoder::room(UndecodedPiece));
        }
        m_decodedBegin = 0;
        m_decodedEnd = 0;
        m_decodedAll = false;
    }
}

std::size_t DocumentFile::readText(char* buffer, std::size_t size)
{
    if (!m_decoder) {
        const std::size_t got = readAt(buffer, size, m_offset);
        m_offset += got;
        return got;
    }
    // A loop, since a piece may decode to nothing, such as a single byte of a unit. Returning 0
    // then would look like the end of the text.
    while (m_decodedBegin == m_decodedEnd) {
        if (m_decodedAll)
            return 0;
        const std::size_t got = readAt(m_undecoded.get(), UndecodedPiece, m_offset);
        m_offset += got;
        const char* end = got > 0 ? m_decoder->decode(std::string_view(m_undecoded.get(), got), m_decoded.get())
                                  : m_decoder->finish(m_decoded.get());
        // Set only after finish() has run, so what it wrote is still handed out before the next
        // refill attempt returns 0.
        m_decodedAll = got == 0;
        m_decodedBegin = 0;
        m_decodedEnd = static_cast<std::size_t>(end - m_decoded.get());
    }
    const std::size_t taken = std::min(size, m_decodedEnd - m_decodedBegin);
    std::memcpy(buffer, m_decoded.get() + m_decodedBegin, taken);
    m_decodedBegin += taken;
    return taken;
}

std::uint64_t DocumentFile::fileOffsetOfFirstNul(std::uint64_t textOffset) const
{
    if (m_encoding.encoding != TextEncoding::Utf16Le && m_encoding.encoding != TextEncoding::Utf16Be)
        return m_encoding.markLength + textOffset;
    // Only a U+0000 unit decodes to a NUL: the first one is the text's first NUL.
    const auto piece = std::make_unique_for_overwrite<char[]>(UndecodedPiece);
    for (std::uint64_t offset = m_encoding.markLength;;) {
        throwIfStopped(m_stop);
        const std::size_t got = readAt(piece.get(), UndecodedPiece, offset);
        // Steps by whole units, so the zero bytes of two neighbouring units are not taken for a
        // NUL. With got = 5, units at 0 and 2 are tested, and the offset moves on by 4 to read the
        // fifth byte again with its other half.
        for (std::size_t i = 0; i + 1 < got; i += 2) {
            if (piece[i] == '\0' && piece[i + 1] == '\0')
                return offset + i;
        }
        if (got < 2)
            return offset; // not reached for a text that holds a NUL
        offset += got - got % 2;
    }
}

std::string DocumentFile::wholeText()
{
    if (m_encoding.encoding == TextEncoding::Bytes)
        return wholeBytes();
    rewindText();
    std::string text;
    // UTF-16 of Latin text shrinks to half; the rest of the room is never touched.
    reserveLarge(text, sizeHint() / 2 * 3 + 16);
    // The string grows by a full piece before each read and is cut back to what came, so the last
    // pass, which gets 0, leaves just the text.
    constexpr std::size_t Piece = StopCheckBytes;
    for (;;) {
        throwIfStopped(m_stop);
        const std::size_t filled = text.size();
        text.resize(filled + Piece);
        const std::size_t got = readText(text.data() + filled, Piece);
        text.resize(filled + got);
        if (got == 0)
            return text;
    }
}

std::string DocumentFile::wholeBytes()
{
    std::string bytes;
    // The size is a hint only: the file may change while it is read.
    const std::size_t expected = sizeHint() + 1;
    reserveLarge(bytes, expected);
    bytes.resize(expected);
    std::size_t filled = 0;
    for (;;) {
        // Must come before the read: with no room left, a read of size 0 would return 0 and pass
        // for the end of the file.
        if (filled == bytes.size())
            bytes.resize(bytes.size() * 2 + 4096);
        throwIfStopped(m_stop);
        const std::size_t room = bytes.size() - filled;
        // Without a stop flag one read may fill all the room; with one, reads are kept small so
        // that the flag is looked at in between.
        const std::size_t got
            = readAt(bytes.data() + filled, m_stop != nullptr ? std::min(room, StopCheckBytes) : room, filled);
        if (got == 0)
            break;
        filled += got;
    }
    bytes.resize(filled);
    return bytes;
}

zip::ZipArchive& DocumentFile::package()
{
    if (!m_packageOpened) {
        // Set before the attempt, so that a failure caught below is kept and thrown again by later
        // calls instead of opening the archive anew.
        m_packageOpened = true;
        try {
            m_package = std::make_unique<zip::ZipArchive>(m_file.descriptor(), m_path, zip::ZipLimits{}, m_stop);
        } catch (const FileError&) {
            m_packageError = std::current_exception();
        } catch (const extraction::DocumentFormatError&) {
            m_packageError = std::current_exception();
        }
    }
    if (m_packageError)
        std::rethrow_exception(m_packageError);
    return *m_package;
}

zip::ZipArchive* DocumentFile::packageIfReadable()
{
    if (!m_head.starts_with(ZipMark))
        return nullptr;
    // The archive stays owned by this object. Only these two errors mean "not readable"; other
    // exceptions pass through to the caller.
    try {
        return &package();
    } catch (const FileError&) {
        return nullptr;
    } catch (const extraction::DocumentFormatError&) {
        return nullptr;
    }
}

} // namespace vorlane
