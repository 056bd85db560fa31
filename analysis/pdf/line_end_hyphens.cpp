#include "line_end_hyphens.h"

#include <algorithm>

#include <cld2/public/compact_lang_det.h>
#include <unicode/uchar.h>

#include "analysis/display_text.h"
#include "analysis/standard/standard_text.h"
#include "analysis/utf8.h"
#include "pdf_text_cleanup.h"

namespace vorlane::pdf {

namespace {

// `word` in small letters (UTF-8).
std::string lowered(std::string_view word)
{
    std::string lower;
    for (std::size_t pos = 0; pos < word.size();)
        appendUtf8(lower, static_cast<char32_t>(u_tolower(static_cast<UChar32>(nextCharacter(word, pos)))));
    return lower;
}

// The dictionary holds words of the letters a-z only.
bool inDictionary(const std::string& word)
{
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; })
        && dictionarySyllables(word).has_value();
}

} // namespace

DictionaryHyphens::DictionaryHyphens(std::string_view language, const std::string& patternFolder)
    : m_language(language), m_patternFolder(patternFolder)
{
}

bool DictionaryHyphens::keepsHyphen(std::string_view before, std::string_view after) const
{
    const std::string first = lowered(before);
    const std::string second = lowered(after);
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
    if (inDictionary(joined))
        return false;
    return inDictionary(first) && inDictionary(second);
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
