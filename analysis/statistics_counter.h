#pragma once
// The statistics scan over a text handed over in pieces, so that a document need not be held
// whole to be counted.

#include <cstdint>
#include <string_view>

#include "readibility.h"

namespace vorlane {

// Counts as the scan counts a whole text: every character fed except the very last is a
// current character, looked at together with the one after it (and, for one syllable rule,
// the one before it). Pieces may be cut anywhere.
class StatisticsCounter {
public:
    explicit StatisticsCounter(bool lineBreaksAreSentences);

    void feed(std::string_view piece);

    // Resets `record` and fills its counts, figures and label from what was fed.
    void finish(TReadibility& record) const;

private:
    const std::uint64_t* m_table;
    unsigned m_index = 0; // kinds of the last two characters fed, 4 bits each
    bool m_started = false;
    std::int64_t m_counts[4] = {0, 0, 0, 0}; // chars, words, sentences, syllables
};

} // namespace vorlane
