#pragma once
// The blocks of a document's report after its readability block, in their order: the standard
// measures, the verdict, the hardest sentences. (The marks' counts and the pictures follow
// them, before the word tables.) Plain C++: texts are UTF-8, lines are of the report mark-up
// (report_printer.h).

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/standard/standard_text.h"
#include "analysis/standard/verdict.h"
#include "print/report_composition.h"

namespace vorlane::print {

// Report lines are cut at this many characters, between words, and go on indented.
inline constexpr std::size_t ReportLineWidth = 90;
// The hardest sentences the report lists.
inline constexpr std::size_t HardestSentencesPrinted = 5;

// `text` as plain report lines: wrapped at ReportLineWidth, the lines after the first
// indented by `indent` spaces, and each line that holds a "|" marked with an empty prefix, so
// that the printer prints it whole.
std::vector<std::string> plainReportLines(std::string_view text, std::size_t indent = 4);

// "Standard measures": one "Caption: value" line per figure of vorlane-scan's `standard` that
// is a number, in the measure table's order (counts as whole numbers, "yes" or "no", scores
// with 2 decimals or "none").
ReportBlock standardMeasuresBlock(const StandardFigures& figures);

// "Verdict": the consensus grade and its readers, the grade formulas' spread and Reading Ease
// (or the note for a text whose words are mostly not English), the target's line when one is
// set ("Target grade 5 to 6: ..."), and how the text was read. `sentences`: the standard
// model's, for the target's count (empty without a model); `chosen`: the paragraph rule the
// analysis was asked for.
ReportBlock verdictBlock(const StandardFigures& figures, std::optional<GradeRange> target,
    std::span<const StandardSentence> sentences, ParagraphRule chosen);

// "Hardest sentences": the HardestSentencesPrinted hardest sentences of `sentences` (of
// `text`), each with its grade; none without sentences of five words or more.
std::optional<ReportBlock> hardestSentencesBlock(std::string_view text, std::span<const StandardSentence> sentences);

} // namespace vorlane::print
