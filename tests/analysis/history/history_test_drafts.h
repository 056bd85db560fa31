#pragma once
// Drafts of small texts for the history's tests, made as the program makes them: the standard
// text model's sentences and figures of the text.

#include <string>

#include "analysis/history/draft_record.h"
#include "analysis/standard/standard_text.h"

namespace vorlane::history::testing {

inline DraftRecord draftOf(
    const std::string& text, const std::string& path = "/docs/draft.txt", std::int64_t time = 0, bool keepTexts = true)
{
    const StandardText model = standardText(text, ParagraphRule::BlankLines);
    DraftInput input;
    input.path = path;
    input.size = text.size();
    input.time = time;
    input.options = {{"line_breaks_are_sentences", "false"}};
    input.workingText = text;
    input.figures = standardDraftFigures(model.figures);
    input.sentences = model.sentences;
    DraftRecord draft = makeDraftRecord(input);
    // As the store gives back a draft whose texts it did not keep.
    if (!keepTexts) {
        for (DraftSentence& sentence : draft.sentences)
            sentence.text.reset();
    }
    return draft;
}

} // namespace vorlane::history::testing
