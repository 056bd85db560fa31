#include "word_frequency.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "analysis.h"
#include "collation.h"
#include "file_io.h"
#include "line_splitting.h"

namespace vorlane {

namespace {

std::string_view wordPartOf(std::string_view entry)
{
    return entry.substr(0, entry.find('|'));
}

bool equalFoldingAscii(const char* a, const char* b, std::size_t length)
{
    if (std::memcmp(a, b, length) == 0) // the usual case: both written alike
        return true;
    for (std::size_t i = 0; i < length; ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return true;
}

// Counts words by their lower-cased form, keeping each distinct word as a place in the text
// rather than a copy. Open addressing over a power-of-two table whose entries pack the high
// 32 bits of the word's hash with its index; the table's position comes from the same bits,
// so growing needs no second look at the words.
class WordCounter {
public:
    struct Word {
        std::size_t offset;
        std::size_t length;
        std::uint64_t count;
    };

    explicit WordCounter(std::string_view text) : m_text(text.data())
    {
        // Prose has roughly one distinct word per hundred bytes; start near that.
        std::size_t capacity = 1024;
        while (capacity < text.size() / 64 && capacity < (std::size_t{1} << 30))
            capacity *= 2;
        resize(capacity);
    }

    void add(std::size_t offset, std::size_t length, std::uint64_t hash)
    {
        const auto tag = static_cast<std::uint32_t>(hash >> 32);
        for (std::size_t slot = tag >> m_shift;; slot = (slot + 1) & m_mask) {
            const std::uint64_t entry = m_slots[slot];
            if (entry == 0) {
                insert(slot, tag, offset, length);
                return;
            }
            if (static_cast<std::uint32_t>(entry >> 32) == tag) {
                Word& word = m_words[static_cast<std::uint32_t>(entry) - 1];
                if (word.length == length && equalFoldingAscii(m_text + word.offset, m_text + offset, length)) {
                    ++word.count;
                    return;
                }
            }
        }
    }

    const std::vector<Word>& words() const { return m_words; }

private:
    void insert(std::size_t slot, std::uint32_t tag, std::size_t offset, std::size_t length)
    {
        if (m_words.size() >= MaxWords)
            throw std::length_error("too many distinct words");
        m_words.push_back({offset, length, 1});
        m_slots[slot] = (std::uint64_t{tag} << 32) | m_words.size();
        if (m_words.size() * 4 > m_slots.size() * 3)
            resize(m_slots.size() * 2);
    }

    void resize(std::size_t capacity)
    {
        std::vector<std::uint64_t> old = std::move(m_slots);
        m_slots.assign(capacity, 0);
        m_mask = capacity - 1;
        m_shift = 32;
        for (std::size_t c = capacity; c > 1; c /= 2)
            --m_shift;
        for (const std::uint64_t entry : old) {
            if (entry == 0)
                continue;
            std::size_t slot = static_cast<std::uint32_t>(entry >> 32) >> m_shift;
            while (m_slots[slot] != 0)
                slot = (slot + 1) & m_mask;
            m_slots[slot] = entry;
        }
    }

    // Indexes are stored plus one in 32 bits; 0 marks an empty slot.
    static constexpr std::size_t MaxWords = 0xFFFFFFFEu;

    const char* m_text;
    std::vector<Word> m_words;
    std::vector<std::uint64_t> m_slots;
    std::size_t m_mask = 0;
    unsigned m_shift = 32;
};

// FNV-1a over the lower-cased bytes, then a finalising mix so that the high bits, which
// place a word in the table, depend on every byte.
std::uint64_t hashFoldingAscii(std::string_view word)
{
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const char c : word)
        h = (h ^ static_cast<unsigned char>(asciiLower(c))) * 0x100000001b3ULL;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

// The first eight lower-cased bytes, big-endian, zero-padded: comparing these numbers gives
// the byte order of the words unless the eight bytes are equal (word bytes are never zero).
std::uint64_t sortPrefix(const char* word, std::size_t length)
{
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        prefix <<= 8;
        if (i < length)
            prefix |= static_cast<unsigned char>(asciiLower(word[i]));
    }
    return prefix;
}

// Byte order of two lower-cased words given as places in the text.
bool lessFoldingAscii(const char* a, std::size_t aLength, const char* b, std::size_t bLength)
{
    const std::size_t common = std::min(aLength, bLength);
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(asciiLower(a[i]));
        const auto y = static_cast<unsigned char>(asciiLower(b[i]));
        if (x != y)
            return x < y;
    }
    return aLength < bLength;
}

void appendLine(std::string& list, const char* word, std::size_t length, std::uint64_t count)
{
    const std::size_t start = list.size();
    list.resize(start + length);
    for (std::size_t i = 0; i < length; ++i)
        list[start + i] = asciiLower(word[i]);
    list.append(" - ", 3);
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, count);
    list.append(digits, result.ptr);
    list.append("\r\n", 2);
}

} // namespace

