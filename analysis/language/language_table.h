#pragma once
// The languages Vorlane has measures for, one row each, and how any language's text is read.
// Adding a language is a row here (with its vowel rules, vowel_rules.h), its stop words
// (analysis/repetition/) and its measures (language_measures.h).
//
// Languages are named by their code: ISO 639-1 in lower case ("de", "he"), or ISO 639-2/3
// where a language has no two-letter code ("haw").

#include <span>
#include <string>
#include <string_view>

#include "analysis/language/vowel_rules.h"
#include "analysis/standard/standard_text.h"

namespace vorlane {

class Hyphenator;

struct LanguageRow {
    std::string_view code;        // "de"
    std::string_view englishName; // "German"
    std::string_view ownName;     // "Deutsch": the language's name for itself, as the window lists it
    std::string_view locale;      // ICU's: "de" (sentences take "de@ss=standard")
    // The hyphenation pattern file in the pattern folder (Debian's hyphen-de and so on); empty
    // for English, whose syllables come from the dictionary.
    std::string_view patternFile;
    VowelRules vowelRules;
};

// English, German, French, Spanish, Italian, Dutch, in this order.
std::span<const LanguageRow> languageRows();

// The row of `code`; null for a language Vorlane has no measures for.
const LanguageRow* languageRow(std::string_view code);

// The language's name in English ("Russian" for "ru"), from ICU's names; the code itself for a
// code ICU does not know.
std::string englishLanguageName(std::string_view code);

// The folder the hyphenation pattern files are read from (/usr/share/hyphen unless the build
// says otherwise).
std::string hyphenationPatternFolder();

// Where the pattern files' caches are kept (pattern_cache.h), each as its file's name with
// ".cache": $VORLANE_PATTERN_CACHE when set (empty: no cache), else
// $XDG_CACHE_HOME/vorlane/hyphenation, else ~/.cache/vorlane/hyphenation; "" without a home.
std::string patternCacheFolder();

// How a text in `code` is read by the standard text model: English as the model's default,
// a language of the table with its locale and its patterns and rules, any other language with
// its own locale (ICU's root rules where it has none) and the vowel rule for other languages.
// The syllable counters live as long as the program; each pattern file is read once, when a
// language's first word is counted.
TextLanguage textLanguage(std::string_view code);

// Whether the language's hyphenation patterns could be read (reading them if they were not
// yet); false for a language without patterns. Without them its syllables come from its
// vowel rules alone.
bool hyphenationPatternsRead(std::string_view code);

// The language's hyphenation patterns: the very ones its syllables are counted with (read once
// per program, through the cache, if they were not yet), with edges of one letter
// (Hyphenator::filePoints gives the file's own); null for a language without patterns or when
// they cannot be read.
const Hyphenator* hyphenationPatterns(std::string_view code);

} // namespace vorlane
