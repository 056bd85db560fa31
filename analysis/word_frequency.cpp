#include "word_frequency.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "collation.h"
#include "file_io.h"
#include "line_splitting.h"

namespace vorlane {

namespace {

// Counts words by their lower-cased form. Each distinct word is kept once, lower-cased, in an
// arena of records (count, length, bytes), so that looking a word up touches one table slot
// and one record. The table is open-addressed, a power of two long; a slot packs the high 32
// bits of the word's hash with the record's place in the arena, and the slot's position comes
// from the same bits, so growing needs no second look at the words.
class WordCounter {
public:
    explicit WordCounter(std::size_t textSize)
    {
        // Prose has roughly one distinct word per hundred bytes; start near that.
        std::size_t capacity = 1024;
        while (capacity < textSize / 64 && capacity < (std::size_t{1} << 30))
            capacity *= 2;
        resize(capacity);
    }

    void add(std::string_view written)
    {
        const auto tag = static_cast<std::uint32_t>(lowerAndHash(written) >> 32);
        const std::string_view word = m_lower;
        for (std::size_t slot = tag >> m_shift;; slot = (slot + 1) & m_mask) {
            const std::uint64_t entry = m_slots[slot];
            if (entry == 0) {
                insert(slot, tag, word);
                return;
            }
            if (static_cast<std::uint32_t>(entry >> 32) == tag) {
                char* record = m_arena.data() + recordOffset(entry);
                if (lengthOf(record) == word.size()
                    && std::memcmp(record + HeaderSize, word.data(), word.size()) == 0) {
                    std::uint64_t count = 0;
                    std::memcpy(&count, record, sizeof count);
                    ++count;
                    std::memcpy(record, &count, sizeof count);
                    return;
                }
            }
        }
    }

    // Calls onWord(std::string_view word, std::uint64_t count) for every distinct word.
    template <typename OnWord>
    void forEachWord(OnWord&& onWord) const
    {
        for (std::size_t offset = 0; offset < m_arena.size();) {
            const char* record = m_arena.data() + offset;
            std::uint64_t count = 0;
            std::memcpy(&count, record, sizeof count);
            const std::size_t length = lengthOf(record);
            onWord(std::string_view(record + HeaderSize, length), count);
            offset += recordSize(length);
        }
    }

private:
    // A record: the count (8 bytes), the length (8 bytes), the bytes, zero padding to 8.
    static constexpr std::size_t HeaderSize = 16;
    static constexpr std::size_t Alignment = 8;

    static std::size_t recordSize(std::size_t length)
    {
        return (HeaderSize + length + Alignment - 1) / Alignment * Alignment;
    }
    static std::size_t lengthOf(const char* record)
    {
        std::uint64_t length = 0;
        std::memcpy(&length, record + 8, sizeof length);
        return static_cast<std::size_t>(length);
    }
    static std::size_t recordOffset(std::uint64_t entry)
    {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(entry) - 1) * Alignment;
    }

    // Puts `written` lower-cased into m_lower and hashes it, eight bytes at a time: 'A'..'Z'
    // gain the 0x20 bit through a mask computed for all eight bytes at once. A finalising mix
    // makes the high bits, which place a word in the table, depend on every byte.
    std::uint64_t lowerAndHash(std::string_view written)
    {
        constexpr std::uint64_t Ones = 0x0101010101010101ULL;
        constexpr std::uint64_t High = 0x8080808080808080ULL;
        const std::size_t length = written.size();
        m_lower.resize(length);
        std::uint64_t h = length * 0x9E3779B97F4A7C15ULL;
        for (std::size_t i = 0; i < length; i += 8) {
            std::uint64_t chunk = 0;
            const std::size_t n = length - i < 8 ? length - i : 8;
            std::memcpy(&chunk, written.data() + i, n);
            const std::uint64_t seven = chunk & ~High;
            const std::uint64_t atLeastA = seven + (0x80 - 'A') * Ones;
            const std::uint64_t aboveZ = seven + (0x80 - 'Z' - 1) * Ones;
            chunk |= ((atLeastA ^ aboveZ) & ~chunk & High) >> 2;
            std::memcpy(m_lower.data() + i, &chunk, n);
            h = (h ^ chunk) * 0xff51afd7ed558ccdULL;
            h ^= h >> 32;
        }
        h ^= h >> 33;
        h *= 0xc4ceb9fe1a85ec53ULL;
        h ^= h >> 33;
        return h;
    }

    void insert(std::size_t slot, std::uint32_t tag, std::string_view word)
    {
        const std::size_t offset = m_arena.size();
        // Places are stored in eighths, plus one, in 32 bits; 0 marks an empty slot.
        if (offset / Alignment >= 0xFFFFFFFEu)
            throw std::length_error("too many distinct words");
        const std::size_t needed = offset + recordSize(word.size());
        if (needed > m_arena.capacity()) {
            // Grown by hand so that each new buffer can be advised before it is touched.
            std::string grown;
            reserveLarge(grown, std::max(needed, 2 * m_arena.capacity()));
            grown = m_arena;
            m_arena.swap(grown);
        }
        m_arena.resize(needed);
        char* record = m_arena.data() + offset;
        const std::uint64_t count = 1;
        const std::uint64_t length = word.size();
        std::memcpy(record, &count, sizeof count);
        std::memcpy(record + 8, &length, sizeof length);
        std::memcpy(record + HeaderSize, word.data(), word.size());
        m_slots[slot] = (std::uint64_t{tag} << 32) | (offset / Alignment + 1);
        if (++m_wordCount * 4 > m_slots.size() * 3)
            resize(m_slots.size() * 2);
    }

