#pragma once
// The repetition lists of a document's working text, of any size.

#include <cstdint>
#include <string_view>

#include "analysis/repetition/repetition_lists.h"
#include "analysis/standard/standard_text.h"
#include "analysis/stop_flag.h"
#include "analysis/text_options.h"

namespace vorlane {

// What the lists of a text of `textBytes` bytes may take, in bytes, besides the text itself:
// as much again as the text, and RepetitionMemoryAllowance more. The segmentation in flight
// takes at most some 90 MB beside them (three pieces of at most MaxStandardPiece bytes, at
// some 23 bytes of model per byte of text), so a text of n bytes and its lists stay within
// 2 n + 300 MB.
inline constexpr std::uint64_t RepetitionMemoryAllowance = std::uint64_t{200} << 20;
inline std::uint64_t repetitionMemoryBudget(std::uint64_t textBytes)
{
    return textBytes + RepetitionMemoryAllowance;
}

// The lists of `workingText` on its standard text model (see standard_text.h for how the
// paragraph rule cuts it), counted piece by piece as forEachStandardPiece() hands the pieces
// over: memory grows with the distinct words and phrases (and the echoes), not with the text,
// and stays within `memoryBudget` bytes (RepetitionCounter): past it, the lists are those of
// the text up to where it was reached (RepetitionLists::stoppedAt), and the rest of the text is
// not segmented. The text is read in `language`, whose function words the lists leave out.
//
// With a stop flag, looks at it at least every StopCheckBytes of text segmented or counted and
// throws AnalysisStopped once it is set.
RepetitionLists textRepetition(std::string_view workingText, ParagraphRule rule, std::uint64_t memoryBudget,
    const StopFlag* stop = nullptr, const TextLanguage& language = {});
// The same within repetitionMemoryBudget(workingText.size()).
RepetitionLists textRepetition(std::string_view workingText, ParagraphRule rule, const StopFlag* stop = nullptr,
    const TextLanguage& language = {});

} // namespace vorlane
