/*
 * Returns a reading's results to their empty state and takes over what a sentence collector
 * gathered, leaving the option fields as the caller set them.
 */
#include "document_reading.h"

namespace vorlane {

void DocumentReading::reset()
{
    record = Readability{};
    record.label = "(unknown)";
    keepSentences(nullptr);
    scanText.clear();
    scanText.shrink_to_fit();
    path.clear();
    extension.clear();
    kind = DocumentKind::PlainText;
    fileTooLarge = false;
    hasText = false;
    workingTextHandedOn = false;
    textEndsAt.reset();
    text.clear();
    text.shrink_to_fit();
}

std::unique_ptr<SentenceCollector> DocumentReading::newSentenceCollector() const
{
    if (!collectSentenceSpans)
        return nullptr;
    return std::make_unique<SentenceCollector>(sentenceSpanTextLimit, hardWordSyllables);
}

void DocumentReading::keepSentences(SentenceCollector* collector)
{
    // A null collector empties both lists, so nothing of an earlier document stays behind after
    // reset() or an unscanned text.
    sentenceSpans = collector != nullptr ? collector->takeSpans() : SentenceSpanList{};
    hardWords = collector != nullptr ? collector->takeWords() : std::vector<CountedWord>{};
}

} // namespace vorlane
