#pragma once
// Syllables of a word in a language with hyphenation patterns: the patterns (minimum lengths
// 1, so that a syllable of one letter at a word's edge counts) cut the word, and the
// language's vowel rules (vowel_rules.h) count the syllables of each piece.

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "analysis/language/hyphenator.h"
#include "analysis/language/vowel_rules.h"
#include "analysis/standard/standard_text.h"

namespace vorlane {

class LanguageSyllables final : public WordSyllables {
public:
    // `patternFile` is read at the first word; empty, or unreadable: the rules alone.
    // `cacheFile`: where the patterns' cache is kept (pattern_cache.h); empty: none.
    LanguageSyllables(VowelRules rules, std::string patternFile, std::string cacheFile = {});

    std::int32_t syllables(std::string_view lowerWord) const override;

    // Reads the patterns if they were not yet; false when there are none.
    bool patternsRead() const { return hyphenator() != nullptr; }
    // The patterns, read at the first call if they were not yet; null when there are none.
    const Hyphenator* hyphenator() const;

private:
    VowelRules m_rules;
    std::string m_patternFile;
    std::string m_cacheFile;
    mutable std::once_flag m_loaded;
    mutable std::unique_ptr<Hyphenator> m_hyphenator;
};

} // namespace vorlane
