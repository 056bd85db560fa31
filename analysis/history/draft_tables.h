#pragma once
// A document's drafts as the History window shows them, as tables of text cells: the chosen
// figures over the drafts (the chart's data), the drafts themselves, and what changed between
// two of them. These are also what Ctrl+C copies, and what a reader checks the window against.
//
// Numbers are written as the measure table writes them: counts whole, scores with 2 decimals
// in the C locale, "none" for a figure a draft does not have or that is undefined for its text
// (no sentence, no word). Drafts are numbered from 1, oldest first, as the chart numbers its
// points. Times are the local time of the machine, to the second.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/history/draft_comparison.h"
#include "analysis/history/draft_record.h"
#include "analysis/pictures/picture_tables.h"

namespace vorlane::history {

// The key of the verdict grade, the median of the five grade formulas.
inline constexpr std::string_view ConsensusGradeKey = "consensus_grade";

// The figures a chart can follow, in the measure table's order: every measure of the table
// that a draft keeps and that is a count or a score (not a yes or no), the verdict grade among
// them.
std::vector<std::string> chartableFigures();
// What the chart follows until the user chooses: the verdict grade and Flesch Reading Ease.
std::vector<std::string> defaultChartFigures();

// The figure's caption: the measure table's ("Flesch Reading Ease"), else the key itself.
std::string figureCaption(std::string_view measure);
// Its value as the tables write it: "18", "71.30", "yes", "none".
std::string figureText(std::string_view measure, std::optional<double> value);
// A change as the tables write it, with its sign: "+3", "-1.25", "0.00"; "" for none.
std::string figureChangeText(std::string_view measure, std::optional<double> change);

// `time` (milliseconds since 1970-01-01 UTC) in the machine's local time: "2024-05-01 10:00:05".
std::string localTimeText(std::int64_t time);
// A draft's options as a reader sees them: its "name=value" lines joined by ", ", the names'
// underscores as spaces ("line breaks are sentences=true, paragraphs=lines").
std::string optionsCaption(std::string_view options);

// The chart's data: "Draft", "Recorded", then the caption of each of `figures`; a row per draft.
PictureTable draftChartTable(std::span<const DraftEntry> drafts, std::span<const std::string> figures);

// The drafts: "Draft", "Recorded", "Size (bytes)", "Words", "Sentences", "Consensus grade",
// "Flesch Reading Ease", "Options"; a row per draft. Words and sentences are the standard text
// model's.
PictureTable draftsTable(std::span<const DraftEntry> drafts);

// What each figure did between two drafts: "Figure", "Before", "After", "Change"; a row per
// figure of the comparison, in its order. Yes-or-no figures leave the change empty.
PictureTable figureChangesTable(const DraftComparison& comparison);

// The sentences added, removed and changed, hardest change first: "Change" ("changed",
// "split", "joined", "added", "removed"), "Grade before", "Grade after", "Before", "After".
// Two sentences' grades read "12.40 and 6.10"; a text the history did not keep reads
// "(text not kept)"; line breaks and tabs in a text are spaces.
PictureTable sentenceChangesTable(const DraftComparison& comparison);

// What a sentence change is called in the table.
std::string sentenceChangeName(const SentenceChange& change);

// One line on the sentences: "2 sentences changed, 1 split, 1 added, 3 removed; 4 moved",
// "No sentence changed.", or why the sentences were not compared.
std::string sentenceChangesSummary(const DraftComparison& comparison);

} // namespace vorlane::history
