/*
 * Builds a text's repetition lists by feeding its pieces, in one pass, to a single counter that is
 * told the language and the memory limit.
 */
#include "text_repetition.h"

#include "analysis/repetition/repetition_counter.h"
#include "analysis/standard/standard_text.h"

namespace vorlane {

RepetitionLists textRepetition(std::string_view workingText, ParagraphRule rule, std::uint64_t memoryBudget,
    const StopFlag* stop, const TextLanguage& language)
{
    RepetitionCounter counter(memoryBudget, language.code);
    forEachStandardPiece(
        workingText, rule,
        [&](const StandardText& piece, std::uint64_t start) {
            counter.addText(piece, start, stop);
            return !counter.full(); // past the budget no sentence counts: the rest is not segmented
        },
        stop, language);
    // Also reached when the callback ended the pass early, so a full counter still yields its
    // lists.
    return counter.finish();
}

RepetitionLists textRepetition(
    std::string_view workingText, ParagraphRule rule, const StopFlag* stop, const TextLanguage& language)
{
    // A 1 MiB text, for instance, gets a budget of 201 MiB.
    return textRepetition(workingText, rule, repetitionMemoryBudget(workingText.size()), stop, language);
}

} // namespace vorlane
