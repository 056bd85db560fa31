/*
 * Reads the list of plainer choices from its text form and answers look-ups in it.
 * parsePlainerWords() goes line by line, puts one-word entries in one map and longer ones in
 * groups by their first word, and sorts each group at the end. The built-in list goes through the
 * same parser on the first call of plainerWords(), so a malformed entry throws there.
 */
#include "plainer_words.h"

#include <algorithm>
#include <stdexcept>

namespace vorlane {

namespace {

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// The empty test is needed because all_of() holds when there are no letters: wordsOf() splits "a
// b" into "a", "" and "b", and the empty word is what gets the double space refused.
bool isPlainWord(std::string_view word)
{
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::vector<std::string> wordsOf(std::string_view phrase)
{
    std::vector<std::string> words;
    while (!phrase.empty()) {
        const std::size_t space = phrase.find(' ');
        words.emplace_back(phrase.substr(0, space));
        phrase = space == std::string_view::npos ? std::string_view() : phrase.substr(space + 1);
    }
    return words;
}

} // namespace

const std::string* PlainerWords::plainerWord(std::string_view word) const
{
    const auto found = words.find(word);
    return found == words.end() ? nullptr : &found->second;
}

const std::vector<WordyPhrase>* PlainerWords::phrasesStartingWith(std::string_view word) const
{
    const auto found = phrasesByFirstWord.find(word);
    return found == phrasesByFirstWord.end() ? nullptr : &found->second;
}

PlainerWords parsePlainerWords(std::string_view file)
{
    PlainerWords list;
    std::size_t lineNumber = 0;
    while (!file.empty()) {
        // Counts blank and comment lines too, so that the number in an error is the line's place
        // in the file.
        ++lineNumber;
        const std::size_t end = file.find('\n');
        const std::string_view line = trimmed(file.substr(0, end));
        file = end == std::string_view::npos ? std::string_view() : file.substr(end + 1);
        if (line.empty() || line.front() == '#')
            continue;
        const auto fail = [&](const char* why) {
            throw std::invalid_argument(
                "plainer words, line " + std::to_string(lineNumber) + ": " + why + ": " + std::string(line));
        };
        // The split is at the first "=", so any later one belongs to the plainer choice.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            fail("no \"=\"");
        const std::string_view phrase = trimmed(line.substr(0, equals));
        const std::string_view plainer = trimmed(line.substr(equals + 1));
        if (phrase.empty() || plainer.empty())
            fail("an empty side");
        std::vector<std::string> words = wordsOf(phrase);
        if (!std::all_of(words.begin(), words.end(), isPlainWord))
            fail("words must be lower-case letters a-z joined by single spaces");
        if (words.size() == 1) {
            // emplace() leaves the map as it was when the word is already there, and its false
            // result is the sign of a duplicate.
            if (!list.words.emplace(words.front(), std::string(plainer)).second)
                fail("given twice");
            continue;
        }
        auto& phrases = list.phrasesByFirstWord[words.front()];
        if (std::any_of(phrases.begin(), phrases.end(), [&](const WordyPhrase& p) { return p.words == words; }))
            fail("given twice");
        phrases.push_back({std::move(words), std::string(plainer)});
        ++list.phraseCount;
    }
    // Longest first lets a caller take the first phrase that matches; phrases of equal length keep
    // the file's order.
    for (auto& [first, phrases] : list.phrasesByFirstWord) {
        std::stable_sort(phrases.begin(), phrases.end(),
            [](const WordyPhrase& a, const WordyPhrase& b) { return a.words.size() > b.words.size(); });
    }
    return list;
}

const PlainerWords& plainerWords()
{
    // Parsed once, read-only afterwards: safe to share between threads.
    static const PlainerWords list = parsePlainerWords(plainerWordsFile());
    return list;
}

} // namespace vorlane
