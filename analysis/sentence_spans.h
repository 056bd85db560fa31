#pragma once
// The sentences of a working text as the statistics scan cuts it: each span with the counts
// that the scan makes at its positions, so that the spans add up to the record exactly.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vorlane {

// The positions of the working text from one sentence cut to the next. The scan cuts after
// every position at which it counts a sentence end; the last span runs from the last cut to
// the end of the text and is kept only when it counts a character or a word.
struct SentenceSpan {
    std::uint64_t start = 0;  // 0-based byte offset in the working text
    std::uint64_t length = 0; // bytes; the spans are contiguous and cover the whole text
    bool ends = false;        // the scan counts a sentence end at its last byte (all but the last span)
    std::int32_t chars = 0;     // characters counted at its positions
    std::int32_t words = 0;     // words counted at its positions (at the space before each word)
    std::int32_t syllables = 0; // syllables counted at its positions

    bool operator==(const SentenceSpan&) const = default;
};

// A word as the scan counts it: from the position after the space that counted it up to the
// position before the next space, with the syllables counted there.
struct CountedWord {
    std::uint64_t start = 0;  // 0-based byte offset in the working text
    std::uint64_t length = 0; // bytes, at least 1
    std::int32_t syllables = 0;

    bool operator==(const CountedWord&) const = default;
};

// The reading age of the span taken as one sentence, by the record's formula and precision:
// 0.39 x words + 11.8 x (syllables / words) - 6.59, in years. None when it has no word.
std::optional<double> sentenceReadingAge(const SentenceSpan& span);

// Where a StatisticsCounter leaves the spans and words it cuts. Nothing past `textLimit`
// bytes is kept, and a text longer than that gets no spans at all, so that memory stays in
// proportion to the texts the caller means to show.
class SentenceCollector {
public:
    // `minWordSyllables`: keep the counted words of at least this many syllables; 0 keeps none.
    explicit SentenceCollector(std::uint64_t textLimit = UINT64_MAX, int minWordSyllables = 0);

    bool wantsWords() const { return m_minWordSyllables > 0; }
    std::uint64_t textLimit() const { return m_textLimit; }

    void addSpan(const SentenceSpan& span);
    void addWord(std::uint64_t start, std::uint64_t end, std::int64_t syllables);
    // Drops what was added after the first `spans` spans and `words` words.
    void truncate(std::size_t spans, std::size_t words);
    // Drops everything: the text turned out longer than the limit.
    void dropAll();

    std::size_t spanCount() const { return m_spans.size(); }
    std::size_t wordCount() const { return m_words.size(); }
    std::vector<SentenceSpan> takeSpans() { return std::move(m_spans); }
    std::vector<CountedWord> takeWords() { return std::move(m_words); }

private:
    std::uint64_t m_textLimit;
    int m_minWordSyllables;
    std::vector<SentenceSpan> m_spans;
    std::vector<CountedWord> m_words;
};

// The spans and the counted words of `workingText` (every word, whatever its syllables), as
// the statistics scan of that text cuts and counts them: the scan takes positions 1 .. L - 11
// as current characters, L being the text's length.
struct SentenceScan {
    std::vector<SentenceSpan> spans;
    std::vector<CountedWord> words;
};
SentenceScan scanSentences(std::string_view workingText, bool lineBreaksAreSentences, int minWordSyllables = 1);

} // namespace vorlane