void FindWordSlot(const std::vector<std::string>& countingList, std::string_view word, std::size_t& slot,
                  bool& found)
{
    slot = 0;
    found = false;
    if (countingList.empty() || word.empty())
        return;
    std::size_t lo = 0;
    std::size_t hi = countingList.size() - 1;
    while (lo + 1 < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (wordPartOf(countingList[mid]) < word)
            lo = mid;
        else
            hi = mid;
    }
    const int againstLo = word.compare(wordPartOf(countingList[lo]));
    if (againstLo == 0) {
        slot = lo;
        found = true;
        return;
    }
    if (againstLo < 0) {
        slot = lo; // only ever 0: every entry before lo is smaller than the word
        return;
    }
    const int againstHi = word.compare(wordPartOf(countingList[hi]));
    slot = againstHi > 0 ? hi + 1 : hi;
    found = againstHi == 0;
}

WordLists buildWordLists(std::string_view text)
{
    WordCounter counter(text);
    forEachCountedWord(text, [&](std::string_view word) {
        counter.add(static_cast<std::size_t>(word.data() - text.data()), word.size(), hashFoldingAscii(word));
    });

    struct SortItem {
        std::uint64_t prefix;
        const WordCounter::Word* word;
    };
    std::vector<SortItem> repeated;
    for (const WordCounter::Word& word : counter.words()) {
        if (word.count >= 2)
            repeated.push_back({sortPrefix(text.data() + word.offset, word.length), &word});
    }
    std::sort(repeated.begin(), repeated.end(), [&](const SortItem& a, const SortItem& b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        return lessFoldingAscii(text.data() + a.word->offset, a.word->length, text.data() + b.word->offset,
                                b.word->length);
    });

    WordLists lists;
    struct Line {
        std::uint64_t count;
        std::size_t start;      // of the line in atoZ
        std::size_t wordLength; // the line's word is its first wordLength bytes
        std::size_t length;     // CR LF included
    };
    std::vector<Line> lines;
    lines.reserve(repeated.size());
    for (const SortItem& item : repeated) {
        const std::size_t start = lists.atoZ.size();
        appendLine(lists.atoZ, text.data() + item.word->offset, item.word->length, item.word->count);
        lines.push_back({item.word->count, start, item.word->length, lists.atoZ.size() - start});
    }
    repeated = {};

    const std::string_view atoZ = lists.atoZ;
    std::sort(lines.begin(), lines.end(), [&](const Line& a, const Line& b) {
        if (a.count != b.count)
            return a.count > b.count;
        return collateCompare(atoZ.substr(a.start, a.wordLength), atoZ.substr(b.start, b.wordLength)) > 0;
    });
    lists.byFrequency.reserve(lists.atoZ.size());
    for (const Line& line : lines)
        lists.byFrequency.append(atoZ.substr(line.start, line.length));
    return lists;
}

void Analysis::BuildWordFrequency()
{
    DocText = joinLinesCrLfReusing(readWholeFile(WorkingFilePath()));
    WordLists lists = buildWordLists(DocText);
    WordsAtoZ = std::move(lists.atoZ);
    WordsByFrequency = std::move(lists.byFrequency);
}

} // namespace vorlane
