#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <string_view>

#include "char_classes.h"
#include "document_file.h"
#include "document_kinds.h"
#include "document_reading.h"
#include "extraction/document_readers.h"
#include "extraction/text_builder.h"
#include "file_io.h"
#include "html_document_loader.h"
#include "line_splitting.h"
#include "scan_tail.h"
#include "statistics_counter.h"
#include "working_text_sink.h"
#include "zip/zip_archive.h"

namespace vorlane {

namespace {

// The part of the file name from its last '.', lower-cased in 'A'..'Z' only; "" when the
// name has no dot (a dot in a folder name does not count).
std::string extensionOf(const std::string& path)
{
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos)
        return {};
    std::string extension = path.substr(dot);
    for (char& c : extension)
        c = asciiLower(c);
    return extension;
}

// Room for the working text of the document at `path`, so that a large one is not copied as it
// grows. Joined with CR LF, a text grows at most to twice its size; room that is never written
// costs no memory.
void reserveWorkingText(std::string& text, const std::string& path, std::size_t limit)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return;
    constexpr std::uintmax_t Room = std::numeric_limits<std::size_t>::max() / 4;
    reserveLarge(text,
        static_cast<std::size_t>(
            std::min<std::uintmax_t>({limit, 2 * std::min(size, Room) + ScanSpaceTail.size() + 2})));
}

// The offset in the text of the first NUL in the piece of it that starts at `pieceStart`.
std::uint64_t nulOffset(std::string_view piece, std::uint64_t pieceStart)
{
    const void* nul = std::memchr(piece.data(), '\0', piece.size());
    return pieceStart + (nul != nullptr ? static_cast<std::uint64_t>(static_cast<const char*>(nul) - piece.data()) : 0);
}

// The plain-text path, piece by piece: the lines joined with CR LF go to the kept text and to
// the statistics counter as they are read, so that a document of any size is never held whole
// (beyond the kept text). Gives the same text, record and flags as joining the whole text into
// scanText and scanning it.
void readPlainText(DocumentReading& reading, DocumentFile& file)
{
    file.rewindText();
    // Room that is written before it is read: not zeroed first, which for a short document
    // would cost more than reading it.
    const auto piece = std::make_unique_for_overwrite<char[]>(DocumentPieceSize);
    std::size_t got = file.readText(piece.get(), DocumentPieceSize);
    if (got == 0 || piece[0] == '\0') {
        reading.path = file.path(); // a file without lines: nothing else changes
        if (got > 0)
            reading.textEndsAt = file.fileOffsetOfFirstNul(0);
        return;
    }

    WorkingTextStream* const stream = reading.workingTextStream;
    const std::size_t keptLimit = stream != nullptr ? reading.streamedTextLimit : reading.keptTextLimit;
    const bool keepsText = keptLimit > 0;
    reading.text.clear();
    if (keepsText)
        reserveWorkingText(reading.text, file.path(), keptLimit);
    WorkingTextSink workingText(keepsText ? &reading.text : nullptr, keptLimit);
    StatisticsCounter counter(reading.lineBreaksAreSentences);
    const auto sentences = reading.newSentenceCollector();
    counter.collectSentences(sentences.get());
    LineJoiner joiner;
    // Lone line breaks at most double a piece.
    const auto joinedRoom = std::make_unique_for_overwrite<char[]>(2 * DocumentPieceSize);
    std::uint64_t extractedLength = 0;
    const auto passOn = [&](std::string_view joined) {
        forEachStopSlice(joined, reading.stop, [&](std::string_view slice) {
            workingText.write(slice);
            // Every extracted character but the last is a current character of the scan: the
            // space tail only ever stands after them.
            counter.feed(slice);
        });
        if (stream != nullptr)
            stream->add(joined);
        extractedLength += joined.size();
    };
    std::uint64_t pieceStart = 0; // in the text
    for (; got > 0 && !joiner.ended(); got = joiner.ended() ? 0 : file.readText(piece.get(), DocumentPieceSize)) {
        const std::string_view bytes(piece.get(), got);
        const char* end = joiner.add(bytes, joinedRoom.get());
        if (joiner.ended())
            reading.textEndsAt = file.fileOffsetOfFirstNul(nulOffset(bytes, pieceStart));
        passOn(std::string_view(joinedRoom.get(), static_cast<std::size_t>(end - joinedRoom.get())));
        pieceStart += got;
    }
    std::string lastBreak;
    joiner.finish(lastBreak);
    passOn(lastBreak);
    workingText.write(ScanSpaceTail);
    workingText.write("\r\n");
    if (stream != nullptr) {
        stream->add(ScanSpaceTail);
        stream->add("\r\n");
        reading.workingTextStreamed = true;
    }
    reading.hasText = true;

    reading.path = file.path();
    reading.scanText.clear();
    reading.scanText.shrink_to_fit();
    if (extractedLength + ScanSpaceTail.size() > MaxWordListChars)
        reading.fileTooLarge = true;
    counter.finish(reading.record);
    counter.finishSentences(extractedLength + ScanSpaceTail.size());
    reading.keepSentences(sentences.get());
}

