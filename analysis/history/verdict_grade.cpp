/*
 * Looks up the five grades in the measure table and takes their median, or none as soon as one is
 * missing.
 */
#include "verdict_grade.h"

#include <algorithm>
#include <variant>

#include "analysis/standard/measure_table.h"

namespace vorlane::history {

std::optional<double> medianGrade(const std::array<std::optional<double>, 5>& grades)
{
    std::array<double, 5> values{};
    for (std::size_t i = 0; i < grades.size(); ++i) {
        if (!grades[i])
            return std::nullopt;
        values[i] = *grades[i];
    }
    // Puts only the middle value in its sorted place: of 9, 12, 7, 10 and 8, index 2 gets 9.
    std::nth_element(values.begin(), values.begin() + 2, values.end());
    return values[2];
}

std::optional<double> verdictGrade(const StandardFigures& figures)
{
    std::array<std::optional<double>, 5> grades;
    for (std::size_t i = 0; i < grades.size(); ++i) {
        if (const Measure* measure = findStandardMeasure(VerdictGradeKeys[i])) {
            const MeasureValue value = measureValue(*measure, figures);
            // A value that holds no double leaves this grade empty, and with it the verdict.
            if (const auto* score = std::get_if<double>(&value))
                grades[i] = *score;
        }
    }
    return medianGrade(grades);
}

} // namespace vorlane::history
