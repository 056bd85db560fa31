#include "html_document_loader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include "document_file.h"
#include "document_reading.h"
#include "html/html_body_locator.h"
#include "html/html_stream_converter.h"
#include "html/html_to_text.h"
#include "html_text_output.h"
#include "line_splitting.h"
#include "scan_tail.h"
#include "working_text_sink.h"

namespace vorlane {

namespace {

// A tag cut by the end of a piece begins within this many bytes of it.
constexpr std::size_t EndTagCut = 5; // "</body" less one

// The body, and where in the file a NUL ended the text when one did.
HtmlBodyRange locateBody(DocumentFile& file, std::size_t pieceSize, std::optional<std::uint64_t>& endingNul)
{
    file.rewindText();
    std::string piece(pieceSize, '\0');
    HtmlBodyLocator locator;
    for (std::size_t got = file.readText(piece.data(), pieceSize); got > 0;
         got = file.readText(piece.data(), pieceSize)) {
        throwIfStopped(file.stop());
        if (!locator.add(std::string_view(piece.data(), got)))
            break;
    }
    if (const std::optional<std::uint64_t> nul = locator.endingNul())
        endingNul = file.fileOffsetOfFirstNul(*nul);
    return locator.body();
}

// Joins the lines of a body's bytes, handed over in pieces of at most `pieceSize` bytes, and
// converts them into `output`.
class BodyConversion {
public:
    BodyConversion(std::size_t pieceSize, HtmlTextOutput& output)
        // What the converter has not taken yet (at most a look-ahead), then the joined lines
        // of the next piece; lone line breaks at most double a piece.
        : m_joined(std::make_unique_for_overwrite<char[]>(2 * pieceSize + 64)), m_output(output)
    {
    }

    // Returns false once a NUL has ended the text.
    bool add(std::string_view bytes)
    {
        const char* end = m_joiner.add(bytes, m_joined.get() + m_joinedSize);
        m_joinedSize = static_cast<std::size_t>(end - m_joined.get());
        const HtmlStreamConverter::Result result = m_converter.convert(std::string_view(m_joined.get(), m_joinedSize));
        m_output.add(result.converted);
        m_joinedSize -= result.taken;
        std::memmove(m_joined.get(), m_joined.get() + result.taken, m_joinedSize);
        return !m_joiner.ended();
    }

