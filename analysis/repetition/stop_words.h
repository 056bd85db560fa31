#pragma once
// The function words (articles, pronouns, prepositions, conjunctions, auxiliaries and the like)
// that the repetition lists leave out, for English (english_stop_words.txt), German, French,
// Spanish, Italian and Dutch (german_stop_words.txt and so on), built into the program. A
// language without a list leaves no word out.

#include <string_view>

namespace vorlane {

// Whether `word` (in lower case, UTF-8) is one of the function words. A curly apostrophe (’)
// is taken as a straight one, so "don’t" is one as "don't" is.
bool isStopWord(std::string_view word);

// The same for the language of `language` (a code of the language table: "de"); false for
// every word of a language without a list.
bool isStopWord(std::string_view word, std::string_view language);

// The data file's text, as it was built in.
std::string_view englishStopWordsFile();
// That of a language's list; empty for a language without one.
std::string_view stopWordsFile(std::string_view language);

} // namespace vorlane
