#pragma once
// The sentences of a working text as the statistics scan cuts it: each span with the counts
// that the scan makes at its positions, so that the spans add up to the record exactly.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace vorlane {

// The positions of the working text from one sentence cut to the next. The scan cuts after
// every position at which it counts a sentence end; the last span runs from the last cut to
// the end of the text and is kept only when it counts a character or a word.
struct SentenceSpan {
    std::uint64_t start = 0;    // 0-based byte offset in the working text
    std::uint64_t length = 0;   // bytes; the spans are contiguous and cover the whole text
    bool ends = false;          // the scan counts a sentence end at its last byte (all but the last span)
    std::int32_t chars = 0;     // characters counted at its positions
    std::int32_t words = 0;     // words counted at its positions (at the space before each word)
    std::int32_t syllables = 0; // syllables counted at its positions

    bool operator==(const SentenceSpan&) const = default;
};

// The spans of one text in document order, kept in a few bytes each: a document of prose has
// a span for every few dozen bytes, and a plain array of them would take several times the
// memory of the text itself. Read them in order with a range-for, or copy them out.
class SentenceSpanList {
public:
    class Iterator {
    public:
        using value_type = SentenceSpan;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        Iterator(const unsigned char* at, const unsigned char* end, std::uint64_t start) : m_at(at), m_end(end)
        {
            m_span.start = start;
            decode();
        }
        const SentenceSpan& operator*() const { return m_span; }
        const SentenceSpan* operator->() const { return &m_span; }
        const unsigned char* position() const { return m_at; }
        Iterator& operator++();
        Iterator operator++(int);
        bool operator==(const Iterator& other) const { return m_at == other.m_at; }

    private:
        void decode();
        const unsigned char* m_at = nullptr;  // the encoded span that m_span holds
        const unsigned char* m_end = nullptr; // past the last encoded span
        const unsigned char* m_next = nullptr;
        SentenceSpan m_span;
    };

    // Adds a span that starts where the previous one ended (the first at 0).
    void push_back(const SentenceSpan& span)
    {
        // Most spans are short: a length of one or two bytes, counts of one byte each.
        const std::uint64_t lengthAndEnds = span.length << 1 | (span.ends ? 1 : 0);
        if (m_capacity - m_size >= 5 && lengthAndEnds < 0x4000 && std::uint32_t(span.chars) < 0x80
            && std::uint32_t(span.words) < 0x80 && std::uint32_t(span.syllables) < 0x80) {
            unsigned char* out = m_bytes.get() + m_size;
            if (lengthAndEnds < 0x80) {
                *out++ = static_cast<unsigned char>(lengthAndEnds);
            } else {
                *out++ = static_cast<unsigned char>(lengthAndEnds | 0x80);
                *out++ = static_cast<unsigned char>(lengthAndEnds >> 7);
            }
            *out++ = static_cast<unsigned char>(span.chars);
            *out++ = static_cast<unsigned char>(span.words);
            *out++ = static_cast<unsigned char>(span.syllables);
            m_size = static_cast<std::size_t>(out - m_bytes.get());
            ++m_count;
            m_end = span.start + span.length;
            return;
        }
        pushBackLong(span);
    }

    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    // Offset just past the last span.
    std::uint64_t end_offset() const { return m_end; }
    Iterator begin() const { return {m_bytes.get(), m_bytes.get() + m_size, 0}; }
    Iterator end() const { return {m_bytes.get() + m_size, m_bytes.get() + m_size, m_end}; }
    std::vector<SentenceSpan> toVector() const;

    // Keeps the first `count` spans.
    void truncate(std::size_t count);

    SentenceSpanList() = default;
    SentenceSpanList(const SentenceSpanList& other);
    SentenceSpanList& operator=(const SentenceSpanList& other);
    SentenceSpanList(SentenceSpanList&& other) noexcept;
    SentenceSpanList& operator=(SentenceSpanList&& other) noexcept;

private:
    void pushBackLong(const SentenceSpan& span);

    // Per span: (length << 1 | ends), chars, words, syllables, each as LEB128. Grown by hand,
    // so that room is not zeroed before every span is written into it.
    // Grown with realloc, which moves a large block by remapping its pages rather than by
    // copying them into fresh ones.
    struct Free {
        void operator()(unsigned char* bytes) const;
    };
    void grow(std::size_t capacity);
    std::unique_ptr<unsigned char[], Free> m_bytes;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
    std::size_t m_count = 0;
    std::uint64_t m_end = 0;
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

    void addWord(std::uint64_t start, std::uint64_t end, std::int64_t syllables);

    void addSpan(const SentenceSpan& span)
    {
        if (span.start + span.length <= m_textLimit)
            m_spans.push_back(span);
    }

    // Goes back to the first `spans` spans handed over (what lay past the limit was never
    // kept, and always came last) and the words that end before `wordEnd`.
    void truncate(std::size_t spans, std::uint64_t wordEnd);
    // Drops everything: the text turned out longer than the limit.
    void dropAll();

    SentenceSpanList takeSpans() { return std::move(m_spans); }
    std::vector<CountedWord> takeWords() { return std::move(m_words); }

private:
    std::uint64_t m_textLimit;
    int m_minWordSyllables;
    SentenceSpanList m_spans;
    std::vector<CountedWord> m_words;
};

} // namespace vorlane
