/*
 * Puts mark counts into words, either as one sentence or as a line per kind. Both forms walk
 * markKinds() in table order and ask shown() about each row, so they name the same kinds for a
 * language. Both take the target's wording from targetRangeText().
 */
#include "mark_summary.h"

#include <charconv>
#include <cmath>

namespace vorlane {

namespace {

std::string numberText(double value)
{
    // The size limit keeps the cast within long long. 6.0 gives "6", while 5.46 goes on to the
    // fixed format and gives "5.5".
    if (value == std::floor(value) && std::abs(value) < 1e9)
        return std::to_string(static_cast<long long>(value));
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    return std::string(buffer, result.ptr);
}

bool shown(const MarkKindRow& row, const MarkOptions& options)
{
    return !row.englishOnly || isEnglishLanguage(options.language);
}

} // namespace

std::string targetRangeText(const GradeTarget& target)
{
    return numberText(target.low) + " to " + numberText(target.high);
}

std::string markSummaryText(const MarkCounts& counts, const MarkOptions& options)
{
    std::string text;
    for (const MarkKindRow& row : markKinds()) {
        // Hard sentences are held back for the closing clause, which gives them out of all
        // sentences.
        if (row.kind == MarkKind::Band || !shown(row, options))
            continue;
        const std::uint64_t count = counts.of(row.kind);
        if (!text.empty())
            text += ", ";
        text += std::to_string(count) + ' ' + std::string(count == 1 ? row.singular : row.plural);
    }
    // A target replaces the grade 9 count here, whereas markCountLines() keeps that count and adds
    // the target's in brackets.
    const std::uint64_t hard = options.target ? counts.sentencesAboveTarget : counts.of(MarkKind::Band);
    text += "; " + std::to_string(hard) + " of " + std::to_string(counts.sentences)
        + (counts.sentences == 1 ? " sentence " : " sentences ");
    text += options.target ? "above your target of " + targetRangeText(*options.target) : "at grade 9 and over";
    text += '.';
    return text;
}

std::vector<std::string> markCountLines(const MarkCounts& counts, const MarkOptions& options)
{
    std::vector<std::string> lines;
    for (const MarkKindRow& row : markKinds()) {
        if (!shown(row, options))
            continue;
        std::string line = std::string(row.name) + ": " + std::to_string(counts.of(row.kind));
        if (row.kind == MarkKind::Band) {
            line += " of " + std::to_string(counts.sentences);
            if (options.target) {
                line += " (" + std::to_string(counts.sentencesAboveTarget) + " above your target of "
                    + targetRangeText(*options.target) + ')';
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace vorlane
