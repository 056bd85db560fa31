#pragma once
// vorlane-scan's two forms of the repetition lists: the JSON object and the headed lists.

#include <cstdint>
#include <ostream>
#include <string>

#include "analysis/repetition/repetition_lists.h"
#include "json_writer.h"

namespace vorlane::cli {

// {"words": [{"word", "count"}], "phrases": [{"phrase", "count"}], "openers": [{"word",
// "count"}], "echoes": [{"word", "first", "second"}]}, written to `out` in pieces.
void writeRepetitionJson(std::ostream& out, const RepetitionLists& lists);

// The key "repetition" with the lists' object, then, when the lists stop short of the end of
// the text, "repetition_partial": true.
void writeRepetitionKeys(JsonWriter& json, const RepetitionLists& lists);
// "repetition_partial": true alone, when the lists stop short: for lists that are not written
// but read by what follows (the marks).
void writeRepetitionPartialKey(JsonWriter& json, const RepetitionLists& lists);

// The line on standard error for lists of `file` that stop short of the end of its text at
// `stoppedAt`, the budget they reached being `budget` bytes.
std::string repetitionPartialNote(const std::string& file, std::uint64_t stoppedAt, std::uint64_t budget);

// "Repeated words", "Repeated phrases" and "Sentence openers", each followed by one
// "entry - count" line per entry and an empty line.
void writeRepetitionLists(std::ostream& out, const RepetitionLists& lists);

} // namespace vorlane::cli
