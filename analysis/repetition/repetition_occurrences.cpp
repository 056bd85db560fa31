/*
 * Finds where an entry of the repetition lists occurs by scanning the text again, since the lists
 * keep no positions for words, phrases or openers. Matching compares lower-case words, so the
 * entry must be spelled as the lists spell it. The scan ignores stoppedAt and can find more places
 * than the entry's count.
 */
#include "repetition_occurrences.h"

#include <algorithm>
#include <string>

namespace vorlane {

namespace {

std::vector<std::string_view> wordsOf(std::string_view phrase)
{
    std::vector<std::string_view> words;
    while (!phrase.empty()) {
        const std::size_t space = phrase.find(' ');
        words.push_back(phrase.substr(0, space));
        phrase = space == std::string_view::npos ? std::string_view() : phrase.substr(space + 1);
    }
    return words;
}

// Spans everything between the two words as well: starts 10 and 20 with a last length of 4 give
// {10, 14}.
TextRange rangeOf(const StandardWord& first, const StandardWord& last)
{
    return {first.start, last.start + last.length - first.start};
}

} // namespace

std::vector<TextRange> repetitionOccurrences(const StandardText& text, RepetitionList list, std::string_view entry)
{
    std::vector<TextRange> ranges;
    const std::vector<StandardWord>& words = text.words;
    if (list == RepetitionList::Words) {
        for (const StandardWord& word : words) {
            if (word.lower == entry)
                ranges.push_back(rangeOf(word, word));
        }
        return ranges;
    }
    const std::vector<std::string_view> phrase = wordsOf(entry);
    if (phrase.empty())
        return ranges;
    for (const StandardSentence& sentence : text.sentences) {
        // Both bounds are clamped, so a sentence reaching past the word list is cut short.
        const std::size_t begin = std::min<std::size_t>(sentence.firstWord, words.size());
        const std::size_t end = std::min<std::size_t>(begin + static_cast<std::size_t>(sentence.words), words.size());
        if (list == RepetitionList::Openers) {
            if (begin < end && words[begin].lower == entry)
                ranges.push_back(rangeOf(words[begin], words[begin]));
            continue;
        }
        // Adding on the left avoids unsigned wrap-around when the sentence is shorter than the
        // phrase. Overlapping matches each count: "a a" occurs twice in "a a a".
        for (std::size_t at = begin; at + phrase.size() <= end; ++at) {
            const bool matches
                = std::equal(phrase.begin(), phrase.end(), words.begin() + static_cast<std::ptrdiff_t>(at),
                    [](std::string_view a, const StandardWord& b) { return a == b.lower; });
            if (matches)
                ranges.push_back(rangeOf(words[at], words[at + phrase.size() - 1]));
        }
    }
    return ranges;
}

} // namespace vorlane
