#include "word_breaks.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace vorlane {

namespace {

struct BreakIteratorClose {
    void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};

bool endsToken(char16_t unit)
{
    return unit == u' ' || unit == u'\n' || unit >= 0x80;
}

constexpr std::size_t LongestToken = 24;
constexpr std::size_t MostSegments = 12;

} // namespace

// A token and ICU's segments of it.
struct WordBreaks::MemoEntry {
    std::uint8_t length = 0xFF; // no token yet
    std::uint8_t lastUsed = 0;  // in the first of a pair: which of the two was used last
    std::uint8_t segments = 0;  // 0: ICU is asked each time (too many segments)
    char16_t text[LongestToken];
    std::uint8_t ends[MostSegments]; // from the token's start; the last is its length
    std::int16_t statuses[MostSegments];
};

// ICU's segments of recent tokens, by their characters. Two places for each hash (the one used
// last kept on a miss), as in the syllables' cache.
struct WordBreaks::Memo {
    static constexpr std::size_t Entries = 2048;
    using Entry = MemoEntry;
    std::vector<Entry> entries = std::vector<Entry>(Entries);
    std::unique_ptr<UBreakIterator, BreakIteratorClose> scratch;
    std::u16string scratchText;

    // ICU's segments of the entry's token (ASCII, no space or line feed) between two spaces.
    void fill(Entry& entry)
    {
        const std::size_t length = entry.length;
        entry.segments = 0;
        scratchText.assign(1, u' ');
        scratchText.append(entry.text, length);
        scratchText.push_back(u' ');
        UErrorCode status = U_ZERO_ERROR;
        ubrk_setText(scratch.get(), scratchText.data(), static_cast<std::int32_t>(scratchText.size()), &status);
        if (U_FAILURE(status) || ubrk_first(scratch.get()) != 0 || ubrk_next(scratch.get()) != 1)
            return;
        const auto end = static_cast<std::int32_t>(length) + 1;
        std::uint8_t count = 0;
        for (;;) {
            const std::int32_t boundary = ubrk_next(scratch.get());
            if (boundary == UBRK_DONE || boundary > end || count == MostSegments)
                return;
            const std::int32_t rule = ubrk_getRuleStatus(scratch.get());
            if (rule < 0 || rule > INT16_MAX)
                return;
            entry.ends[count] = static_cast<std::uint8_t>(boundary - 1);
            entry.statuses[count] = static_cast<std::int16_t>(rule);
            ++count;
            if (boundary == end)
                break;
        }
        entry.segments = count;
    }
};

WordBreaks::WordBreaks(UBreakIterator* words) : m_words(words), m_memo(std::make_unique<Memo>())
{
    UErrorCode status = U_ZERO_ERROR;
    m_memo->scratch.reset(ubrk_clone(words, &status));
    if (U_FAILURE(status) || !m_memo->scratch)
        throw std::runtime_error(std::string("ICU break iterator: ") + u_errorName(status));
}

WordBreaks::~WordBreaks() = default;
WordBreaks::WordBreaks(WordBreaks&&) noexcept = default;
WordBreaks& WordBreaks::operator=(WordBreaks&&) noexcept = default;

std::int32_t WordBreaks::first(const char16_t* units, std::int32_t length)
{
    m_units = units;
    m_length = length;
    m_pos = 0;
    m_iteratorAt = true;
    m_entry = nullptr;
    return ubrk_first(m_words);
}

bool WordBreaks::queueToken(std::int32_t end, std::uint64_t hash)
{
    const auto length = static_cast<std::size_t>(end - m_pos);
    const char16_t* const token = m_units + m_pos;
    Memo::Entry* const pair = &m_memo->entries[(hash >> 20) & (Memo::Entries - 2)];
    Memo::Entry* found = nullptr;
    for (std::uint8_t way = 0; way < 2 && found == nullptr; ++way) {
        Memo::Entry& entry = pair[way];
        if (entry.length == length && std::memcmp(entry.text, token, length * sizeof(char16_t)) == 0) {
            pair[0].lastUsed = way;
            found = &entry;
        }
    }
    if (found == nullptr) {
        const std::uint8_t way = pair[0].lastUsed ^ 1;
        found = &pair[way];
        found->length = static_cast<std::uint8_t>(length);
        std::memcpy(found->text, token, length * sizeof(char16_t));
        m_memo->fill(*found);
        pair[0].lastUsed = way;
    }
    if (found->segments == 0)
        return false;
    m_entry = found;
    m_entryStart = m_pos;
    m_entryNext = 0;
    return true;
}

std::int32_t WordBreaks::next(std::int32_t& status)
{
    if (m_entry == nullptr && m_pos < m_length) {
        const char16_t unit = m_units[m_pos];
        if (unit == u'\n') {
            // A line feed is a segment of its own, whatever comes around it.
            m_pos += 1;
            m_iteratorAt = false;
            status = 0;
            return m_pos;
        }
        if (unit == u' ') {
            std::int32_t end = m_pos + 1;
            while (end < m_length && m_units[end] == u' ')
                ++end;
            if (end == m_length || m_units[end] < 0x80) {
                m_pos = end;
                m_iteratorAt = false;
                status = 0;
                return m_pos;
            }
        } else if (unit < 0x80 && (m_pos == 0 || m_units[m_pos - 1] == u' ' || m_units[m_pos - 1] == u'\n')) {
            std::uint64_t hash = (1469598103934665603ull ^ unit) * 1099511628211ull; // FNV-1a
            std::int32_t end = m_pos + 1;
            const std::int32_t longest = std::min(m_length, m_pos + static_cast<std::int32_t>(LongestToken));
            while (end < longest && !endsToken(m_units[end])) {
                hash = (hash ^ m_units[end]) * 1099511628211ull;
                ++end;
            }
            // A carriage return keeps the line feed after it (WB3).
            if (end == m_length || m_units[end] == u' ' || (m_units[end] == u'\n' && m_units[end - 1] != u'\r'))
                queueToken(end, hash);
        }
    }
    if (m_entry != nullptr) {
        m_pos = m_entryStart + m_entry->ends[m_entryNext];
        status = m_entry->statuses[m_entryNext];
        if (++m_entryNext == m_entry->segments)
            m_entry = nullptr;
        m_iteratorAt = false;
        return m_pos;
    }
    if (m_pos >= m_length)
        return UBRK_DONE;
    const std::int32_t end = m_iteratorAt ? ubrk_next(m_words) : ubrk_following(m_words, m_pos);
    m_iteratorAt = true;
    if (end == UBRK_DONE)
        return UBRK_DONE;
    m_pos = end;
    status = ubrk_getRuleStatus(m_words);
    return end;
}

} // namespace vorlane
