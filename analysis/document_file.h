#pragma once
// One document file, opened once for all that a reading learns of it: its first bytes (what
// tells its kind and its text encoding), then its bytes, its text or its ZIP archive for the
// reader of that kind. Everything is read from the one descriptor opened here, at offsets of
// its own, so the kind told from the content is the kind of the bytes read after it: a file
// replaced on disk in between is not read in part as another file.
//
// With a stop flag, reading the whole file looks at it at least every StopCheckBytes, and so
// does the ZIP archive (zip_archive.h); the readers of the kinds look at it too (file.stop()).
// Each throws AnalysisStopped once it is set. readText() gives pieces of any size the caller
// asks for: its caller looks at the flag between them.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "file_io.h"
#include "stop_flag.h"
#include "text_encoding.h"

namespace vorlane {

namespace zip {
class ZipArchive;
}

class DocumentFile {
public:
    // How many bytes of the file's start the tests of a kind's content see.
    static constexpr std::size_t HeadSize = EncodingHeadSize;

    // Opens the file (openRegularFile(): without waiting, and only a regular file) and reads its
    // head. Throws FileError "Cannot open file <path>" when the file cannot be opened or read,
    // or is no regular file. `stop` (null: none) must outlive the object.
    explicit DocumentFile(const std::string& path, const StopFlag* stop = nullptr);
    ~DocumentFile();
    DocumentFile(const DocumentFile&) = delete;
    DocumentFile& operator=(const DocumentFile&) = delete;

    const std::string& path() const { return m_path; }
    // The stop flag the reading of this file looks at; null for none.
    const StopFlag* stop() const { return m_stop; }
    // The descriptor opened on the file, for a reader that hands the very file it was given to a
    // process of its own (the PDF reader's helper). It stays open as long as this object; the
    // reader must not move its offset (this object reads at offsets of its own).
    int descriptor() const { return m_file.descriptor(); }
    // The file's first HeadSize bytes (all of a shorter file), as they are.
    std::string_view head() const { return m_head; }
    // How its text is encoded, told from the head (text_encoding.h).
    TextEncodingMark encoding() const { return m_encoding; }
    // The head as text (see readText()): without its byte-order mark, decoded from UTF-16 (a
    // unit cut by the head's end left out).
    std::string_view textHead() const { return m_textHead; }

    // The file's text, from its start after rewindText(), piece by piece: its bytes without a
    // byte-order mark, and UTF-16 decoded to UTF-8 (text_encoding.h). Fills up to `size` bytes
    // of `buffer`; 0 at the end. Throws FileError "Cannot open file <path>" when the file cannot
    // be read.
    void rewindText();
    std::size_t readText(char* buffer, std::size_t size);
    // Where in the file the NUL byte that the text readText() gives holds first stands: after
    // the byte-order mark by the bytes before it, and for UTF-16 the first U+0000 unit's place.
    // `textOffset` is that NUL's offset in the text. Reads the file again for UTF-16.
    std::uint64_t fileOffsetOfFirstNul(std::uint64_t textOffset) const;
    // The whole text as readText() gives it.
    std::string wholeText();
    // The whole file as bytes.
    std::string wholeBytes();

    // The file as a ZIP archive, opened on this file once, for both the tests of the packaged
    // kinds and their readers. package() throws what opening it threw (DocumentFormatError "not a
    // readable ZIP archive (...)", FileError), every time it is asked; packageIfReadable() gives
    // nullptr instead, and does not try at all when the file does not start as a ZIP archive.
    zip::ZipArchive& package();
    zip::ZipArchive* packageIfReadable();

private:
    // Reads at `offset` without moving the descriptor's own offset, which the ZIP archive's
    // reading shares.
    std::size_t readAt(char* buffer, std::size_t size, std::uint64_t offset) const;
    // The file's size as the system states it now: a hint for reserving room.
    std::size_t sizeHint() const;

    std::string m_path;
    const StopFlag* m_stop;
    FileReader m_file;
    std::string m_head;
    TextEncodingMark m_encoding;
    std::string m_textHead;

    std::uint64_t m_offset = 0; // where readText() reads on
    // For UTF-16 text: the decoder, the file's bytes read for it, and what it decoded and
    // readText() has not handed out yet.
    std::optional<Utf16Decoder> m_decoder;
    std::unique_ptr<char[]> m_undecoded;
    std::unique_ptr<char[]> m_decoded;
    std::size_t m_decodedBegin = 0;
    std::size_t m_decodedEnd = 0;
    bool m_decodedAll = false;

    bool m_packageOpened = false;
    std::unique_ptr<zip::ZipArchive> m_package;
    std::exception_ptr m_packageError;
};

} // namespace vorlane
