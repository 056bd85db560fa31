#pragma once
// The statistics scan over a text handed over in pieces, so that a document need not be held
// whole to be counted.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "readability.h"
#include "sentence_spans.h"

namespace vorlane {

// Counts as the scan counts a whole text: every character fed except the very last is a
// current character, looked at together with the one after it (and, for one syllable rule,
// the one before it). Pieces may be cut anywhere.
class StatisticsCounter {
public:
    explicit StatisticsCounter(bool lineBreaksAreSentences);

    // Also cuts the text into sentence spans while counting (and words, when the collector
    // wants them), handing them to `collector`, which must outlive the counter and its copies.
    // Call before the first feed. Without it the counting loop does no more than count.
    void collectSentences(SentenceCollector* collector) { m_collector = collector; }

    void feed(std::string_view piece);

    // Resets `record` and fills its counts, figures and label from what was fed.
    void finish(Readability& record) const;

    // Hands the collector the last span, which runs to `textLength` (the length of the whole
    // text, the characters that were never fed included), after dropping anything a copy of
    // this counter fed further has added since. A text past the collector's limit gets nothing.
    void finishSentences(std::uint64_t textLength) const;

private:
    template <bool Words>
    std::size_t feedCollecting(const unsigned char* text, std::size_t size);
    void feedCounting(const unsigned char* text, std::size_t size);
    std::int64_t total(int lane, std::uint64_t packed) const;
    void cutAfter(std::uint64_t end, std::uint64_t packed);
    void openWord(std::uint64_t start, std::uint64_t packed);
    void closeWord(std::uint64_t end, std::uint64_t packed);

    const std::uint64_t* m_table;
    const std::uint64_t* m_pairTable; // two positions per look-up
    unsigned m_index = 0;             // kinds of the last two characters fed, 4 bits each
    bool m_started = false;
    std::int64_t m_counts[4] = {0, 0, 0, 0}; // chars, words, sentences, syllables

    // Sentence spans and words, when collected.
    SentenceCollector* m_collector = nullptr;
    std::uint64_t m_fed = 0;     // characters fed
    std::uint64_t m_lastCut = 0; // where the open span starts
    std::int64_t m_countsAtCut[4] = {0, 0, 0, 0};
    bool m_wordOpen = false;
    std::uint64_t m_wordStart = 0;
    std::int64_t m_syllablesAtWordStart = 0;
    std::size_t m_spansHanded = 0; // spans handed to the collector so far
};

} // namespace vorlane
