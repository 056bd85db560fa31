/*
 * Packs sentence spans into one growing byte buffer and unpacks them again in order. Each span is
 * stored as four variable-length numbers without its start, so a start is known only by adding up
 * the lengths before it, and reading goes forward from the first span. The list takes spans
 * through an inline short path in the header or the general path here, and the iterator decodes
 * both alike. The collector filters what a scan hands over by text limit and syllable count, and
 * can roll back to an earlier point.
 */
#include "sentence_spans.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

#include "readability_formula.h"
#include "statistics_counter.h"

namespace vorlane {

namespace {

std::int32_t saturate(std::int64_t count)
{
    return count > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                            : static_cast<std::int32_t>(count);
}

// Longest encoding of one span: a 64-bit value and three 32-bit ones.
constexpr std::size_t MaxSpanBytes = 10 + 3 * 5;

// Seven bits go in each byte, lowest first, with the top bit set on all but the last: 300 becomes
// 0xAC 0x02. The caller must have made room.
unsigned char* writeVarint(unsigned char* out, std::uint64_t value)
{
    while (value >= 0x80) {
        *out++ = static_cast<unsigned char>(value | 0x80);
        value >>= 7;
    }
    *out++ = static_cast<unsigned char>(value);
    return out;
}

// Moves `at` past the number. There is no end check, so `at` must stand at the start of a number
// that was written whole.
std::uint64_t readVarint(const unsigned char*& at)
{
    std::uint64_t value = 0;
    for (int shift = 0;; shift += 7) {
        const unsigned char byte = *at++;
        value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0)
            return value;
    }
}

// A negative count is stored as 0. Widened as it is, it would take ten bytes and overrun the five
// that MaxSpanBytes allows it.
std::uint64_t nonNegative(std::int32_t count)
{
    return count > 0 ? static_cast<std::uint64_t>(count) : 0;
}

} // namespace

void SentenceSpanList::pushBackLong(const SentenceSpan& span)
{
    if (m_capacity - m_size < MaxSpanBytes)
        grow(std::max<std::size_t>(2 * m_capacity, 4096));
    unsigned char* out = m_bytes.get() + m_size;
    // The end flag takes the lowest bit: a length of 20 with a sentence end is stored as 41.
    out = writeVarint(out, span.length << 1 | (span.ends ? 1 : 0));
    out = writeVarint(out, nonNegative(span.chars));
    out = writeVarint(out, nonNegative(span.words));
    out = writeVarint(out, nonNegative(span.syllables));
    m_size = static_cast<std::size_t>(out - m_bytes.get());
    ++m_count;
    m_end = span.start + span.length;
}

void SentenceSpanList::Free::operator()(unsigned char* bytes) const
{
    std::free(bytes);
}

void SentenceSpanList::grow(std::size_t capacity)
{
    auto* grown = static_cast<unsigned char*>(std::realloc(m_bytes.get(), capacity));
    // A failed realloc leaves the old block alone and still owned by m_bytes, so the list is
    // unchanged when this throws.
    if (grown == nullptr)
        throw std::bad_alloc();
    (void)m_bytes.release();
    // realloc has already disposed of the old block, hence the release first: reset alone would
    // free it a second time.
    m_bytes.reset(grown);
    m_capacity = capacity;
}

SentenceSpanList::SentenceSpanList(const SentenceSpanList& other) : m_count(other.m_count), m_end(other.m_end)
{
    if (other.m_size > 0) {
        grow(other.m_size);
        std::memcpy(m_bytes.get(), other.m_bytes.get(), other.m_size);
        m_size = other.m_size;
    }
}

SentenceSpanList& SentenceSpanList::operator=(const SentenceSpanList& other)
{
    // The copy is made before anything here changes, so a failed allocation leaves this list as it
    // was.
    if (this != &other)
        *this = SentenceSpanList(other);
    return *this;
}

SentenceSpanList::SentenceSpanList(SentenceSpanList&& other) noexcept
    : m_bytes(std::move(other.m_bytes)), m_size(std::exchange(other.m_size, 0)),
      m_capacity(std::exchange(other.m_capacity, 0)), m_count(std::exchange(other.m_count, 0)),
      m_end(std::exchange(other.m_end, 0))
{
}

SentenceSpanList& SentenceSpanList::operator=(SentenceSpanList&& other) noexcept
{
    m_bytes = std::move(other.m_bytes);
    m_size = std::exchange(other.m_size, 0);
    m_capacity = std::exchange(other.m_capacity, 0);
    m_count = std::exchange(other.m_count, 0);
    m_end = std::exchange(other.m_end, 0);
    return *this;
}

std::vector<SentenceSpan> SentenceSpanList::toVector() const
{
    std::vector<SentenceSpan> spans;
    spans.reserve(m_count);
    for (const SentenceSpan& span : *this)
        spans.push_back(span);
    return spans;
}

void SentenceSpanList::truncate(std::size_t count)
{
    if (count >= m_count)
        return;
    // Encoded spans differ in size, so the cut is found by decoding `count` spans from the front.
    Iterator at = begin();
    for (std::size_t i = 0; i < count; ++i)
        ++at;
    m_size = static_cast<std::size_t>(at.position() - m_bytes.get());
    m_count = count;
    // The first dropped span starts where the last kept one ends: with lengths 10, 20 and 5,
    // keeping two gives 30.
    m_end = at->start;
}

void SentenceSpanList::Iterator::decode()
{
    // The span at m_at starts where the one before ended, which m_span.start already holds.
    m_next = m_at;
    if (m_at == m_end)
        return;
    const std::uint64_t lengthAndEnds = readVarint(m_next);
    m_span.length = lengthAndEnds >> 1;
    m_span.ends = (lengthAndEnds & 1) != 0;
    m_span.chars = static_cast<std::int32_t>(readVarint(m_next));
    m_span.words = static_cast<std::int32_t>(readVarint(m_next));
    m_span.syllables = static_cast<std::int32_t>(readVarint(m_next));
}

SentenceSpanList::Iterator& SentenceSpanList::Iterator::operator++()
{
    // Must come before decode(), which overwrites the length.
    m_span.start += m_span.length;
    m_at = m_next;
    decode();
    return *this;
}

SentenceSpanList::Iterator SentenceSpanList::Iterator::operator++(int)
{
    Iterator before = *this;
    ++*this;
    return before;
}

std::optional<double> sentenceReadingAge(const SentenceSpan& span)
{
    if (span.words <= 0)
        return std::nullopt;
    return readingAgeOf(span.words, 1, span.syllables);
}

SentenceCollector::SentenceCollector(std::uint64_t textLimit, int minWordSyllables)
    : m_textLimit(textLimit), m_minWordSyllables(minWordSyllables)
{
}

void SentenceCollector::addWord(std::uint64_t start, std::uint64_t end, std::int64_t syllables)
{
    if (m_minWordSyllables > 0 && syllables >= m_minWordSyllables && end > start && end <= m_textLimit)
        m_words.push_back({start, end - start, saturate(syllables)});
}

void SentenceCollector::truncate(std::size_t spans, std::uint64_t wordEnd)
{
    m_spans.truncate(spans);
    // Words are expected in text order, so the loop stops at the first one to keep. With wordEnd
    // 50, a word ending at 50 goes and one ending at 49 stays.
    while (!m_words.empty() && m_words.back().start + m_words.back().length >= wordEnd)
        m_words.pop_back();
}

void SentenceCollector::dropAll()
{
    // Assigning an empty list also frees the buffer, which truncate(0) would keep.
    m_spans = {};
    m_words = {};
}

} // namespace vorlane
