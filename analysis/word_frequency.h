#pragma once
// The word-frequency lists: the words that occur at least twice, by word and by count.
// A line of either list is the word, " - ", the count in decimal and CR LF.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "char_classes.h"
#include "stop_flag.h"

namespace vorlane {

// Above this many characters of extracted text the word lists are not built.
inline constexpr std::size_t MaxWordListChars = 2'000'000;

// The characters that may directly follow a counted word. The end of the text is not one.
inline constexpr ByteTable WordTerminators = makeByteTable("\n\r !\",.:;?");

// Calls onWord(std::string_view word) for every counted occurrence in `text`, in text order,
// with the word as written. A word counts only when a space stands directly before it and a
// terminator directly after it, so the first word of a line never counts unless the line
// begins with a space. `text` is the working file's lines joined with CR LF.
template <typename OnWord>
void forEachCountedWord(std::string_view text, OnWord&& onWord)
{
    const char* data = text.data();
    const std::size_t size = text.size();
    std::size_t p = 0;
    while (p < size) {
        if (data[p] != ' ' || p + 1 >= size || !inTable(WordChars, data[p + 1])) {
            ++p;
            continue;
        }
        const std::size_t begin = p + 1;
        std::size_t end = begin;
        while (end < size && inTable(WordChars, data[end]))
            ++end;
        if (end < size && inTable(WordTerminators, data[end]))
            onWord(std::string_view(data + begin, end - begin));
        p = end; // a word holds no space, so the next candidate is at its end at the earliest
    }
}

// A word occurring at least twice, lower-cased in 'A'..'Z', and how often it occurs (2 or more).
struct WordCount {
    std::string word;
    std::uint64_t count = 0;

    bool operator==(const WordCount&) const = default;
};

// The words occurring at least twice, in the two orders the lists show them.
struct WordCountList {
    // In ascending byte order of the words.
    std::vector<WordCount> atoZ;
    // Positions in `atoZ` by count, highest first; equal counts in descending collation order.
    std::vector<std::size_t> byFrequency;

    bool empty() const { return atoZ.empty(); }
    // The count of a lower-case `word`, 0 when the list does not hold it.
    std::uint64_t countOf(std::string_view word) const;
    // Calls onEntry(const WordCount&) for every entry, A to Z or by count.
    template <typename OnEntry>
    void forEach(bool byCount, OnEntry&& onEntry) const
    {
        if (byCount) {
            for (const std::size_t position : byFrequency)
                onEntry(atoZ[position]);
        } else {
            for (const WordCount& entry : atoZ)
                onEntry(entry);
        }
    }
};

// The counted words of `text` that occur at least twice. Hash counting and one sort, so
// millions of distinct words stay fast. With a stop flag, looks at it at least every
// StopCheckBytes of text and throws AnalysisStopped once it is set.
WordCountList countRepeatedWords(std::string_view text, const StopFlag* stop = nullptr);

// One list line: the word, " - ", the count in decimal (without the line break).
std::string wordListLine(const WordCount& entry);

struct WordLists {
    // Lines of the words occurring at least twice, in ascending byte order of the words.
    std::string atoZ;
    // The same lines by count, highest first; equal counts in descending collation order.
    std::string byFrequency;
};

// The two lists as text, each line ending in CR LF; empty texts for an empty list.
WordLists wordListTexts(const WordCountList& list);

// The two lists of the counted words of `text`, lower-cased in 'A'..'Z'. Empty texts when no
// word occurs twice.
WordLists buildWordLists(std::string_view text);

} // namespace vorlane
