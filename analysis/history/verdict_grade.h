#pragma once
// The verdict grade: the median of the five grade formulas (Flesch-Kincaid, Gunning Fog, SMOG,
// Coleman-Liau, ARI). Kept here, in one function, until the measure table carries it as a
// measure of its own; the history then takes the table's row instead.

#include <optional>

#include "analysis/standard/standard_text.h"

namespace vorlane::history {

// The median of the five grades; none when any of them is undefined (a text without a sentence
// or a word).
std::optional<double> verdictGrade(const StandardScores& scores);

} // namespace vorlane::history
