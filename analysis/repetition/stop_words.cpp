/*
 * Decides whether a word is on a language's stop-word list. Each built-in list is parsed into a
 * sorted set, and both public lookups pick a set by language code and search it through one helper
 * that evens out apostrophes. Case is not folded, so callers must pass lower-case words.
 */
#include "stop_words.h"

#include <set>
#include <string>

namespace vorlane {

namespace {

// The words of the data file: one a line, '#' lines and blank lines left out.
std::set<std::string, std::less<>> parseStopWords(std::string_view file)
{
    std::set<std::string, std::less<>> words;
    while (!file.empty()) {
        const std::size_t end = file.find('\n');
        std::string_view line = file.substr(0, end);
        // The npos test matters: npos + 1 wraps to 0, so a last line without a newline would be
        // read again forever.
        file = end == std::string_view::npos ? std::string_view() : file.substr(end + 1);
        // Trimming comes before the blank test, so a line holding just "\r" counts as blank.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.remove_suffix(1);
        if (!line.empty() && line.front() != '#')
            words.emplace(line);
    }
    return words;
}

constexpr std::string_view CurlyApostrophe = "\xE2\x80\x99";

using WordSet = std::set<std::string, std::less<>>;

// The lists, each parsed once and read-only afterwards: safe to share between threads.
const WordSet& stopWords(std::string_view language)
{
    // The first call parses all six lists, whatever language it asks for.
    static const WordSet english = parseStopWords(stopWordsFile("en"));
    static const WordSet german = parseStopWords(stopWordsFile("de"));
    static const WordSet french = parseStopWords(stopWordsFile("fr"));
    static const WordSet spanish = parseStopWords(stopWordsFile("es"));
    static const WordSet italian = parseStopWords(stopWordsFile("it"));
    static const WordSet dutch = parseStopWords(stopWordsFile("nl"));
    static const WordSet none;
    // Codes must match exactly: "de-AT" or "DE" gets the empty set.
    return language == "en" ? english
        : language == "de"  ? german
        : language == "fr"  ? french
        : language == "es"  ? spanish
        : language == "it"  ? italian
        : language == "nl"  ? dutch
                            : none;
}

bool contains(const WordSet& words, std::string_view word)
{
    if (word.find(CurlyApostrophe) == std::string_view::npos)
        return words.contains(word);
    // Only words with a curly apostrophe pay for a copy: "don’t" shrinks from 7 bytes to 5.
    std::string straight(word);
    for (std::size_t pos; (pos = straight.find(CurlyApostrophe)) != std::string::npos;)
        straight.replace(pos, CurlyApostrophe.size(), "'");
    return words.contains(straight);
}

} // namespace

bool isStopWord(std::string_view word)
{
    return contains(stopWords("en"), word);
}

bool isStopWord(std::string_view word, std::string_view language)
{
    return contains(stopWords(language), word);
}

} // namespace vorlane
