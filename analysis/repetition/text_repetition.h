#pragma once
// The repetition lists of a document's working text, of any size.

#include <string_view>

#include "analysis/repetition/repetition_lists.h"
#include "analysis/standard/standard_text.h"

namespace vorlane {

// The lists of `workingText` on its standard text model (see standard_text.h for how the
// sentence option cuts it). The model is made for one piece of about a megabyte at a time, cut
// where a paragraph ends whatever comes around it, so memory grows with the distinct words
// and phrases (and the echoes), not with the text; the next two pieces are segmented on
// threads of their own while this one counts. The text is read in `language`, whose function
// words the lists leave out.
RepetitionLists textRepetition(
    std::string_view workingText, bool lineBreaksAreSentences, const TextLanguage& language = {});

} // namespace vorlane
