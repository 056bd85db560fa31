#pragma once
// The statistics scan done the slow way, one position at a time straight from its rules, with
// the sentence spans and words cut from the per-position counts. Tests check the fast
// counter against it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/sentence_spans.h"

namespace vorlane::testing {

struct ReferenceScan {
    std::int64_t chars = 0;
    std::int64_t words = 0;
    std::int64_t sentences = 0;
    std::int64_t syllables = 0;
    std::vector<SentenceSpan> spans;
    std::vector<CountedWord> words_; // every counted word with at least one position
};

inline ReferenceScan referenceScan(std::string text, bool lineBreaksAreSentences)
{
    const auto isIn = [](char c, std::string_view set) { return set.find(c) != std::string_view::npos; };
    const std::string_view blanked = ",/{}[]|\\=+)(*^~#@\"";
    const std::string_view vowels = "aeiouyAEIOUY";
    const std::size_t length = text.size();
    struct Counts {
        int chars = 0, words = 0, sentences = 0, syllables = 0;
        bool space = false;
    };
    std::vector<Counts> at(length);
    std::size_t examined = 0; // positions 1 .. L - 11, 1-based
    for (std::size_t i = 1; i + 11 <= length; ++i) {
        char& current = text[i - 1];
        char& next = text[i];
        const char previous = i > 1 ? text[i - 2] : '\0';
        if (isIn(current, blanked))
            current = ' ';
        if (isIn(next, blanked))
            next = ' ';
        if (current == '\n' && !lineBreaksAreSentences)
            current = ' ';
        if (current == '\r')
            current = ' ';
        if (current == '.' && next != ' ')
            current = ' ';
        Counts& c = at[i - 1];
        if (isIn(current, ".!?;:") && next == ' ')
            ++c.sentences;
        if (current == '\n')
            ++c.sentences;
        if (current == ' ' && next != ' ')
            ++c.words;
        if (isIn(current, vowels)) {
            if (!isIn(next, vowels))
                ++c.syllables;
            if (current == 'e' || current == 'E') {
                if (next == 's' || next == 'S')
                    --c.syllables;
                if (next == 'd' || next == 'D')
                    --c.syllables;
                if (next == ' ' && previous != 'l' && previous != 'L')
                    --c.syllables;
            }
        }
        if (current == '0' || current == '7')
            c.syllables += 2;
        else if (current >= '1' && current <= '9')
            c.syllables += 1;
        if (current != ' ')
            ++c.chars;
        c.space = current == ' ';
        examined = i;
    }

    ReferenceScan result;
    SentenceSpan span;
    for (std::size_t p = 0; p < length; ++p) {
        const Counts& c = at[p];
        result.chars += c.chars;
        result.words += c.words;
        result.sentences += c.sentences;
        result.syllables += c.syllables;
        span.chars += c.chars;
        span.words += c.words;
        span.syllables += c.syllables;
        if (c.sentences > 0) {
            span.length = p + 1 - span.start;
            span.ends = true;
            result.spans.push_back(span);
            span = SentenceSpan{};
            span.start = p + 1;
        }
    }
    span.length = length - span.start;
    if (span.chars > 0 || span.words > 0)
        result.spans.push_back(span);

    // A word: from the position after the space that counted it to the position before the
    // next examined space, or to the last examined position.
    for (std::size_t p = 0; p < examined; ++p) {
        if (at[p].words == 0)
            continue;
        std::size_t end = p + 1;
        int syllables = 0;
        for (; end < examined && !at[end].space; ++end)
            syllables += at[end].syllables;
        if (end > p + 1)
            result.words_.push_back({p + 1, end - (p + 1), syllables});
    }
    return result;
}

} // namespace vorlane::testing
