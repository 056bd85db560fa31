#include "text_repetition.h"

#include "analysis/repetition/repetition_counter.h"
#include "analysis/standard/standard_text.h"

namespace vorlane {

RepetitionLists textRepetition(std::string_view workingText, ParagraphRule rule)
{
    RepetitionCounter counter;
    forEachStandardPiece(
        workingText, rule, [&](const StandardText& piece, std::uint64_t start) { counter.addText(piece, start); });
    return counter.finish();
}

} // namespace vorlane
