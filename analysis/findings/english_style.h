#pragma once
// The English style marks: passive voice, adverbs, qualifiers and wordy phrases, found on the
// words of a window (word_window.h). Words "follow" each other when only white space, with at
// most one line break, lies between them: no rule reaches across punctuation or a blank line.
//
// Passive voice: a form of "be" (am, is, are, was, were, be, been, being, isn't, aren't,
// wasn't, weren't, I'm, you're, we're, they're) or of "get" (get, gets, got, gotten, getting),
// then up to three adverbs or "not"-like words and any further forms of "be" ("was being",
// "will be"), then a past participle: a word in -ed, or one of the irregular participles
// (english_style_words.cpp). The mark runs from the first auxiliary to the participle. Left
// out, as the false friends of the form:
// - a participle that names a state or a feeling (tired, married, worried, bored, excited,
//   pleased, interested...) unless "by" follows it and names who did it ("was worried by");
// - with "get", the idioms of becoming ("got lost", "get started", "got dressed", "got used");
// - "be born"; "be supposed to"; "be used to" a thing ("I am used to the noise": "to" then a
//   determiner, a pronoun or an -ing word), where "is used to cut" stays passive;
// - -ed words that are no participle ("red", "naked", "sacred", "hundred", "need", "speed");
//   of the words in -eed only the listed participles count ("agreed", "freed", "guaranteed");
// - a degree word between ("was very tired", "is so pleased", "seemed rather lost"): an
//   adjective, not a verb;
// - a participle after "seem", "feel" or "look" is never found, as those are no auxiliaries;
//   neither is the perfect ("has taken").
//
// Qualifiers and fillers: "very" and "just" (not after a determiner: "the very man", "a just
// cause"), "rather" (not "rather than", not after "would" or "had"), the hedges that are always
// fillers ("really", "quite", "somewhat", "actually", "basically", "essentially", "literally",
// "simply", "perhaps", "maybe", "probably", "definitely", "frankly"...), the sentence hedges
// "honestly", "admittedly", "seriously", "personally" as a sentence's first word, degree words
// ("extremely", "totally", "completely", "slightly", "fairly", "pretty"...) where they grade
// the word after them (not before punctuation or a function word: "treated everyone fairly."
// is an adverb, "fairly easy" a qualifier; "pretty" not after a determiner), and the phrases
// "kind of" and "sort of" (not after a determiner: "that kind of music"), "a bit" and "a
// little bit" (not before "of"), "I think", "I believe", "I guess", "I suppose" (not before
// "about" or "of"), "more or less", "to some extent", "to a certain extent", "in a sense",
// "so to speak", "as it were", "needless to say", "of course".
//
// Adverbs: a word in -ly of letters a-z that is neither a qualifier here nor one of the -ly
// words that are no adverbs ("family", "early", "friendly", "likely", "reply", "supply",
// "ugly", "daily", "Italy"...), nor a capitalised word inside a sentence (a name: "Kelly"),
// nor "only" after a determiner ("the only way").
//
// Wordy phrases: the entries of two or more words of the plainer words (plainer_words.h), the
// longest that starts at a word, each suggesting its plainer choice. Wordy marks do not
// overlap each other.

#include <vector>

#include "analysis/findings/marks.h"
#include "analysis/findings/word_window.h"

namespace vorlane {

// Appends the marks of the four kinds that start at the window's own words, each kind in text
// order. With a stop flag, looks at it every StopCheckBytes of the text walked and throws
// AnalysisStopped once it is set.
void findEnglishStyleMarks(const WordWindow& window, std::vector<Mark>& marks, const StopFlag* stop = nullptr);

namespace english {

// The word lists the rules read, by key (lower case, straight apostrophes).
bool isBeForm(std::string_view key);      // am, is, are, was, were, be, been, being, ...
bool isBeChainForm(std::string_view key); // be, been, being: may follow another auxiliary
bool isGetForm(std::string_view key);     // get, gets, got, gotten, getting
bool isIrregularParticiple(std::string_view key);
bool isEdNonParticiple(std::string_view key);  // red, naked, need...
bool isEedParticiple(std::string_view key);    // agreed, freed, guaranteed...
bool isStateParticiple(std::string_view key);  // tired, married, worried...
bool isGetIdiom(std::string_view key);         // lost, started, dressed... after "get"
bool isPassiveGapWord(std::string_view key);   // not, never, also, always, ...
bool isDegreeWordInGap(std::string_view key);  // very, so, too, quite, ...
bool isLyNonAdverb(std::string_view key);      // family, early, friendly, ...
bool isAlwaysQualifier(std::string_view key);  // really, quite, actually, ...
bool isSentenceHedge(std::string_view key);    // honestly, admittedly, ...
bool isGradingQualifier(std::string_view key); // extremely, totally, fairly, pretty, ...
bool isDeterminer(std::string_view key);       // a, the, this, my, ...
bool isFunctionWord(std::string_view key);     // and, of, the, ... (what a grading word does not grade)

// A past participle by the rules above (irregular, or -ed that is not excluded).
bool isParticiple(std::string_view key);
// A word in -ly of at least four letters a-z.
bool endsInLy(std::string_view key);

} // namespace english

} // namespace vorlane
