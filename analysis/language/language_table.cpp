#include "language_table.h"

#include <map>
#include <memory>
#include <mutex>

#include "analysis/language/language_syllables.h"

#ifndef VORLANE_HYPHENATION_DIR
#define VORLANE_HYPHENATION_DIR "/usr/share/hyphen"
#endif

namespace vorlane {

namespace {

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
