#include <charconv>
#include <cstdint>
#include <limits>

#include "analysis.h"
#include "char_classes.h"
#include "file_io.h"
#include "line_splitting.h"
#include "text_search.h"

namespace vorlane {

namespace {

// True when a word character touches the occurrence of `length` bytes at 1-based `position`.
bool isEmbedded(std::string_view line, std::ptrdiff_t position, std::size_t length)
{
    const auto index = static_cast<std::size_t>(position - 1);
    const bool touchedBefore = index > 0 && inTable(WordChars, line[index - 1]);
    const bool touchedAfter = index + length < line.size() && inTable(WordChars, line[index + length]);
    return touchedBefore || touchedAfter;
}

// 1-based position at which `line` (already prefixed with a space) holds `word` as a whole
// word, or 0. The first occurrence is taken whenever it stands alone. Once it is embedded,
// only a later one followed by a space or a full stop can still match, and the first later
// occurrence followed by anything else ends the search.
std::ptrdiff_t matchPosition(std::string_view line, std::string_view word)
{
    std::ptrdiff_t position = FindFrom(word, line, 1, 0);
    if (position == 0)
        return 0;
    while (isEmbedded(line, position, word.size())) {
        // At the last possible position the search finds the same occurrence again; nothing
        // follows it there, so the check below ends the loop.
        position = FindFrom(word, line, position + 1, 0);
        if (position == 0)
            return 0;
        const std::size_t after = static_cast<std::size_t>(position - 1) + word.size();
        if (after >= line.size() || (line[after] != ' ' && line[after] != '.'))
            return 0;
    }
    return position;
}

void appendBlock(std::string& text, std::uint64_t lineNumber, std::string_view fromMatch)
{
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, lineNumber);
    text.append("Line ", 5);
    text.append(digits, result.ptr);
    text.append(":\r\n", 3);
    text.append(fromMatch);
    text.append("\r\n\r\n", 4);
}

} // namespace

void Analysis::FindOccurrences(std::string_view word, int limit, int& count, std::string& text) const
{
    count = 0;
    text.clear();
    const std::string path = WorkingFilePath();
    if (!isExistingFile(path))
        return;
    const std::string bytes = readWholeFile(path);

    std::string line; // the current line behind one space, reused so lines cost no allocation
    std::uint64_t lineNumber = 0;
    forEachLine(bytes, [&](std::string_view rawLine) {
        ++lineNumber;
        line.assign(1, ' ');
        line.append(rawLine);
        const std::ptrdiff_t position = matchPosition(line, word);
        if (position == 0)
            return;
        if (count < std::numeric_limits<int>::max())
            ++count;
        if (count <= limit)
            appendBlock(text, lineNumber, std::string_view(line).substr(static_cast<std::size_t>(position - 1)));
    });
}

} // namespace vorlane
