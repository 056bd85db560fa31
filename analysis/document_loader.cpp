#include <string_view>

#include "analysis.h"
#include "char_classes.h"
#include "file_io.h"
#include "html_to_text.h"
#include "line_splitting.h"
#include "rtf_to_plain_text.h"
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

// The lines of the file, each followed by CR LF, then the space tail; reuses the file's
// buffer when its line breaks are already CR LF (the usual case for large documents).
std::string linesWithSpaceTail(std::string&& bytes)
{
    const std::string_view text = cutAtNul(bytes);
    std::string joined;
    if (isJoinedCrLf(bytes)) {
        joined = std::move(bytes);
    } else {
        joined = joinLinesCrLf(text);
        bytes.clear();
        bytes.shrink_to_fit();
    }
    joined.append(SpaceTail);
    return joined;
}

bool isHtmlExtension(const std::string& extension)
{
    return extension == ".htm" || extension == ".html";
}

// The characters strictly between the '>' that closes the body start tag and the first
// "</body"; empty when there is no "</body" after it.
std::string bodyOf(const std::string& html)
{
    const std::ptrdiff_t bodyStart = FindFrom("<body", html, 1, 0);
    const std::ptrdiff_t tagEnd = FindFrom(">", html, bodyStart, 0);
    const std::ptrdiff_t bodyEnd = FindFrom("</body", html, 1, 0);
    if (bodyEnd == 0 || bodyEnd <= tagEnd + 1)
        return {};
    return html.substr(static_cast<std::size_t>(tagEnd), static_cast<std::size_t>(bodyEnd - tagEnd - 1));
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
    } else {
        std::string bytes = readWholeFile(path);
        CurrentFile = path;
        if (cutAtNul(bytes).empty())
            return;
        DocText = linesWithSpaceTail(std::move(bytes));
        if (isHtmlExtension(CurrentExt)) {
            DocText = bodyOf(DocText);
            HtmlToText(DocText);
        }
    }

    if (DocText.size() > MaxWordListChars)
        FileTooLarge = true;
    writeLinesCrLf(WorkingFilePath(), DocText);
    if (DocText.size() < 4)
        return;
    ScanStatistics();
}

} // namespace vorlane
