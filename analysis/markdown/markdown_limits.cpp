/*
 * Scans Markdown source once, line by line, and throws before parsing when markers are too dense.
 * The container markers that open a line are counted afresh on each line, while inline marks add
 * up across lines until a blank one resets them. Both are plain byte counts that take no account
 * of code blocks or escapes, so they can exceed what a parser would hold open.
 */
#include "markdown_limits.h"

#include <string>

#include "analysis/char_classes.h"
#include "analysis/extraction/document_format_error.h"

namespace vorlane::markdown {

namespace {

constexpr ByteTable InlineMarks = makeByteTable("[]*_`<>!&~|\\");

bool isSpace(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The container markers that open the line at `pos`: '>', and list bullets and numbers
// followed by white space. Stops at the first other character.
std::size_t openingMarkers(std::string_view source, std::size_t pos)
{
    // "> - 1. a" gives 3: '>' is passed alone, "- " and "1. " with their white space, and 'a' ends
    // the count.
    std::size_t markers = 0;
    const std::size_t size = source.size();
    for (;;) {
        while (pos < size && isSpace(source[pos]))
            ++pos;
        if (pos >= size)
            return markers;
        const char c = source[pos];
        if (c == '>') {
            ++pos;
        } else if ((c == '-' || c == '+' || c == '*') && pos + 1 < size && isSpace(source[pos + 1])) {
            pos += 2;
        } else if (isDigit(c)) {
            std::size_t end = pos;
            while (end < size && isDigit(source[end]))
                ++end;
            if (end + 1 >= size || (source[end] != '.' && source[end] != ')') || !isSpace(source[end + 1]))
                return markers;
            pos = end + 2;
        } else {
            return markers;
        }
        // Gives up at one past the limit, which is all the caller's comparison needs.
        if (++markers > MaxNestedBlocks)
            return markers;
    }
}

} // namespace

void checkMarkdownLimits(std::string_view source, const StopFlag* stop)
{
    std::size_t marks = 0;
    std::size_t lineStart = 0;
    std::size_t nextCheck = 0;
    while (lineStart < source.size()) {
        if (lineStart >= nextCheck) {
            throwIfStopped(stop);
            nextCheck = lineStart + StopCheckBytes;
        }
        std::size_t lineEnd = source.find('\n', lineStart);
        if (lineEnd == std::string_view::npos)
            lineEnd = source.size();
        if (openingMarkers(source.substr(0, lineEnd), lineStart) > MaxNestedBlocks)
            throw extraction::DocumentFormatError(
                "block quotes or lists nested more than " + std::to_string(MaxNestedBlocks) + " deep");
        bool blank = true;
        for (std::size_t i = lineStart; i < lineEnd; ++i) {
            // Shares nextCheck with the outer loop, so a single huge line is still interrupted.
            if (i >= nextCheck) {
                throwIfStopped(stop);
                nextCheck = i + StopCheckBytes;
            }
            const char c = source[i];
            // CR counts as blank, or an empty line ending in CR LF would never reset the marks.
            if (!isSpace(c) && c != '\r')
                blank = false;
            if (inTable(InlineMarks, c))
                ++marks;
        }
        if (blank)
            marks = 0;
        if (marks > MaxMarksPerParagraph)
            throw extraction::DocumentFormatError(
                "more than " + std::to_string(MaxMarksPerParagraph) + " emphasis, link or code marks in one paragraph");
        lineStart = lineEnd + 1;
    }
}

} // namespace vorlane::markdown
