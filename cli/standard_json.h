#pragma once
// vorlane-scan's forms of the standard figures: the JSON keys "standard" and
// "standard_sentences" and the "key: value" lines.

#include <ostream>
#include <span>

#include "analysis/standard/standard_text.h"

namespace vorlane::cli {

// `,"standard":{...}`: every measure of the measure table that JSON lists there, under its key,
// in the table's order (a score without a value as null).
void writeStandardJson(std::ostream& out, const StandardFigures& figures);

// `,"standard_sentences":[{"start", "length", "words", "syllables", "polysyllables", "grade"}...]`
// for `sentences` (the standard model's).
void writeStandardSentencesJson(std::ostream& out, std::span<const StandardSentence> sentences);

// One "key: value" line per figure.
void writeStandardLines(std::ostream& out, const StandardFigures& figures);

} // namespace vorlane::cli
