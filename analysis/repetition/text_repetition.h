#pragma once
// The repetition lists of a document's working text, of any size.

#include <cstdint>
#include <string_view>

#include "analysis/repetition/repetition_lists.h"
#include "analysis/stop_flag.h"

namespace vorlane {

// What the lists of a text of `textBytes` bytes may take, in bytes, besides the text itself:
// as much again as the text, and RepetitionMemoryAllowance more. The segmentation in flight
// takes at most some 90 MB beside them (three pieces of at most MaxRepetitionPiece bytes, at
// some 23 bytes of model per byte of text), so a text of n bytes and its lists stay within
// 2 n + 300 MB.
inline constexpr std::uint64_t RepetitionMemoryAllowance = std::uint64_t{200} << 20;
inline std::uint64_t repetitionMemoryBudget(std::uint64_t textBytes)
{
    return textBytes + RepetitionMemoryAllowance;
}

// The lists of `workingText` on its standard text model (see standard_text.h for how the
// sentence option cuts it), within `memoryBudget` bytes (RepetitionCounter): past it, the lists
// are those of the text up to where it was reached (RepetitionLists::stoppedAt).
//
// The model is made for one piece of about a megabyte at a time, cut where a paragraph ends
// whatever comes around it, so memory grows with the distinct words and phrases (and the
// echoes), not with the text; the next two pieces are segmented on threads of their own while
// this one counts. A paragraph that runs on for more than MaxRepetitionPiece bytes is cut there,
// and its last sentence, which the cut may have broken off, is left to the next piece, which
// starts where that sentence starts: sentence boundaries depend on the few characters after
// them, so the boundaries before the last are as the whole paragraph has them.
//
// With a stop flag, looks at it at least every StopCheckBytes of text segmented or counted and
// throws AnalysisStopped once it is set.
inline constexpr std::size_t MaxRepetitionPiece = std::size_t{5} << 18;
RepetitionLists textRepetition(std::string_view workingText, bool lineBreaksAreSentences, std::uint64_t memoryBudget,
    const StopFlag* stop = nullptr);
// The same within repetitionMemoryBudget(workingText.size()).
RepetitionLists textRepetition(
    std::string_view workingText, bool lineBreaksAreSentences, const StopFlag* stop = nullptr);

} // namespace vorlane
