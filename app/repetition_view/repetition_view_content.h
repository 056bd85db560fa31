#pragma once
// What the repetition view shows, worked out without a window: the text as the text box holds
// it, the echoes' words in it, a chosen entry's occurrences, and the lists as CSV text. Nothing
// here uses a Qt object that belongs to a thread: the content is made on a worker thread and
// shown on the GUI thread.

#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/repetition/repetition_lists.h"
#include "analysis/repetition/repetition_occurrences.h"
#include "analysis/repetition/text_repetition.h"
#include "analysis/standard/standard_text.h"
#include "app/widgets/text_box_lines.h"

namespace vorlane::app {

struct RepetitionViewContent {
    std::string workingText;                   // the bytes the positions index
    std::shared_ptr<const StandardText> model; // its sentences and words (the analysis's)
    RepetitionLists lists;
    QString text;                   // as textBoxLines() makes it: one character per line break
    std::vector<ShownRange> echoes; // both words of every echo, in text order, each once
};

// The lists of `workingText` counted on `model` (its standard model, never null), their
// echoes, and the shown text. The lists stay within `memoryBudget` bytes (see
// RepetitionCounter; by default the budget of text_repetition.h for the text's size), and leave
// out the function words of `language`, the language the model was read in.
RepetitionViewContent repetitionViewContent(std::string workingText, std::shared_ptr<const StandardText> model,
    std::uint64_t memoryBudget = UINT64_MAX, std::string_view language = "en");

// "N repeated words, N repeated phrases, N repeated sentence openers, N echoes." (each noun as
// its count has it: "1 echo"), and when the lists stop short of the end of the text, where they
// do.
QString repetitionSummaryText(const RepetitionLists& lists);

// `ranges` of `bytes` as ranges of the text box's text (textBoxLines(bytes)), in the same order.
// Offsets past the end of `bytes` are taken as its end.
std::vector<ShownRange> shownRanges(std::string_view bytes, const std::vector<TextRange>& ranges);

// The occurrences of a list's entry in the text box's text, in text order.
std::vector<ShownRange> shownOccurrences(
    const RepetitionViewContent& content, RepetitionList list, const std::string& entry);

// The caption of a list's entry column: "Word", "Phrase" or "Opener".
QString entryCaption(RepetitionList list);

// RFC 4180 CSV in UTF-8 with CR LF line ends: a header line ("word,count", "phrase,count" or
// "opener,count") and one line per entry.
std::string repetitionCsvText(RepetitionList list, const std::vector<RepeatedText>& entries);

} // namespace vorlane::app
