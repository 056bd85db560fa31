#pragma once
// The plainer words the marks suggest: wordy phrases with a plainer choice, and long words with
// a shorter one. The list is plainer_words.txt (its header says the form), built into the
// program.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vorlane {

// Hashing for look-ups by std::string_view in maps keyed by std::string.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
template <typename Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

struct WordyPhrase {
    std::vector<std::string> words; // two or more, lower case
    std::string plainer;
};

struct PlainerWords {
    // Wordy phrases by their first word, each word's longest first.
    TextMap<std::vector<WordyPhrase>> phrasesByFirstWord;
    // Long words and their plainer choice.
    TextMap<std::string> words;
    std::size_t phraseCount = 0;

    // The plainer choice for a long word (lower case), or null.
    const std::string* plainerWord(std::string_view word) const;
    // The phrases that start with `word` (lower case), longest first, or null.
    const std::vector<WordyPhrase>* phrasesStartingWith(std::string_view word) const;
};

// The entries of a file in the form of plainer_words.txt. Throws std::invalid_argument naming
// the line of an entry that is not in that form (no "=", an empty side, a word that is not
// lower-case letters a-z, an entry given twice).
PlainerWords parsePlainerWords(std::string_view file);

// The built-in list, parsed once.
const PlainerWords& plainerWords();

// The data file's text, as it was built in.
std::string_view plainerWordsFile();

} // namespace vorlane
