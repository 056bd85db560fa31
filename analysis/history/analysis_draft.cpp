/*
 * Turns a finished analysis into a history draft: it settles the sentence list first, then the
 * options the figures were really read by, and hands both to makeDraftRecord() with the path,
 * size, time and text. The caller supplies the time; draftOfAnalysis() does not read the clock
 * itself.
 */
#include "analysis_draft.h"

#include <chrono>
#include <vector>

namespace vorlane::history {

DraftOptions draftOptions(const TextOptions& options)
{
    DraftOptions drafted = {{"line_breaks_are_sentences", options.lineBreaksAreSentences ? "true" : "false"},
        {"paragraphs", std::string(paragraphRuleName(options.paragraphRule))}};
    // Named for another language than English only, so that English drafts read as before.
    if (options.language != "en" && options.language != AutomaticLanguage)
        drafted.emplace_back("language", options.language);
    return drafted;
}

DraftRecord draftOfAnalysis(const DocumentAnalysis& analysed, std::uint64_t fileSize, std::int64_t time)
{
    // Declared out here because `sentences` only views it and must stay valid until
    // makeDraftRecord() returns.
    std::vector<StandardSentence> found;
    std::span<const StandardSentence> sentences;
    if (analysed.standardModel) {
        sentences = analysed.standardModel->sentences;
    } else if (analysed.text.size() <= MaxSentenceTextBytes) {
        // A longer text skips this search, as makeDraftRecord() would drop its sentences anyway.
        forEachStandardSentence(
            analysed.text, analysed.options.paragraphRule,
            [&](const StandardSentence& sentence) { found.push_back(sentence); }, nullptr,
            readingTextLanguage(analysed));
        sentences = found;
    }
    DraftInput input;
    input.path = resolvedDocumentPath(analysed.path);
    input.size = fileSize;
    input.time = time;
    TextOptions readBy = analysed.options;
    // Without standard figures the requested rule and language stand.
    if (analysed.standard) {
        readBy.paragraphRule = analysed.standard->paragraphRule;
        readBy.language = analysed.standard->language.code;
    }
    input.options = draftOptions(readBy);
    input.workingText = analysed.text;
    input.figures = standardDraftFigures(analysed.standard ? *analysed.standard : StandardFigures{});
    input.sentences = sentences;
    return makeDraftRecord(input);
}

std::int64_t millisecondsNow()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace vorlane::history
