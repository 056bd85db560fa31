#include <cstdint>
#include <optional>
#include <string_view>

#include "analysis.h"
#include "char_classes.h"
#include "file_error.h"
#include "file_io.h"
#include "html_document_loader.h"
#include "line_splitting.h"
#include "rtf/rtf_to_plain_text.h"
#include "statistics_counter.h"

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

bool isHtmlExtension(const std::string& extension)
{
    return extension == ".htm" || extension == ".html";
}

// The plain-text path, piece by piece: the lines joined with CR LF go to the working file and
// to the statistics counter as they are read, so that a document of any size is never held
// whole. Gives the same working file, record and flags as joining the whole text into
// DocText, writing it and scanning it.
void analyzePlainText(Analysis& analysis, const std::string& path)
{
    FileReader reader(path);
    std::string piece(DocumentPieceSize, '\0');
    std::size_t got = reader.read(piece.data(), DocumentPieceSize);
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
    joined.reserve(2 * DocumentPieceSize + 2);
    std::uint64_t extractedLength = 0;
    const auto passOn = [&] {
        workingFile->write(joined);
        // Every extracted character but the last is a current character of the scan: the
        // space tail only ever stands after them.
        counter.feed(joined);
        extractedLength += joined.size();
        joined.clear();
    };
    for (bool more = true; more && got > 0; got = more ? reader.read(piece.data(), DocumentPieceSize) : 0) {
        more = joiner.add(std::string_view(piece.data(), got), joined);
        passOn();
    }
    joiner.finish(joined);
    passOn();
    workingFile->write(SpaceTail);
    workingFile->write("\r\n");
    workingFile->commit();
    analysis.WorkingFileWritten = true;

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
    ResetDocument();
    if (!isExistingFile(path))
        return;
    CurrentExt = extensionOf(path);

    if (isHtmlExtension(CurrentExt)) {
        analyzeHtmlDocument(*this, path);
        return;
    }
    if (CurrentExt != ".rtf") {
        analyzePlainText(*this, path);
        return;
    }

    // Rich text is converted whole by the reader, then written and scanned.
    std::string text = RtfToPlainText(path);
    CurrentFile = path;
    text.append(SpaceTail);
    DocText = std::move(text);
    if (DocText.size() > MaxWordListChars)
        FileTooLarge = true;
    writeLinesCrLf(WorkingFilePath(), DocText);
    WorkingFileWritten = true;
    if (DocText.size() < 4)
        return;
    ScanStatistics();
}

} // namespace vorlane
