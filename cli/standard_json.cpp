#include "standard_json.h"

#include <optional>
#include <string>

#include "analysis/standard/standard_output.h"
#include "json_text.h"

namespace vorlane::cli {

namespace {

std::string jsonOptional(const std::optional<double>& value)
{
    return value ? jsonNumber(*value) : "null";
}

} // namespace

void writeStandardJson(std::ostream& out, const StandardFigures& figures)
{
    const StandardCounts& c = figures.counts;
    const StandardScores& s = figures.scores;
    out << ",\"standard\":{\"sentences\":" << c.sentences << ",\"words\":" << c.words
        << ",\"syllables\":" << c.syllables << ",\"polysyllables\":" << c.polysyllables << ",\"letters\":" << c.letters
        << ",\"characters\":" << c.characters << ",\"long_words\":" << c.longWords
        << ",\"mostly_english\":" << (figures.mostlyEnglish ? "true" : "false")
        << ",\"flesch_reading_ease\":" << jsonOptional(s.fleschReadingEase)
        << ",\"flesch_kincaid_grade\":" << jsonOptional(s.fleschKincaidGrade)
        << ",\"gunning_fog\":" << jsonOptional(s.gunningFog) << ",\"smog\":" << jsonOptional(s.smog)
        << ",\"coleman_liau\":" << jsonOptional(s.colemanLiau) << ",\"ari\":" << jsonOptional(s.ari)
        << ",\"lix\":" << jsonOptional(s.lix) << '}';
}

void writeStandardSentencesJson(std::ostream& out, std::span<const StandardSentence> sentences)
{
    out << ",\"standard_sentences\":[";
    bool first = true;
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
