/*
 * Hands out what a language's text needs: its locale, its hyphenation patterns and its syllable
 * counter. textLanguage and hyphenationPatterns both go through syllableCounter, so they share one
 * counter, and one loaded set of patterns, per language. Pattern files are sought in a folder
 * fixed at build time, their caches in one chosen from the environment.
 */
#include "language_table.h"

#include <cstdlib>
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
    // Guards the map alone: making a counter reads no pattern file, and the slow load happens
    // later, after the lock is released.
    const std::lock_guard lock(making);
    const LanguageRow* row = languageRow(code);
    // Codes without a row share the empty key, and so one counter without patterns.
    const std::string key = row != nullptr ? std::string(row->code) : std::string();
    auto found = counters.find(key);
    if (found == counters.end()) {
        const std::string cacheFolder = patternCacheFolder();
        auto counter = row != nullptr
            ? std::make_unique<LanguageSyllables>(row->vowelRules,
                hyphenationPatternFolder() + "/" + std::string(row->patternFile),
                cacheFolder.empty() ? std::string() : cacheFolder + "/" + std::string(row->patternFile) + ".cache")
            : std::make_unique<LanguageSyllables>(VowelRules::Other, std::string());
        found = counters.emplace(key, std::move(counter)).first;
    }
    // The reference stays valid as the map grows, since the counter sits behind its own pointer
    // and is never erased.
    return *found->second;
}

} // namespace

std::string hyphenationPatternFolder()
{
    return VORLANE_HYPHENATION_DIR;
}

std::string patternCacheFolder()
{
    // Set but empty, this turns the cache off: an empty folder leads to an empty cache path.
    if (const char* chosen = std::getenv("VORLANE_PATTERN_CACHE"))
        return chosen;
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && cache[0] == '/')
        return std::string(cache) + "/vorlane/hyphenation";
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/')
        return std::string(home) + "/.cache/vorlane/hyphenation";
    return {};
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
    return hyphenationPatterns(code) != nullptr;
}

const Hyphenator* hyphenationPatterns(std::string_view code)
{
    const LanguageRow* row = languageRow(code);
    // The empty pattern name of English must stop here; further on, the folder itself would be
    // taken for the pattern file.
    if (row == nullptr || row->patternFile.empty())
        return nullptr;
    return syllableCounter(code).hyphenator();
}

} // namespace vorlane
