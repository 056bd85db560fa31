#include "word_breaks.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace vorlane {

namespace {

struct BreakIteratorClose {
    void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};

bool endsToken(char16_t unit)
{
    return unit == u' ' || unit == u'\n';
}

// Whether the character at `pos` may follow a word boundary as it follows a space: not one
// that WB4 joins to the character before it (an extending or format character, a zero width
// joiner), nor a space that WB3d joins to a space.
bool startsAfresh(const char16_t* units, std::int32_t pos, std::int32_t length)
{
    if (units[pos] < 0x80)
        return units[pos] != u' ';
    UChar32 c = 0;
    U16_NEXT(units, pos, length, c);
    const auto kind = static_cast<UWordBreakValues>(u_getIntPropertyValue(c, UCHAR_WORD_BREAK));
    return kind != U_WB_EXTEND && kind != U_WB_FORMAT && kind != U_WB_ZWJ && kind != U_WB_WSEGSPACE;
}

constexpr std::size_t LongestToken = 24;
constexpr std::size_t MostSegments = 12;
// The memo's share of misses is looked at every so many tokens of a text.
constexpr std::uint32_t TokensJudged = 256;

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
    static constexpr std::size_t Entries = 4096;
    using Entry = MemoEntry;
    std::vector<Entry> entries = std::vector<Entry>(Entries);
    std::unique_ptr<UBreakIterator, BreakIteratorClose> scratch;
    std::u16string scratchText;
    std::vector<Segment> filled; // the segments of the entry filled last

    // ICU's segments of `token` (no space or line feed) between two spaces, into
    // `segments` (ends from the token's start); false when ICU does not cut it there.
    bool segmentsOf(const char16_t* token, std::size_t length, std::vector<Segment>& segments)
    {
        segments.clear();
        scratchText.assign(1, u' ');
        scratchText.append(token, length);
        scratchText.push_back(u' ');
        UErrorCode status = U_ZERO_ERROR;
        ubrk_setText(scratch.get(), scratchText.data(), static_cast<std::int32_t>(scratchText.size()), &status);
        if (U_FAILURE(status) || ubrk_first(scratch.get()) != 0 || ubrk_next(scratch.get()) != 1)
            return false;
        const auto end = static_cast<std::int32_t>(length) + 1;
        for (std::int32_t boundary = ubrk_next(scratch.get()); boundary != end; boundary = ubrk_next(scratch.get())) {
            if (boundary == UBRK_DONE || boundary > end)
                return false;
            segments.push_back({boundary - 1, ubrk_getRuleStatus(scratch.get())});
        }
        segments.push_back({end - 1, ubrk_getRuleStatus(scratch.get())});
        return true;
    }

    // The entry of a token of at most LongestToken characters, its segments from ICU.
    void fill(Entry& entry)
    {
        entry.segments = 0;
        if (!segmentsOf(entry.text, entry.length, filled) || filled.size() > MostSegments)
            return;
        for (std::size_t i = 0; i < filled.size(); ++i) {
            if (filled[i].status < 0 || filled[i].status > INT16_MAX)
                return;
            entry.ends[i] = static_cast<std::uint8_t>(filled[i].end);
            entry.statuses[i] = static_cast<std::int16_t>(filled[i].status);
        }
        entry.segments = static_cast<std::uint8_t>(filled.size());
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
    m_spill.clear();
    m_spillNext = 0;
    m_tokens = 0;
    m_misses = 0;
    m_memoUsed = true;
    return ubrk_first(m_words);
}

bool WordBreaks::queueToken(std::int32_t end, std::uint64_t hash)
{
    // A text whose tokens are seldom found again (random characters, a list of names) costs
    // more through the memo than ICU's own iteration: the rest of it goes without.
    if (++m_tokens % TokensJudged == 0) {
        m_memoUsed = m_misses * 2 < m_tokens;
        if (!m_memoUsed)
            return false;
    }
    const auto length = static_cast<std::size_t>(end - m_pos);
    const char16_t* const token = m_units + m_pos;
    if (length <= LongestToken) {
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
            ++m_misses;
            pair[0].lastUsed = way;
        }
        if (found->segments > 0) {
            m_entry = found;
            m_entryStart = m_pos;
            m_entryNext = 0;
            return true;
        }
    }
    ++m_misses;
    // Too long for the memo, or too many segments: ICU's answer for this token alone.
    m_spillStart = m_pos;
    m_spillNext = 0;
    if (m_memo->segmentsOf(token, length, m_spill))
        return true;
    m_spill.clear();
    return false;
}

std::int32_t WordBreaks::next(std::int32_t& status)
{
    if (m_entry == nullptr && m_spillNext == m_spill.size() && m_pos < m_length && m_memoUsed) {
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
            if (end == m_length || startsAfresh(m_units, end, m_length)) {
                m_pos = end;
                m_iteratorAt = false;
                status = 0;
                return m_pos;
            }
        } else if ((m_pos == 0 || m_units[m_pos - 1] == u' ' || m_units[m_pos - 1] == u'\n')
            && startsAfresh(m_units, m_pos, m_length)) {
            std::uint64_t hash = (1469598103934665603ull ^ unit) * 1099511628211ull; // FNV-1a
            std::int32_t end = m_pos + 1;
            while (end < m_length && !endsToken(m_units[end])) {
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
    if (m_spillNext < m_spill.size()) {
        const Segment segment = m_spill[m_spillNext++];
        m_pos = m_spillStart + segment.end;
        status = segment.status;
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
