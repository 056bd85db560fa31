#include "language_table.h"

#include <map>
#include <memory>
#include <mutex>

#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include "analysis/language/language_syllables.h"

#ifndef VORLANE_HYPHENATION_DIR
#define VORLANE_HYPHENATION_DIR "/usr/share/hyphen"
#endif

namespace vorlane {

namespace {

constexpr LanguageRow Rows[] = {
    {"en", "English", "English", "en_US", "", VowelRules::Other},
    {"de", "German", "Deutsch", "de", "hyph_de_DE.dic", VowelRules::German},
    {"fr", "French", "Français", "fr", "hyph_fr.dic", VowelRules::French},
    {"es", "Spanish", "Español", "es", "hyph_es_ES.dic", VowelRules::Spanish},
    {"it", "Italian", "Italiano", "it", "hyph_it_IT.dic", VowelRules::Italian},
    {"nl", "Dutch", "Nederlands", "nl", "hyph_nl_NL.dic", VowelRules::Dutch},
};

// The syllable counters, one per language, made at first use and kept for the program's life
// (a pattern file takes up to a second to read).
const LanguageSyllables& syllableCounter(std::string_view code)
{
    static std::mutex making;
    static std::map<std::string, std::unique_ptr<LanguageSyllables>, std::less<>> counters;
    const std::lock_guard lock(making);
    const LanguageRow* row = languageRow(code);
    const std::string key = row != nullptr ? std::string(row->code) : std::string();
    auto found = counters.find(key);
    if (found == counters.end()) {
        auto counter = row != nullptr ? std::make_unique<LanguageSyllables>(
                           row->vowelRules, hyphenationPatternFolder() + "/" + std::string(row->patternFile))
                                      : std::make_unique<LanguageSyllables>(VowelRules::Other, std::string());
        found = counters.emplace(key, std::move(counter)).first;
    }
    return *found->second;
}

} // namespace

std::span<const LanguageRow> languageRows()
{
    return Rows;
}

const LanguageRow* languageRow(std::string_view code)
{
    for (const LanguageRow& row : Rows) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

std::string englishLanguageName(std::string_view code)
{
    if (const LanguageRow* row = languageRow(code))
        return std::string(row->englishName);
    const std::string locale(code);
    if (locale.empty())
        return locale;
    UChar name[128];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = uloc_getDisplayLanguage(locale.c_str(), "en", name, 128, &status);
    // ICU answers a code it does not know with the code itself.
    if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING || length <= 0 || length >= 128)
        return locale;
    char utf8[512];
    int32_t utf8Length = 0;
    status = U_ZERO_ERROR;
    u_strToUTF8(utf8, sizeof utf8, &utf8Length, name, length, &status);
    if (U_FAILURE(status) || utf8Length <= 0 || utf8Length >= static_cast<int32_t>(sizeof utf8))
        return locale;
    const std::string out(utf8, static_cast<std::size_t>(utf8Length));
    return out == locale ? locale : out;
}

std::string hyphenationPatternFolder()
{
    return VORLANE_HYPHENATION_DIR;
}

TextLanguage textLanguage(std::string_view code)
{
    if (code == "en" || code.empty())
        return {};
    const LanguageRow* row = languageRow(code);
    const std::string locale = row != nullptr ? std::string(row->locale) : std::string(code);
    return {std::string(code), locale + "@ss=standard", locale, &syllableCounter(code)};
}

bool hyphenationPatternsRead(std::string_view code)
{
    const LanguageRow* row = languageRow(code);
    if (row == nullptr || row->patternFile.empty())
        return false;
    return syllableCounter(code).patternsRead();
}

} // namespace vorlane
