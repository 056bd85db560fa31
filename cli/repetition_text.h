#pragma once
// vorlane-scan's two forms of the repetition lists: the JSON object and the headed lists.

#include <ostream>

#include "analysis/repetition/repetition_lists.h"

namespace vorlane::cli {

// {"words": [{"word", "count"}], "phrases": [{"phrase", "count"}], "openers": [{"word",
// "count"}], "echoes": [{"word", "first", "second"}]}, written to `out` in pieces.
void writeRepetitionJson(std::ostream& out, const RepetitionLists& lists);

// "Repeated words", "Repeated phrases" and "Sentence openers", each followed by one
// "entry - count" line per entry and an empty line.
void writeRepetitionLists(std::ostream& out, const RepetitionLists& lists);

} // namespace vorlane::cli
