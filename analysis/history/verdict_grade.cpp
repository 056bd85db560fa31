#include "verdict_grade.h"

#include <algorithm>
#include <array>

namespace vorlane::history {

std::optional<double> verdictGrade(const StandardScores& scores)
{
    const std::array<std::optional<double>, 5> grades
        = {scores.fleschKincaidGrade, scores.gunningFog, scores.smog, scores.colemanLiau, scores.ari};
    std::array<double, 5> values{};
    for (std::size_t i = 0; i < grades.size(); ++i) {
        if (!grades[i])
            return std::nullopt;
        values[i] = *grades[i];
    }
    std::nth_element(values.begin(), values.begin() + 2, values.end());
    return values[2];
}

} // namespace vorlane::history
