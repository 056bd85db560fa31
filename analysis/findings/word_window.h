#pragma once
// The words a finder looks at: a stretch of the standard model's words with what the rules ask
// of each (its key, whether only white space joins it to the next word, whether it opens a
// sentence), and the few words on either side that the rules may look across.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/standard/standard_text.h"

namespace vorlane {

struct WindowWord {
    const StandardWord* word = nullptr;
    // Its lower case with curly apostrophes (U+2019) made straight: "don’t" as "don't".
    std::string_view key;
    // Only white space lies between it and the next word, with at most one line break.
    bool joinedToNext = false;
    // The first word of its sentence.
    bool sentenceStart = false;
    // Its first character is an upper-case letter A-Z.
    bool capitalised = false;
};

struct WordWindow {
    std::string_view text; // the whole working text: word offsets are offsets in it
    std::vector<WindowWord> words;
    // Marks start only at the words [ownBegin, ownEnd); the others are context.
    std::size_t ownBegin = 0;
    std::size_t ownEnd = 0;
    std::deque<std::string> straightKeys; // keys that had curly apostrophes

    // Adds the words of `model`, whose offsets are offsets in `text`, after those added before.
    void append(const StandardText& model);
    // Sets joinedToNext of every word from the text between the words. Call once all are added.
    void join();

    const WindowWord* at(std::size_t index) const { return index < words.size() ? &words[index] : nullptr; }
    // The key of the word before `index` when it is joined to it, else "".
    std::string_view keyBefore(std::size_t index) const;
    // The key of the word `ahead` words after `index` when every word up to it is joined, else "".
    std::string_view keyAfter(std::size_t index, std::size_t ahead = 1) const;
};

// Whether the bytes between two words join them (white space, at most one line break).
bool joinsWords(std::string_view gap);

} // namespace vorlane
