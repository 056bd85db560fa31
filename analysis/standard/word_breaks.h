#pragma once
// ICU's word boundaries and rule statuses over a text, at a lower cost: the segments of a token
// of ASCII characters (a run of them up to a space or a line feed, after a space, a line feed or
// the text's start) are those ICU gave the same token before, kept in a memo; runs of spaces and
// line feeds are segmented as ICU segments them; everything else is ICU's own iteration.
//
// Why it gives exactly ICU's answers: a word boundary always stands before a space, before a
// line feed but after a carriage return, and after a line feed (the rules WB3, WB3a, WB3b and
// WB999 of UAX #29, which ICU's word rules follow), and ICU's forward iteration starts afresh at each boundary, so the segments of such a
// token depend on its own characters alone; a memo entry is ICU's answer for the token between
// two spaces. A run of spaces is one segment up to a character that is not a space (WB3d), when
// that character is ASCII (not one that WB4 joins to the space). The differential test
// (tests/analysis/standard/word_breaks_test.cpp), its fuzz harness and the benchmark on a
// gigabyte of text hold this against ICU.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <unicode/ubrk.h>

namespace vorlane {

class WordBreaks {
public:
    // `words` is a word break iterator that the calls below iterate; a copy of it answers for the
    // tokens not in the memo yet. Throws std::runtime_error when ICU cannot copy it.
    explicit WordBreaks(UBreakIterator* words);
    ~WordBreaks();
    WordBreaks(const WordBreaks&) = delete;
    WordBreaks& operator=(const WordBreaks&) = delete;
    WordBreaks(WordBreaks&&) noexcept;
    WordBreaks& operator=(WordBreaks&&) noexcept;

    // Starts at the first of `length` units, which the iterator has been given (ubrk_setText);
    // returns 0, as ubrk_first() does.
    std::int32_t first(const char16_t* units, std::int32_t length);
    // The boundary after the last one, as ubrk_next() gives it (UBRK_DONE past the end), and in
    // `status` the rule status of the segment it ends, as ubrk_getRuleStatus() gives it.
    std::int32_t next(std::int32_t& status);

private:
    struct Segment {
        std::int32_t end;
        std::int32_t status;
    };
    struct Memo;
    struct MemoEntry;
    // Hands out next the segments of the token [m_pos, end), whose FNV-1a hash is `hash`: its
    // memo entry (made when missing), or ICU's answer for it alone when the memo does not keep
    // it; false when ICU's iteration is to be asked instead.
    bool queueToken(std::int32_t end, std::uint64_t hash);

    UBreakIterator* m_words;
    std::unique_ptr<Memo> m_memo;
    const char16_t* m_units = nullptr;
    std::int32_t m_length = 0;
    std::int32_t m_pos = 0;
    bool m_iteratorAt = true; // the iterator stands at m_pos
    // The token whose segments are being handed out, from m_entryStart.
    const MemoEntry* m_entry = nullptr;
    std::int32_t m_entryStart = 0;
    std::uint8_t m_entryNext = 0;
    // The segments of a token the memo does not keep, from m_spillStart.
    std::vector<Segment> m_spill;
    std::size_t m_spillNext = 0;
    std::int32_t m_spillStart = 0;
    // The tokens of this text looked up, those not found, and whether the memo is still used.
    std::uint32_t m_tokens = 0;
    std::uint32_t m_misses = 0;
    bool m_memoUsed = true;
};

} // namespace vorlane
