#pragma once
// The repetition lists of a document's working text, on its sentences and words as a reader
// sees them.

#include <functional>
#include <string_view>
#include <vector>

#include "analysis/repetition/repetition_lists.h"

namespace vorlane {

// Calls `onSentence` with each sentence of `workingText` that has a word, in text order, its
// words in Unicode lower case with their byte offsets and lengths in `workingText`.
void forEachRepetitionSentence(std::string_view workingText, bool lineBreaksAreSentences,
                               const std::function<void(const RepetitionSentence&)>& onSentence);

// All of them, for a text a window shows.
std::vector<RepetitionSentence> repetitionSentences(std::string_view workingText, bool lineBreaksAreSentences);

// The lists of `workingText`, keeping no list of its words.
RepetitionLists textRepetition(std::string_view workingText, bool lineBreaksAreSentences);

} // namespace vorlane
