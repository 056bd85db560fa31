#pragma once
// The repetition lists of a document's working text, of any size.

#include <string_view>

#include "analysis/repetition/repetition_lists.h"
#include "analysis/text_options.h"

namespace vorlane {

// The lists of `workingText` on its standard text model (see standard_text.h for how the
// paragraph rule cuts it), counted piece by piece as forEachStandardPiece() hands the pieces
// over: memory grows with the distinct words and phrases (and the echoes), not with the text.
RepetitionLists textRepetition(std::string_view workingText, ParagraphRule rule);

} // namespace vorlane
