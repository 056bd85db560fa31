#pragma once
// An open-addressing table from 64-bit keys to entry numbers, with the entries kept in one
// vector: the phrase counts of a long text hold millions of small entries, which a node-based
// map would spend several times the memory on.

#include <cstdint>
#include <vector>

namespace vorlane::repetition_detail {

inline constexpr std::uint32_t NoWord = UINT32_MAX;

// A run of words counted as one: its key (the run without its last word as an entry number
// of the shorter table, then the last word), its count, and the words that followed it at
// its first occurrence (NoWord past the end of the sentence).
struct Gram {
    std::uint64_t key = 0;
    std::uint64_t count = 0;
    std::uint32_t followers[2] = {NoWord, NoWord};
};

inline std::uint64_t gramKey(std::uint32_t prefix, std::uint32_t last)
{
    return (std::uint64_t{prefix} << 32) | last;
}

class GramTable {
public:
    // The entry of `key`, added with a zero count and `followers` when it is new.
    std::uint32_t findOrAdd(std::uint64_t key, std::uint32_t follower0, std::uint32_t follower1)
    {
        if ((entries.size() + 1) * 2 > m_slots.size())
            grow();
        std::size_t slot = slotOf(key);
        while (m_slots[slot] != 0) {
            const std::uint32_t index = m_slots[slot] - 1;
            if (entries[index].key == key)
                return index;
            slot = (slot + 1) & m_mask;
        }
        const auto index = static_cast<std::uint32_t>(entries.size());
        entries.push_back({key, 0, {follower0, follower1}});
        m_slots[slot] = index + 1;
        return index;
    }

    // The entry of `key`, or NoWord.
    std::uint32_t find(std::uint64_t key) const
    {
        if (m_slots.empty())
            return NoWord;
        for (std::size_t slot = slotOf(key); m_slots[slot] != 0; slot = (slot + 1) & m_mask) {
            if (entries[m_slots[slot] - 1].key == key)
                return m_slots[slot] - 1;
        }
        return NoWord;
    }

    std::vector<Gram> entries;

private:
    std::size_t slotOf(std::uint64_t key) const
    {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> m_shift) & m_mask;
    }

    void grow()
    {
        const std::size_t size = m_slots.empty() ? 1024 : m_slots.size() * 2;
        m_slots.assign(size, 0);
        m_mask = size - 1;
        m_shift = 64;
        for (std::size_t s = size; s > 1; s >>= 1)
            --m_shift;
        for (std::uint32_t index = 0; index < entries.size(); ++index) {
            std::size_t slot = slotOf(entries[index].key);
            while (m_slots[slot] != 0)
                slot = (slot + 1) & m_mask;
            m_slots[slot] = index + 1;
        }
    }

    std::vector<std::uint32_t> m_slots; // entry number + 1; 0 is empty
    std::size_t m_mask = 0;
    unsigned m_shift = 64;
};

} // namespace vorlane::repetition_detail
