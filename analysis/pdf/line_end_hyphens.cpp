#include "line_end_hyphens.h"

#include <algorithm>

#include "analysis/language/hyphenator.h"
#include "analysis/language/language_table.h"
#include "analysis/standard/standard_text.h"
#include "pdf_text_cleanup.h"

namespace vorlane::pdf {

namespace {

// The dictionary holds words of the letters a-z only.
bool inDictionary(const std::string& word)
{
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; })
        && dictionarySyllables(word).has_value();
}

// The word or a form of it is in the dictionary, which lacks many plurals and derived forms
// ("watchwords" of "watchword", "typesetters" of "typeset": a final consonant doubled before
// the ending counts once).
bool inDictionaryAsForm(const std::string& word)
{
    if (inDictionary(word))
        return true;
    for (const std::string_view ending : {"s", "es", "ed", "d", "ing", "er", "ers", "ly"}) {
        if (word.size() < ending.size() + 3 || !word.ends_with(ending))
            continue;
        const std::string stem = word.substr(0, word.size() - ending.size());
        if (inDictionary(stem))
            return true;
        if (stem[stem.size() - 1] == stem[stem.size() - 2] && inDictionary(stem.substr(0, stem.size() - 1)))
            return true;
    }
    return false;
}

// The characters of a word of the text (valid UTF-8, as the layout analysis makes it).
std::u32string codePoints(std::string_view word)
{
    std::u32string characters;
    for (std::size_t pos = 0; pos < word.size();)
        characters += nextCharacter(word, pos);
    return characters;
}

} // namespace

DictionaryHyphens::DictionaryHyphens(std::string_view language) : m_language(language) {}

DictionaryHyphens::DictionaryHyphens(const Hyphenator& patterns) : m_patterns(&patterns), m_loaded(true) {}

bool DictionaryHyphens::keepsHyphen(std::string_view before, std::string_view after) const
{
    const std::string first = smallLetters(before);
    const std::string second = smallLetters(after);
    if (first.empty() || second.empty())
        return true;
    const std::string joined = first + second;
    if (!m_loaded)
        m_patterns = hyphenationPatterns(m_language);
    m_loaded = true;
    if (m_patterns) {
        // A word the patterns cannot spell is not theirs to judge: the hyphen stays.
        const std::u32string word = codePoints(joined);
        if (!m_patterns->holds(word))
            return true;
        const std::size_t at = codePoints(first).size();
        const std::vector<std::size_t> points = m_patterns->filePoints(word);
        return std::find(points.begin(), points.end(), at) == points.end();
    }
    if (inDictionaryAsForm(joined))
        return false;
    return inDictionary(first) && inDictionaryAsForm(second);
}

} // namespace vorlane::pdf
