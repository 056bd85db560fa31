#pragma once
// How many syllables the vowels of a piece of a word make, by the rules of one language for
// vowels that stand side by side. The hyphenation patterns cut a word at its morphemes and
// most of its syllables; these rules count the syllables left inside each piece, where the
// patterns mark no point between two vowels that are said apart, or where they mark a point
// that leaves no vowel.
//
// Every rule works on lower-case letters (code points). The patterns of French, Spanish and
// Italian are not followed between two vowels (their rules say what is said apart there); those
// of German and Dutch are. In every language a run of vowel
// letters is one syllable unless a rule below splits it; a piece without a vowel adds none.
// - German: a run splits into vowels apart but for the pairs said as one: aa ee oo, ai ay ei ey,
//   au äu eu, ie, ou; u after q is no vowel. "Museum" is cut mu-se-um by the patterns.
// - French: a run is one syllable ("oiseau", "nation"), but a vowel with a diaeresis (ï ë ü ÿ)
//   starts one of its own ("naïf"), é is said apart from the vowel after it ("réel") and from
//   a, e, o before it ("poésie", "aéroport"), and i or u after a consonant and l or r is said
//   apart from the vowel after it ("cli-ent", "cru-el"); the mute e at a word's end ("table",
//   "tables", "idée") is no syllable unless it is the word's only vowel ("le"); u after q,
//   and after g before e, i or y, is no vowel; y before a vowel is a consonant ("crayon").
// - Spanish: the strong vowels a e o (and á é ó) are said apart from each other ("poeta"), and
//   an accented í or ú from any vowel beside it ("país", "baúl"); i u ü with another vowel
//   make one syllable ("ciudad", "pingüino"); u in que qui gue gui is no vowel; y is a vowel
//   only at a word's end after a vowel or alone ("hoy", "y").
// - Italian: a e o (and à è é ò ó) are said apart from each other ("poeta", "aereo"); i and u
//   make one syllable with a vowel beside them ("piano", "più"), but an i between two vowels
//   is a consonant ("aiuto", "noia"); u after q is no vowel. Words whose i or u is stressed
//   beside another vowel, which spelling does not show, are listed (italianStressedHiatus).
// - Dutch: a run splits into vowels apart but for aa ee oo uu, ie oe eu ei ij ui ou au, ai (of
//   loans from French: "militair", "secundaire"), and
//   aai ooi oei eeu ieu; a vowel with a diaeresis (ë ï ü ö) starts a syllable of its own
//   ("ideeën", "ruïne"); y is a vowel, but a consonant before a vowel at the word's start.
// - Other languages: every run of Latin or Greek vowel letters is one syllable, every Cyrillic
//   vowel letter one (Cyrillic spelling writes no diphthongs); a word of ideographs, kana or
//   Hangul counts one syllable for each of those characters.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace vorlane {

enum class VowelRules { German, French, Spanish, Italian, Dutch, Other };

// The syllables of the lower-case `word` cut at `points` (the counts of characters before each
// point, ascending, as Hyphenator::points gives them): the sum over its pieces, at least 1 for
// a word with a letter (and 1 for one without). No points: the rules alone.
std::int32_t wordSyllables(std::u32string_view word, std::span<const std::size_t> points, VowelRules rules);

} // namespace vorlane
