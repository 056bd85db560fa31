#pragma once
// vorlane-scan's forms of the marks: the JSON keys "marks" and "marks_summary", and one line a
// mark. Both are written as the marks are found, piece by piece in document order.

#include <ostream>
#include <string_view>

#include "analysis/findings/marks.h"

namespace vorlane::cli {

// `,"marks":[{"kind","start","length","reason","suggestion"}...],"marks_summary":{...}` for
// `workingText`, whose repetition lists are `lists`: "suggestion" is null where there is none;
// the summary has the count of every kind, in the kinds' order. The text is read in `language`,
// as the lists were.
void writeMarksJson(std::ostream& out, std::string_view workingText, ParagraphRule rule, const RepetitionLists& lists,
    unsigned threads, const TextLanguage& language = {});

// One line a mark: its kind, its 1-based line and character column ("3:14"), the marked
// words on one line and the suggestion, separated by tabs (the suggestion empty when there is
// none); then an empty line.
void writeMarkLines(std::ostream& out, std::string_view workingText, ParagraphRule rule, const RepetitionLists& lists,
    unsigned threads, const TextLanguage& language = {});

} // namespace vorlane::cli