// The text of a kind whose reader goes in pieces, counted, kept and handed on as the reader
// extracts it, so that no piece is held past its turn (beyond the kept text). Gives the same
// text, record and flags as extracting the whole text into scanText and scanning it.
class ExtractedTextPieces : public extraction::TextPieceSink {
public:
    ExtractedTextPieces(DocumentReading& reading, std::size_t keptLimit)
        : m_reading(reading), m_workingText(keptLimit > 0 ? &reading.text : nullptr, keptLimit),
          m_counter(reading.lineBreaksAreSentences), m_sentences(reading.newSentenceCollector())
    {
        m_counter.collectSentences(m_sentences.get());
    }

    void take(std::string_view piece) override
    {
        // The scan of a whole text counts nothing in a text of one character, since the last
        // character is only ever looked at as the next one; every piece but the last is long.
        const bool counted = m_length > 0 || piece.size() >= 2;
        forEachStopSlice(piece, m_reading.stop, [&](std::string_view slice) {
            m_workingText.write(slice);
            if (counted)
                m_counter.feed(slice);
        });
        handOn(piece);
        m_length += piece.size();
    }

    // After the reader's last piece: the space tail and the last line's end, and the counts.
    void finish()
    {
        for (const std::string_view end : {ScanSpaceTail, std::string_view("\r\n")}) {
            m_workingText.write(end);
            handOn(end);
        }
        const std::uint64_t scanned = m_length + ScanSpaceTail.size();
        if (scanned > MaxWordListChars)
            m_reading.fileTooLarge = true;
        m_counter.finishSentences(scanned);
        m_counter.finish(m_reading.record);
        m_reading.keepSentences(m_sentences.get());
    }

private:
    void handOn(std::string_view piece)
    {
        if (m_reading.workingTextStream != nullptr)
            m_reading.workingTextStream->add(piece);
    }

    DocumentReading& m_reading;
    WorkingTextSink m_workingText;
    StatisticsCounter m_counter;
    std::unique_ptr<SentenceCollector> m_sentences;
    std::uint64_t m_length = 0; // extracted bytes taken
};

void readTextInPieces(DocumentReading& reading, DocumentFile& file)
{
    reading.text.clear();
    WorkingTextStream* const stream = reading.workingTextStream;
    const std::size_t keptLimit = stream != nullptr ? reading.streamedTextLimit : reading.keptTextLimit;
    // The text is shorter than the parts it comes from: room for them is never moved again,
    // and room that is never written costs no memory. (An archive that cannot be opened is
    // the reader's to report.)
    if (const zip::ZipArchive* package = file.packageIfReadable(); package != nullptr && keptLimit > 0) {
        constexpr std::uint64_t Ends = ScanSpaceTail.size() + 2;
        reserveLarge(reading.text,
            static_cast<std::size_t>(std::min<std::uint64_t>(
                {keptLimit, package->statedTotalSize() + Ends, extraction::TextBuilder::MaxTextBytes + Ends})));
    }
    ExtractedTextPieces pieces(reading, keptLimit);
    extraction::TextBuilder text(pieces);
    extraction::readDocumentTextInPieces(reading.kind, file, text);
    text.finish();
    reading.path = file.path();
    pieces.finish();
    reading.hasText = true;
    reading.workingTextStreamed = stream != nullptr;
}

} // namespace

void DocumentReading::read(const std::string& documentPath)
{
    reset();
    if (!isExistingFile(documentPath))
        return;
    extension = extensionOf(documentPath);

    // The head that tells the kind and the text that is then read come from one opening.
    DocumentFile file(documentPath, stop);
    kind = documentKindOfFile(file, extension);
    if (kind == DocumentKind::Html) {
        readHtmlDocument(*this, file);
        return;
    }
    if (documentKindRow(kind).read == nullptr) {
        readPlainText(*this, file);
        return;
    }
    if (documentKindRow(kind).readInPieces != nullptr) {
        readTextInPieces(*this, file);
        return;
    }

    // Rich text and Markdown are converted whole by their readers, then scanned.
    std::string extracted = extraction::readDocumentText(kind, file);
    path = documentPath;
    extracted.append(ScanSpaceTail);
    scanText = std::move(extracted);
    if (scanText.size() > MaxWordListChars)
        fileTooLarge = true;
    if (keptTextLimit > 0) {
        text = joinLinesCrLf(std::string_view(scanText).substr(0, std::min(scanText.size(), keptTextLimit)));
        if (text.size() > keptTextLimit)
            text.resize(keptTextLimit);
    }
    hasText = true;
    if (scanText.size() < ScannedLength) {
        keepSentences(nullptr);
        return;
    }
    scanStatistics();
}

} // namespace vorlane
