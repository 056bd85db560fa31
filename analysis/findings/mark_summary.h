#pragma once
// The counts of the marks in words, for a summary line, a legend and the printed report.
// Numbers are plain digits; texts are UTF-8.

#include <string>
#include <vector>

#include "analysis/findings/marks.h"

namespace vorlane {

// One line over the kinds the language gets, the sentences last: "120 long words, 6 passive,
// 12 adverbs, 9 qualifiers, 3 wordy phrases, 40 repeated words and phrases, 15 echoes; 4 of 38
// sentences at grade 9 and over." With a target the sentences are those above it: "...; 4 of
// 38 sentences above your target of 5 to 6."
std::string markSummaryText(const MarkCounts& counts, const MarkOptions& options);

// One "Name: count" line per kind the language gets, in the order of the kinds: "Hard
// sentences: 4 of 38", "Long words: 120", "Passive voice: 6"...; with a target the hard
// sentences' line adds "(2 above your target of 5 to 6)".
std::vector<std::string> markCountLines(const MarkCounts& counts, const MarkOptions& options);

// "5 to 6", "5.5 to 7": a target as the user set it.
std::string targetRangeText(const GradeTarget& target);

} // namespace vorlane