    void resize(std::size_t capacity)
    {
        std::vector<std::uint64_t> old = std::move(m_slots);
        m_slots = std::vector<std::uint64_t>();
        m_slots.reserve(capacity);
        adviseHugePages(m_slots.data(), capacity * sizeof(std::uint64_t));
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

    std::string m_arena;
    std::vector<std::uint64_t> m_slots;
    std::size_t m_wordCount = 0;
    std::size_t m_mask = 0;
    unsigned m_shift = 32;
    std::string m_lower; // the word being added, lower-cased; reused
};

// The first eight bytes, big-endian, zero-padded: comparing these numbers gives the byte
// order of the words unless the eight bytes are equal (word bytes are never zero).
std::uint64_t sortPrefix(std::string_view word)
{
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < 8; ++i)
        prefix = (prefix << 8) | (i < word.size() ? static_cast<unsigned char>(word[i]) : 0u);
    return prefix;
}

// Orders the entries by count, highest first, equal counts in descending collation order.
// When the A to Z order is also ascending under the collation (as it is for words of small
// letters, digits and the other word characters), reading it backwards and sorting stably by
// count gives that order without comparing words again.
std::vector<std::size_t> orderByCount(const std::vector<WordCount>& atoZ)
{
    std::vector<std::size_t> order(atoZ.size());
    bool collationAgrees = true;
    for (std::size_t i = 1; i < atoZ.size() && collationAgrees; ++i)
        collationAgrees = collateCompare(atoZ[i - 1].word, atoZ[i].word) < 0;
    if (collationAgrees) {
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = order.size() - 1 - i;
        std::stable_sort(
            order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return atoZ[a].count > atoZ[b].count; });
        return order;
    }
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (atoZ[a].count != atoZ[b].count)
            return atoZ[a].count > atoZ[b].count;
        return collateCompare(atoZ[a].word, atoZ[b].word) > 0;
    });
    return order;
}

void appendLine(std::string& list, const WordCount& entry)
{
    list.append(entry.word);
    list.append(" - ", 3);
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, entry.count);
    list.append(digits, result.ptr);
}

} // namespace

std::uint64_t WordCountList::countOf(std::string_view word) const
{
    const auto entry = std::lower_bound(
        atoZ.begin(), atoZ.end(), word, [](const WordCount& e, std::string_view w) { return e.word < w; });
    return entry != atoZ.end() && entry->word == word ? entry->count : 0;
}

WordCountList countRepeatedWords(std::string_view text, const StopFlag* stop)
{
    WordCounter counter(text.size());
    // In slices that end just after a space, where no counted word is cut: a word needs the
    // space before it, which opens the next slice, and its terminator after it, which the
    // space at the end of the slice is.
    for (std::size_t from = 0; from < text.size();) {
        throwIfStopped(stop);
        std::size_t to = text.size();
        if (text.size() - from > StopCheckBytes) {
            const std::size_t space = text.find(' ', from + StopCheckBytes);
            to = space == std::string_view::npos ? text.size() : space + 1;
        }
        forEachCountedWord(text.substr(from, to - from), [&](std::string_view word) { counter.add(word); });
        from = to == text.size() ? to : to - 1;
    }

    struct SortItem {
        std::uint64_t prefix;
        std::string_view word;
        std::uint64_t count;
    };
    std::vector<SortItem> repeated;
    counter.forEachWord([&](std::string_view word, std::uint64_t count) {
        if (count >= 2)
            repeated.push_back({sortPrefix(word), word, count});
    });
    std::sort(repeated.begin(), repeated.end(), [](const SortItem& a, const SortItem& b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        return a.word < b.word;
    });

    WordCountList list;
    list.atoZ.reserve(repeated.size());
    for (const SortItem& item : repeated)
        list.atoZ.push_back({std::string(item.word), item.count});
    list.byFrequency = orderByCount(list.atoZ);
    return list;
}

std::string wordListLine(const WordCount& entry)
{
    std::string line;
    appendLine(line, entry);
    return line;
}

WordLists wordListTexts(const WordCountList& list)
{
    WordLists texts;
    list.forEach(false, [&](const WordCount& entry) {
        appendLine(texts.atoZ, entry);
        texts.atoZ.append("\r\n", 2);
    });
    texts.byFrequency.reserve(texts.atoZ.size());
    list.forEach(true, [&](const WordCount& entry) {
        appendLine(texts.byFrequency, entry);
        texts.byFrequency.append("\r\n", 2);
    });
    return texts;
}

WordLists buildWordLists(std::string_view text)
{
    return wordListTexts(countRepeatedWords(text));
}

} // namespace vorlane
