/*
 * Writes the standard figures as JSON members or as plain lines. Both JSON writers start with a
 * comma and leave the enclosing object open, so the caller must already have written a member and
 * must close the object itself. Values of the measure table pass through jsonValue, which picks
 * the JSON form by the type held.
 */
#include "standard_json.h"

#include <string>

#include "analysis/standard/measure_table.h"
#include "analysis/standard/standard_output.h"
#include "json_text.h"

namespace vorlane::cli {

namespace {

std::string jsonValue(const MeasureValue& value)
{
    if (const auto* count = std::get_if<std::int64_t>(&value))
        return std::to_string(*count);
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? "true" : "false";
    if (const auto* score = std::get_if<double>(&value))
        return jsonNumber(*score);
    if (const auto* text = std::get_if<std::string>(&value))
        return jsonText(*text);
    // A type without a branch above also ends here, so a new one in MeasureValue would print as
    // null.
    return "null";
}

} // namespace

void writeStandardJson(std::ostream& out, const StandardFigures& figures)
{
    out << ",\"standard\":{";
    // Changes to a comma only after a measure is written, so measures skipped at the start of the
    // table leave no stray comma.
    const char* separator = "";
    for (const Measure& measure : standardMeasures()) {
        if (!measure.inStandard || !measure.inStandardJson)
            continue;
        out << separator << '"' << measure.key << "\":" << jsonValue(measureValue(measure, figures));
        separator = ",";
    }
    out << '}';
}

void writeStandardSentencesJson(std::ostream& out, std::span<const StandardSentence> sentences)
{
    out << ",\"standard_sentences\":[";
    bool first = true;
    // Kept outside the loop so that its storage can be reused from sentence to sentence.
    std::string item;
    for (const StandardSentence& sentence : sentences) {
        item.clear();
        if (!first)
            item += ',';
        first = false;
        item += "{\"start\":" + std::to_string(sentence.start) + ",\"length\":" + std::to_string(sentence.length)
            + ",\"words\":" + std::to_string(sentence.words) + ",\"syllables\":" + std::to_string(sentence.syllables)
            + ",\"polysyllables\":" + std::to_string(sentence.polysyllables)
            + ",\"grade\":" + jsonNumber(sentence.grade) + '}';
        out << item;
    }
    out << ']';
}

void writeStandardLines(std::ostream& out, const StandardFigures& figures)
{
    for (const auto& [key, value] : standardFigureLines(figures))
        out << key << ": " << value << '\n';
}

} // namespace vorlane::cli
