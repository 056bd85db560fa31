/*
 * Writes the Fry and Raygor points as two more members of a JSON object that the caller has open:
 * the output starts with a comma, so another member must already stand before it.
 */
#include "graph_json.h"

#include <string>

#include "json_text.h"

namespace vorlane::cli {

namespace {

// A zone's number, or the invalid reason as a string.
std::string jsonGrade(const GraphReading& reading)
{
    // The grade goes out as a bare number, the reason quoted and escaped.
    return reading.verdict == GraphVerdict::Grade ? std::to_string(reading.grade) : jsonText(graphGradeText(reading));
}

} // namespace

void writeGraphJson(std::ostream& out, const std::optional<GraphSamples>& samples)
{
    if (!samples) {
        out << ",\"fry\":null,\"raygor\":null";
        return;
    }
    // Both readings below are dereferenced, which relies on the return above having dealt with
    // empty samples.
    out << ",\"fry\":{\"syllables_per_100\":" << jsonNumber(samples->syllablesPer100)
        << ",\"sentences_per_100\":" << jsonNumber(samples->sentencesPer100)
        << ",\"grade\":" << jsonGrade(*graphReadingOf(GraphKind::Fry, samples))
        << ",\"sampled\":" << (samples->sampled ? "true" : "false") << '}';
    out << ",\"raygor\":{\"long_words_per_100\":" << jsonNumber(samples->longWordsPer100)
        << ",\"sentences_per_100\":" << jsonNumber(samples->sentencesPer100)
        << ",\"grade\":" << jsonGrade(*graphReadingOf(GraphKind::Raygor, samples)) << '}';
}

} // namespace vorlane::cli
