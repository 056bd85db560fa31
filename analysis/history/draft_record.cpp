/*
 * Builds the records the history keeps. makeDraftRecord() fingerprints the whole text and then
 * each sentence's own slice of it, while the helpers bring options, figures and paths into one
 * fixed form, so that drafts can be compared field by field.
 */
#include "draft_record.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "analysis/standard/measure_table.h"

namespace vorlane::history {

// Takes a copy to sort, so the order the options were given in does not matter: "paragraphs"
// followed by "line_breaks_are_sentences" comes out with the line-break option first.
std::string optionsText(DraftOptions options)
{
    std::sort(options.begin(), options.end());
    std::string text;
    for (const auto& [name, value] : options)
        text += name + '=' + value + '\n';
    return text;
}

DraftRecord makeDraftRecord(const DraftInput& input)
{
    DraftRecord draft;
    draft.path = input.path;
    draft.contentHash = contentHashOf(input.workingText);
    draft.size = input.size;
    draft.time = input.time;
    draft.options = optionsText(input.options);
    draft.figures = input.figures;
    draft.sentencesKept = input.workingText.size() <= MaxSentenceTextBytes;
    if (!draft.sentencesKept)
        return draft;
    draft.sentences.reserve(input.sentences.size());
    // The start is checked before the subtraction, which therefore cannot wrap: in a text of 100
    // bytes, start 90 with length 20 exceeds the 10 left and is skipped.
    for (const StandardSentence& sentence : input.sentences) {
        // A sentence outside the text (a model of another text) is no part of this draft.
        if (sentence.start > input.workingText.size() || sentence.length > input.workingText.size() - sentence.start)
            continue;
        const std::string_view bytes = input.workingText.substr(sentence.start, sentence.length);
        DraftSentence kept;
        kept.hash = sentenceHashOf(bytes);
        kept.offset = sentence.start;
        kept.length = sentence.length;
        kept.words = sentence.words;
        // 8.456 becomes 845.6, then 846, then 8.46.
        kept.grade = std::round(sentence.grade * 100) / 100;
        kept.text = std::string(bytes);
        draft.sentences.push_back(std::move(kept));
    }
    return draft;
}

std::vector<DraftFigure> standardDraftFigures(const StandardFigures& figures)
{
    std::vector<DraftFigure> drafted;
    for (const Measure& measure : standardMeasures()) {
        // The figures of vorlane-scan's `standard` that are numbers: the verdict's words and the
        // paragraph rule follow from them and the options.
        if (!measure.inStandard || measure.format == MeasureFormat::Text)
            continue;
        const MeasureValue value = measureValue(measure, figures);
        // Stays empty when the value is of none of the three kinds below; the row is still added,
        // so an undefined figure keeps its place.
        std::optional<double> number;
        if (const auto* count = std::get_if<std::int64_t>(&value))
            number = static_cast<double>(*count);
        else if (const auto* flag = std::get_if<bool>(&value))
            number = *flag ? 1.0 : 0.0;
        else if (const auto* score = std::get_if<double>(&value))
            number = *score;
        drafted.push_back({std::string(measure.key), number});
    }
    return drafted;
}

std::optional<double> figureValue(const std::vector<DraftFigure>& figures, std::string_view measure)
{
    for (const DraftFigure& figure : figures) {
        if (figure.measure == measure)
            return figure.value;
    }
    return std::nullopt;
}

std::string resolvedDocumentPath(const std::string& path)
{
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
    // When links cannot be resolved, the path is only made absolute and tidied by its text,
    // removing "." and ".." without following links.
    if (error)
        resolved = std::filesystem::absolute(path, error).lexically_normal();
    return resolved.string();
}

} // namespace vorlane::history
