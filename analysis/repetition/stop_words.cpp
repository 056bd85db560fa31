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
        file = end == std::string_view::npos ? std::string_view() : file.substr(end + 1);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.remove_suffix(1);
        if (!line.empty() && line.front() != '#')
            words.emplace(line);
    }
    return words;
}

constexpr std::string_view CurlyApostrophe = "\xE2\x80\x99";

} // namespace

bool isStopWord(std::string_view word)
{
    // Built once, read-only afterwards: safe to share between threads.
    static const std::set<std::string, std::less<>> words = parseStopWords(englishStopWordsFile());
    if (word.find(CurlyApostrophe) == std::string_view::npos)
        return words.contains(word);
    std::string straight(word);
    for (std::size_t pos; (pos = straight.find(CurlyApostrophe)) != std::string::npos;)
        straight.replace(pos, CurlyApostrophe.size(), "'");
    return words.contains(straight);
}

} // namespace vorlane
