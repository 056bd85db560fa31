#pragma once
// vorlane-scan's two forms of the sentence spans: JSON objects and the hardest-first listing.

#include <ostream>
#include <string_view>

#include "analysis/sentence_spans.h"
#include "json_writer.h"

namespace vorlane::cli {

// The JSON array of span objects {"start", "length", "ends", "chars", "words", "syllables",
// "reading_age"}, written as it is read from the compact list.
void writeSentenceSpansJson(JsonWriter& json, const SentenceSpanList& spans);

// One line per span that has a reading age, hardest first (document order among equals):
// the reading age with 2 decimals, the words, and the span's text from `workingText` with
// its line breaks shown as spaces and the blanks at both ends left off. A span of blanks and
// line breaks alone (the end of a line, as a rule) is not listed.
void writeHardestSentences(std::ostream& out, const SentenceSpanList& spans, std::string_view workingText);

} // namespace vorlane::cli
