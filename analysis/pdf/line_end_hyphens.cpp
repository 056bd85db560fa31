#include "line_end_hyphens.h"

#include <algorithm>

#include <cld2/public/compact_lang_det.h>

#include "analysis/display_text.h"
#include "analysis/standard/standard_text.h"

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

} // namespace

DictionaryHyphens::DictionaryHyphens(std::string_view language, const std::string& patternFolder)
    : m_language(language), m_patternFolder(patternFolder)
{
}

bool DictionaryHyphens::keepsHyphen(std::string_view before, std::string_view after) const
{
    const std::string first = smallLetters(before);
    const std::string second = smallLetters(after);
    if (first.empty() || second.empty())
        return true;
    const std::string joined = first + second;
    if (!m_loaded && m_language != "en" && !m_language.empty()) {
        auto patterns = std::make_unique<HyphenationPatterns>(m_language, m_patternFolder);
        if (patterns->loaded())
            m_patterns = std::move(patterns);
    }
    m_loaded = true;
    if (m_patterns) {
        const std::vector<std::size_t> breaks = m_patterns->breaks(joined);
        return std::find(breaks.begin(), breaks.end(), first.size()) == breaks.end();
    }
    if (inDictionaryAsForm(joined))
        return false;
    return inDictionary(first) && inDictionaryAsForm(second);
}

std::string textLanguage(std::string_view utf8)
{
    // A sample is enough, cut where a character starts; CLD2 wants valid UTF-8.
    std::string sample;
    for (std::size_t pos = 0; pos < utf8.size() && sample.size() < 64 * 1024;) {
        const std::size_t length = validUtf8Length(utf8, pos);
        if (length == 0) {
            ++pos;
            continue;
        }
        sample.append(utf8.substr(pos, length));
        pos += length;
    }
    bool reliable = false;
    const CLD2::Language language
        = CLD2::DetectLanguage(sample.data(), static_cast<int>(sample.size()), true, &reliable);
    if (!reliable || language == CLD2::UNKNOWN_LANGUAGE)
        return {};
    return CLD2::LanguageCode(language);
}

} // namespace vorlane::pdf