    // The body ends inside a line, before its "</body", or at the end of the text: no line
    // break is added (the conversion drops a trailing one anyway).
    void finish() { m_output.add(m_converter.finish(std::string_view(m_joined.get(), m_joinedSize))); }

private:
    LineJoiner m_joiner;
    HtmlStreamConverter m_converter;
    std::unique_ptr<char[]> m_joined;
    std::size_t m_joinedSize = 0;
    HtmlTextOutput& m_output;
};

// Reads the body's bytes again and converts them into `output`.
void convertBody(DocumentFile& file, const HtmlBodyRange& body, std::size_t pieceSize, HtmlTextOutput& output)
{
    if (body.end <= body.begin)
        return;
    file.rewindText();
    std::string piece(pieceSize, '\0');
    BodyConversion conversion(pieceSize, output);
    std::uint64_t pieceStart = 0;
    bool more = true;
    while (more && pieceStart < body.end) {
        const std::size_t got = file.readText(piece.data(), pieceSize);
        if (got == 0)
            break;
        throwIfStopped(file.stop());
        const std::uint64_t from = std::max(pieceStart, body.begin);
        const std::uint64_t to = std::min(pieceStart + got, body.end);
        // Joining stops at a NUL, which only a file changed since it was searched has here.
        if (from < to)
            more = conversion.add(std::string_view(piece.data() + (from - pieceStart), to - from));
        pieceStart += got;
    }
    conversion.finish();
}

// Finds the body and converts it in the same pass over the file, for the usual document, whose
// "<body" tag and that tag's '>' come before the first "</body" (a "<body" settles where the
// body begins, whatever follows). `piece` holds the file's
// first `got` bytes, and `file` reads on after them. Returns false for any other document:
// what went to `output` then is not its body, which the caller finds and converts in passes
// of their own.
bool convertBodyInOnePass(DocumentFile& file, std::string& piece, std::size_t got, HtmlTextOutput& output)
{
    HtmlBodyLocator locator;
    BodyConversion conversion(piece.size(), output);
    std::optional<std::uint64_t> converted; // the body's bytes before this are converted
    std::string held;                       // the bytes from `converted` to the piece's start
    for (std::uint64_t pieceStart = 0; got > 0; pieceStart += got, got = file.readText(piece.data(), piece.size())) {
        throwIfStopped(file.stop());
        const std::string_view bytes(piece.data(), got);
        const bool more = locator.add(bytes);
        const std::optional<std::uint64_t> end = locator.bodyEndTag();
        if (!converted) {
            converted = locator.bodyStartTagEnd();
            if (!converted) {
                if (end || !more)
                    return false; // the end tag first, or the text ended: the other passes decide
                continue;         // nothing of the body yet
            }
            if (*converted < pieceStart)
                return false; // the '>' lies in the piece where it was found: not reached
            if (end && *end <= *converted)
                return true; // an empty body
        }
        // Up to the end tag, or else up to the last few bytes, where an end tag may begin.
        const std::uint64_t pieceEnd = pieceStart + got;
        const std::uint64_t until
            = end ? std::min(*end, pieceEnd) : pieceEnd - std::min<std::uint64_t>(EndTagCut, pieceEnd);
        if (*converted < pieceStart && *converted < until) {
            const std::size_t length = static_cast<std::size_t>(std::min(until, pieceStart) - *converted);
            conversion.add(std::string_view(held).substr(0, length));
            held.erase(0, length);
            *converted += length;
        }
        if (*converted >= pieceStart && *converted < until) {
            conversion.add(bytes.substr(
                static_cast<std::size_t>(*converted - pieceStart), static_cast<std::size_t>(until - *converted)));
            *converted = until;
        }
        if (end) {
            conversion.finish();
            return true;
        }
        if (!more)
            return false; // a NUL ended the text before any "</body"
        if (*converted >= pieceStart)
            held.assign(bytes.substr(static_cast<std::size_t>(*converted - pieceStart)));
        else
            held.append(bytes);
    }
    return false; // no "</body": the body runs to the end of the text, which the other passes find
}

} // namespace

void readHtmlDocument(DocumentReading& reading, DocumentFile& file, std::size_t pieceSize)
{
    if (file.stop() != nullptr)
        pieceSize = std::min(pieceSize, StopCheckBytes);
    file.rewindText();
    std::string piece(pieceSize, '\0');
    const std::size_t got = file.readText(piece.data(), pieceSize);
    reading.path = file.path();
    if (got == 0 || piece[0] == '\0') {
        if (got > 0)
            reading.textEndsAt = file.fileOffsetOfFirstNul(0);
        return; // a file without lines: nothing else changes
    }

    reading.text.clear();
    WorkingTextSink sink(reading.keptTextLimit > 0 ? &reading.text : nullptr, reading.keptTextLimit);
    auto sentences = reading.newSentenceCollector();
    std::optional<HtmlTextOutput> output(std::in_place, &sink, reading.lineBreaksAreSentences);
    output->collectSentences(sentences.get());
    if (!convertBodyInOnePass(file, piece, got, *output)) {
        // Not the usual document: find its body first, then convert it from the start.
        sink.truncate(0);
        sentences = reading.newSentenceCollector();
        output.emplace(&sink, reading.lineBreaksAreSentences);
        output->collectSentences(sentences.get());
        const HtmlBodyRange body = locateBody(file, pieceSize, reading.textEndsAt);
        convertBody(file, body, pieceSize, *output);
    }
    output->finish();
    const std::uint64_t length = output->length();
    // A page whose body holds no text gives no working text, as a document without lines does.
    reading.hasText = length > 0;
    if (length > MaxWordListChars)
        reading.fileTooLarge = true;
    if (length < ScannedLength) {
        reading.scanText = output->shortText(); // too short to scan: the record stays reset
        reading.keepSentences(nullptr);
        return;
    }
    output->fillRecord(reading.record);
    output->finishSentences();
    reading.scanText.clear();
    reading.scanText.shrink_to_fit();
    reading.keepSentences(sentences.get());
}

} // namespace vorlane
