#include "html_document_loader.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "analysis.h"
#include "file_error.h"
#include "file_io.h"
#include "html/html_body_locator.h"
#include "html/html_stream_converter.h"
#include "html_text_output.h"
#include "html/html_to_text.h"
#include "line_splitting.h"
#include "scan_tail.h"

namespace vorlane {

namespace {

HtmlBodyRange locateBody(const std::string& path, std::size_t pieceSize)
{
    FileReader reader(path);
    std::string piece(pieceSize, '\0');
    HtmlBodyLocator locator;
    for (std::size_t got = reader.read(piece.data(), pieceSize); got > 0; got = reader.read(piece.data(), pieceSize)) {
        if (!locator.add(std::string_view(piece.data(), got)))
            break;
    }
    return locator.body();
}

// Reads the body's bytes again, joins their lines and converts them into `output`.
void convertBody(const std::string& path, const HtmlBodyRange& body, std::size_t pieceSize, HtmlTextOutput& output)
{
    if (body.end <= body.begin)
        return;
    FileReader reader(path);
    std::string piece(pieceSize, '\0');
    LineJoiner joiner;
    HtmlStreamConverter converter;
    // What the converter has not taken yet, then the joined lines of the next piece; lone
    // line breaks at most double a piece.
    std::string joined;
    joined.reserve(2 * pieceSize + 16);
    std::uint64_t pieceStart = 0;
    bool more = true;
    while (more && pieceStart < body.end) {
        const std::size_t got = reader.read(piece.data(), pieceSize);
        if (got == 0)
            break;
        const std::uint64_t from = std::max(pieceStart, body.begin);
        const std::uint64_t to = std::min(pieceStart + got, body.end);
        if (from < to) {
            // Joining stops at a NUL, which only a file changed since it was searched has here.
            more = joiner.add(std::string_view(piece.data() + (from - pieceStart), to - from), joined);
            const HtmlStreamConverter::Result result = converter.convert(joined);
            output.add(result.converted);
            joined.erase(0, result.taken);
        }
        pieceStart += got;
    }
    // The body ends inside a line, before its "</body", or at the end of the text: no line
    // break is added (the conversion drops a trailing one anyway).
    output.add(converter.finish(joined));
}

// The body as converting the whole text in memory gives it.
std::string convertedBodyWhole(const std::string& path)
{
    std::string text = joinLinesCrLfReusing(readWholeFile(path));
    HtmlBodyLocator locator;
    locator.add(text);
    const HtmlBodyRange body = locator.body();
    if (body.end <= body.begin)
        return {};
    HtmlBodyToText(text, static_cast<std::size_t>(body.begin), static_cast<std::size_t>(body.end));
    return text;
}

// When the working file cannot be written, DocText holds the converted body and FileTooLarge
// is set for it, as they are when the whole text is converted before it is written. The
// document is read again for that: it is held whole only on this rare path.
void keepConvertedBody(Analysis& analysis, const std::string& path)
{
    try {
        analysis.DocText = convertedBodyWhole(path);
        if (analysis.DocText.size() > Analysis::MaxWordListChars)
            analysis.FileTooLarge = true;
    } catch (const std::exception&) {
        // The error to report is the working file's.
    }
}

} // namespace

void analyzeHtmlDocument(Analysis& analysis, const std::string& path, std::size_t pieceSize)
{
    const HtmlBodyRange body = locateBody(path, pieceSize);
    analysis.CurrentFile = path;
    if (!body.hasText)
        return; // a file without lines: nothing else changes

    std::uint64_t length = 0;
    std::string shortText;
    TReadibility record;
    const auto sentences = analysis.newSentenceCollector();
    try {
        ReplacingFileWriter workingFile(analysis.WorkingFilePath());
        HtmlTextOutput output(workingFile, analysis.LineBreaksAreSentences);
        output.collectSentences(sentences.get());
        convertBody(path, body, pieceSize, output);
        output.finish();
        workingFile.commit();
        analysis.WorkingFileWritten = true;
        length = output.length();
        if (length < ScannedLength) {
            shortText = output.shortText();
        } else {
            output.fillRecord(record);
            output.finishSentences();
        }
    } catch (const FileError&) {
        keepConvertedBody(analysis, path);
        throw;
    }

    if (length > Analysis::MaxWordListChars)
        analysis.FileTooLarge = true;
    if (length < ScannedLength) {
        analysis.DocText = std::move(shortText); // too short to scan: the record stays reset
        analysis.keepSentences(nullptr);
        return;
    }
    analysis.DocText.clear();
    analysis.DocText.shrink_to_fit();
    analysis.Readibility = record;
    analysis.keepSentences(sentences.get());
}

} // namespace vorlane
