#include "standard_output.h"

#include <charconv>
#include <optional>

#include "analysis/document_figures.h"

namespace vorlane {

const char* const StandardFigureKeys[15] = {
    "sentences",
    "words",
    "syllables",
    "polysyllables",
    "letters",
    "characters",
    "long_words",
    "mostly_english",
    "flesch_reading_ease",
    "flesch_kincaid_grade",
    "gunning_fog",
    "smog",
    "coleman_liau",
    "ari",
    "lix",
};

namespace {

std::vector<std::optional<double>> formulaValues(const StandardScores& s)
{
    return {s.fleschReadingEase, s.fleschKincaidGrade, s.gunningFog, s.smog, s.colemanLiau, s.ari, s.lix};
}

} // namespace

std::string twoDecimals(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    std::string text(buffer, result.ptr);
    return text == "-0.00" ? "0.00" : text;
}

std::vector<std::pair<std::string, std::string>> standardFigureLines(const StandardFigures& figures)
{
    const StandardCounts& c = figures.counts;
    const std::int64_t counts[]
        = {c.sentences, c.words, c.syllables, c.polysyllables, c.letters, c.characters, c.longWords};
    std::vector<std::pair<std::string, std::string>> lines;
    std::size_t key = 0;
    for (const std::int64_t count : counts)
        lines.emplace_back(StandardFigureKeys[key++], std::to_string(count));
    lines.emplace_back(StandardFigureKeys[key++], figures.mostlyEnglish ? "true" : "false");
    for (const std::optional<double>& value : formulaValues(figures.scores))
        lines.emplace_back(StandardFigureKeys[key++], value ? twoDecimals(*value) : "none");
    return lines;
}

std::string standardCsvColumns()
{
    return "std_sentences,std_words,std_syllables,flesch_reading_ease,flesch_kincaid_grade,gunning_fog,smog,"
           "coleman_liau,ari,lix";
}

std::string standardCsvFields(const StandardFigures* figures)
{
    if (!figures)
        return ",,,,,,,,,";
    const StandardCounts& c = figures->counts;
    std::string fields
        = std::to_string(c.sentences) + ',' + std::to_string(c.words) + ',' + std::to_string(c.syllables);
    for (const std::optional<double>& value : formulaValues(figures->scores))
        fields += ',' + (value ? shortestDecimal(*value) : std::string());
    return fields;
}

} // namespace vorlane
