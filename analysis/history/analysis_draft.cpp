#include "analysis_draft.h"

#include <chrono>
#include <vector>

namespace vorlane::history {

DraftOptions draftOptions(bool lineBreaksAreSentences)
{
    return {{"line_breaks_are_sentences", lineBreaksAreSentences ? "true" : "false"}};
}

DraftRecord draftOfAnalysis(
    const DocumentAnalysis& analysed, bool lineBreaksAreSentences, std::uint64_t fileSize, std::int64_t time)
{
    std::vector<StandardSentence> sentences;
    if (analysed.text.size() <= MaxSentenceTextBytes) {
        forEachStandardSentence(analysed.text, lineBreaksAreSentences,
            [&](const StandardSentence& sentence) { sentences.push_back(sentence); });
    }
    DraftInput input;
    input.path = resolvedDocumentPath(analysed.path);
    input.size = fileSize;
    input.time = time;
    input.options = draftOptions(lineBreaksAreSentences);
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
