#pragma once
// Where a listed word, phrase or sentence opener occurs, for a window to mark it.

#include <cstdint>
#include <string_view>
#include <vector>

#include "analysis/standard/standard_text.h"

namespace vorlane {

enum class RepetitionList { Words, Phrases, Openers };

// A run of bytes of the working text.
struct TextRange {
    std::uint64_t start = 0;
    std::uint64_t length = 0;

    bool operator==(const TextRange&) const = default;
};

// The occurrences of `entry` (a list's text: a word, or words joined by single spaces) in
// `text`, in text order: every occurrence of a word; every run of the phrase's words inside a
// sentence, from its first word's start to its last word's end; the first word of every
// sentence it opens.
std::vector<TextRange> repetitionOccurrences(const StandardText& text, RepetitionList list, std::string_view entry);

} // namespace vorlane
