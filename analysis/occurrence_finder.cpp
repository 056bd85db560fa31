#include "occurrence_finder.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <utility>

#include "char_classes.h"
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

// 1-based position of the first occurrence of `word` in `line` (already prefixed with a space)
// that stands as a whole word, or 0. Occurrences inside longer words are passed over.
std::ptrdiff_t matchPosition(std::string_view line, std::string_view word)
{
    std::ptrdiff_t position = findFrom(word, line, 1, 0);
    while (position != 0 && isEmbedded(line, position, word.size())) {
        // findFrom moves a start past the last possible position back onto it, which would
        // find the same occurrence again.
        if (static_cast<std::size_t>(position) + word.size() > line.size())
            return 0;
        position = findFrom(word, line, position + 1, 0);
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

Occurrences findOccurrences(std::string_view text, std::string_view word, int limit)
{
    Occurrences found;
    std::string line; // the current line behind one space, reused so lines cost no allocation
    std::uint64_t lineNumber = 0;
    forEachLine(text, [&](std::string_view rawLine) {
        ++lineNumber;
        line.assign(1, ' ');
        line.append(rawLine);
        const std::ptrdiff_t position = matchPosition(line, word);
        if (position == 0)
            return;
        if (found.count < std::numeric_limits<int>::max())
            ++found.count;
        if (found.count <= limit)
            appendBlock(found.text, lineNumber, std::string_view(line).substr(static_cast<std::size_t>(position - 1)));
    });
    return found;
}

OccurrenceSearch occurrenceSearchFor(std::string_view chosenWord, const WordCountList& counts)
{
    OccurrenceSearch search;
    search.word.assign(chosenWord);
    for (char& c : search.word)
        c = asciiLower(c);
    const std::uint64_t count = counts.countOf(search.word);
    search.limit = static_cast<int>(std::min<std::uint64_t>(count, std::numeric_limits<int>::max()));
    return search;
}

} // namespace vorlane
