#pragma once
// The occurrence finder: the lines of a working text that hold a word as a whole word.

#include <string>
#include <string_view>

#include "word_frequency.h"

namespace vorlane {

struct Occurrences {
    int count = 0;    // every line that holds the word (at most INT_MAX)
    std::string text; // "Line N:" CR LF, the line from the word on, CR LF CR LF; the first `limit` lines only
};

// The lines of `text` (lines end at CR, LF or CR LF; the first NUL ends the text) that hold
// `word` as a whole word, its case ignored in 'A'..'Z'.
Occurrences findOccurrences(std::string_view text, std::string_view word, int limit);

// What the finder is asked for a word chosen from the word lists: the word in small letters,
// and as many lines as its count in `counts` (0 when the list does not hold it).
struct OccurrenceSearch {
    std::string word;
    int limit = 0;
};
OccurrenceSearch occurrenceSearchFor(std::string_view chosenWord, const WordCountList& counts);

} // namespace vorlane
