#include <cstdint>
#include <optional>
#include <string_view>

#include "analysis.h"
#include "char_classes.h"
#include "file_error.h"
#include "file_io.h"
#include "html_to_text.h"
#include "line_splitting.h"
#include "rtf_to_plain_text.h"
#include "statistics_counter.h"
#include "text_search.h"

namespace vorlane {

namespace {

// Ten spaces after the extracted text let the scan, which stops 11 characters before the
// end, examine every extracted character but the last.
constexpr std::string_view SpaceTail = "          ";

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

// The fuzzing build reads in tiny pieces, so that short documents cross piece boundaries.
#ifdef VORLANE_FUZZ_PIECE_SIZE
constexpr std::size_t PieceSize = VORLANE_FUZZ_PIECE_SIZE;
#else
constexpr std::size_t PieceSize = 1 << 20;
#endif

// The file's lines, each followed by CR LF, then the space tail: read piece by piece into one
// buffer, so that the document is held once. Empty when the file has no lines.
std::string readLinesWithSpaceTail(const std::string& path)
{
    FileReader reader(path);
    std::string piece(PieceSize, '\0');
    std::string joined;
    // Lone CR or LF breaks grow by one byte each; an eighth more covers lines of eight
    // characters and more, and append() copes with the rest.
    reserveLarge(joined, reader.sizeHint() + reader.sizeHint() / 8 + SpaceTail.size() + 2);
    LineJoiner joiner;
    for (std::size_t got = reader.read(piece.data(), PieceSize); got > 0; got = reader.read(piece.data(), PieceSize)) {
        if (!joiner.add(std::string_view(piece.data(), got), joined))
            break;
    }
    joiner.finish(joined);
    if (!joined.empty())
        joined.append(SpaceTail);
    return joined;
}

bool isHtmlExtension(const std::string& extension)
{
    return extension == ".htm" || extension == ".html";
}

// Cuts `document` to the characters strictly between the '>' that closes the body start tag
// and the first "</body" and converts them; empty when there is no "</body" after that '>'.
void convertBody(std::string& document)
{
    const std::ptrdiff_t bodyStart = FindFrom("<body", document, 1, 0);
    const std::ptrdiff_t tagEnd = FindFrom(">", document, bodyStart, 0);
    const std::ptrdiff_t bodyEnd = FindFrom("</body", document, 1, 0);
    if (bodyEnd == 0 || bodyEnd <= tagEnd + 1) {
        document.clear();
        return;
    }
    HtmlBodyToText(document, static_cast<std::size_t>(tagEnd), static_cast<std::size_t>(bodyEnd - 1));
}

// The plain-text path, piece by piece: the lines joined with CR LF go to the working file and
// to the statistics counter as they are read, so that a document of any size is never held
// whole. Gives the same working file, record and flags as joining the whole text into
// DocText, writing it and scanning it.
void analyzePlainText(Analysis& analysis, const std::string& path)
{
    FileReader reader(path);
    std::string piece(PieceSize, '\0');
    std::size_t got = reader.read(piece.data(), PieceSize);
    if (got == 0 || piece[0] == '\0') {
        analysis.CurrentFile = path; // a file without lines: nothing else changes
        return;
    }

    std::optional<ReplacingFileWriter> workingFile;
    try {
        workingFile.emplace(analysis.WorkingFilePath());
    } catch (const FileError&) {
        analysis.CurrentFile = path;
        throw;
    }
    StatisticsCounter counter(analysis.LineBreaksAreSentences);
    LineJoiner joiner;
    std::string joined;
    joined.reserve(2 * PieceSize + 2);
    std::uint64_t extractedLength = 0;
    const auto passOn = [&] {
        workingFile->write(joined);
        // Every extracted character but the last is a current character of the scan: the
        // space tail only ever stands after them.
        counter.feed(joined);
        extractedLength += joined.size();
        joined.clear();
    };
    for (bool more = true; more && got > 0; got = more ? reader.read(piece.data(), PieceSize) : 0) {
        more = joiner.add(std::string_view(piece.data(), got), joined);
        passOn();
    }
    joiner.finish(joined);
    passOn();
    workingFile->write(SpaceTail);
    workingFile->write("\r\n");
    workingFile->commit();

    analysis.CurrentFile = path;
    analysis.DocText.clear();
    analysis.DocText.shrink_to_fit();
    if (extractedLength + SpaceTail.size() > Analysis::MaxWordListChars)
        analysis.FileTooLarge = true;
    counter.finish(analysis.Readibility);
}

} // namespace

void Analysis::AnalyzeDocument(const std::string& path)
{
    if (!isExistingFile(path))
        return;
    CurrentExt = extensionOf(path);

    if (CurrentExt == ".rtf") {
        std::string text = RtfToPlainText(path);
        CurrentFile = path;
        text.append(SpaceTail);
        DocText = std::move(text);
    } else if (isHtmlExtension(CurrentExt)) {
        std::string text = readLinesWithSpaceTail(path);
        CurrentFile = path;
        if (text.empty())
            return;
        DocText = std::move(text);
        convertBody(DocText);
    } else {
        analyzePlainText(*this, path);
        return;
    }

    if (DocText.size() > MaxWordListChars)
        FileTooLarge = true;
    writeLinesCrLf(WorkingFilePath(), DocText);
    if (DocText.size() < 4)
        return;
    ScanStatistics();
}

} // namespace vorlane
