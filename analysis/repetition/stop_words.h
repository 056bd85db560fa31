#pragma once
// The English function words (articles, pronouns, prepositions, conjunctions, auxiliaries and
// the like) that the repetition lists leave out. The list is english_stop_words.txt, built
// into the program.

#include <string_view>

namespace vorlane {

// Whether `word` (in lower case, UTF-8) is one of the function words. A curly apostrophe (’)
// is taken as a straight one, so "don’t" is one as "don't" is.
bool isStopWord(std::string_view word);

// The data file's text, as it was built in.
std::string_view englishStopWordsFile();

} // namespace vorlane
