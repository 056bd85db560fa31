#pragma once
// How the standard model reads a text's paragraphs when the user leaves it to Vorlane: from the
// shape of its lines.
//
// Hard-wrapped prose (an e-mail, a README, a text saved with line breaks at 60 to 80 columns)
// cuts its sentences at every line, so each line read as a paragraph would end a sentence
// mid-way; its paragraphs are the blocks between blank lines. Lists, poems, subtitles and texts
// of one sentence or paragraph per line end their thoughts at their line breaks; every line is
// a paragraph. The two are told apart by the lines inside blocks (a non-blank line followed by
// another non-blank one: the last line of a wrapped paragraph is short and ends its sentence,
// so it tells nothing):
// - a wrapped line ends without a sentence end (. ! ? and the ellipsis, before closing quotes
//   and brackets) and runs to about the width of the text's long lines: at least 65% of the
//   90th percentile of the inner lines' widths in characters;
// - the text is hard-wrapped prose when that percentile is at least 40 characters (subtitles
//   and most verse stay below it), at least half of its inner lines are wrapped lines, and
//   fewer than 60% of the lines after a wrapped line begin with a capital letter (verse begins
//   every line with one; prose goes on in small letters, and a German noun now and then).
// A text with fewer than two inner lines reads the same by both rules, and gets EveryLine.
//
// Only the text's first DetectionSampleBytes (up to a line end) are looked at, so the rule is
// known at once for a text of any size, before it is segmented in pieces. Bytes are read as
// the model reads them: valid UTF-8 as UTF-8, any other byte as one character.

#include <cstddef>
#include <string_view>

#include "analysis/text_options.h"

namespace vorlane {

inline constexpr std::size_t DetectionSampleBytes = std::size_t(1) << 20;

// EveryLine or BlankLines for `text`, as above.
ParagraphRule detectedParagraphRule(std::string_view text);

// `rule` itself, or for Automatic the rule detected in `text`.
ParagraphRule resolvedParagraphRule(std::string_view text, ParagraphRule rule);

} // namespace vorlane
