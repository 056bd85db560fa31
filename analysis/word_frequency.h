#pragma once
// The word-frequency lists: the words that occur at least twice, by word and by count.
// A line of either list is the word, " - ", the count in decimal and CR LF.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "char_classes.h"

namespace vorlane {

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

// Binary search among the entries of a counting list ("word|count", in strictly ascending
// byte order of their words) for a non-empty lower-case `word`. When `found`, `slot` is the
// index of the word's entry; otherwise it is where an entry for the word belongs (the list's
// length when after the last one). An empty list or word gives slot 0, not found.
void FindWordSlot(const std::vector<std::string>& countingList, std::string_view word, std::size_t& slot,
                  bool& found);

struct WordLists {
    // Lines of the words occurring at least twice, in ascending byte order of the words.
    std::string atoZ;
    // The same lines by count, highest first; equal counts in descending collation order.
    std::string byFrequency;
};

// The two lists of the counted words of `text`, lower-cased in 'A'..'Z'. Empty texts when no
// word occurs twice. Hash counting and one sort, so millions of distinct words stay fast.
WordLists buildWordLists(std::string_view text);

} // namespace vorlane
