#pragma once
// The verdict grade: the median of the five grade formulas (Flesch-Kincaid, Gunning Fog, SMOG,
// Coleman-Liau, ARI). Kept here, in one function, until the measure table carries it as a
// measure of its own; the history then takes the table's row instead (standardDraftFigures()
// already does when there is one).

#include <array>
#include <optional>
#include <string_view>

#include "analysis/standard/standard_text.h"

namespace vorlane::history {

// The measure table's keys of the five grades.
inline constexpr std::array<std::string_view, 5> VerdictGradeKeys
    = {"flesch_kincaid_grade", "gunning_fog", "smog", "coleman_liau", "ari"};

// The median of `grades`; none when any of them is undefined (a text without a sentence or a
// word).
std::optional<double> medianGrade(const std::array<std::optional<double>, 5>& grades);

// The verdict grade of a text's figures, from the measure table's five grades.
std::optional<double> verdictGrade(const StandardFigures& figures);

} // namespace vorlane::history
