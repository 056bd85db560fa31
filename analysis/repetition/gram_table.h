#pragma once
// An open-addressing table from 64-bit keys to entry numbers, with the entries kept in one
// vector: the phrase counts of a long text hold millions of small entries, which a node-based
// map would spend several times the memory on.

#include <cstddef>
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
        const std::uint64_t hash = hashOf(key);
        const auto print = fingerprint(hash);
        std::size_t slot = slotOf(hash);
        while (m_slots[slot].entry != 0) {
            const std::uint32_t index = m_slots[slot].entry - 1;
            if (m_slots[slot].fingerprint == print && entries[index].key == key)
                return index;
            slot = (slot + 1) & m_mask;
        }
        const auto index = static_cast<std::uint32_t>(entries.size());
        entries.push_back({key, 0, {follower0, follower1}});
        m_slots[slot] = {index + 1, print};
        return index;
    }

    // The entry of `key`, or NoWord.
    std::uint32_t find(std::uint64_t key) const
    {
        if (m_slots.empty())
            return NoWord;
        const std::uint64_t hash = hashOf(key);
        const auto print = fingerprint(hash);
        for (std::size_t slot = slotOf(hash); m_slots[slot].entry != 0; slot = (slot + 1) & m_mask) {
            const std::uint32_t index = m_slots[slot].entry - 1;
            if (m_slots[slot].fingerprint == print && entries[index].key == key)
                return index;
        }
        return NoWord;
    }

    std::vector<Gram> entries;

    // Bytes of memory the entries and the slots fill (room reserved beyond the entries is never
    // written, and the system gives it no memory).
    std::uint64_t memoryBytes() const { return entries.size() * sizeof(Gram) + m_slots.size() * sizeof(Slot); }
    // The most that adding `added` entries could add to memoryBytes() while it happens: the new
    // entries, and the entries and slots copied to new room while the old is still held.
    std::uint64_t growthBound(std::size_t added) const
    {
        std::uint64_t growth = added * sizeof(Gram);
        if (entries.size() + added > entries.capacity())
            growth += entries.size() * sizeof(Gram);
        std::size_t slotCount = m_slots.size();
        while ((entries.size() + added) * 2 > slotCount)
            slotCount = slotCount == 0 ? 1024 : slotCount * 2;
        if (slotCount > m_slots.size())
            growth += slotCount * sizeof(Slot);
        return growth;
    }

private:
    // A slot holds the entry number + 1 (0 is empty) and the low half of the key's hash, so
    // that a probe past other keys seldom has to read their entries.
    struct Slot {
        std::uint32_t entry = 0;
        std::uint32_t fingerprint = 0;
    };

    static std::uint64_t hashOf(std::uint64_t key) { return key * 0x9E3779B97F4A7C15ull; }
    static std::uint32_t fingerprint(std::uint64_t hash) { return static_cast<std::uint32_t>(hash); }
    std::size_t slotOf(std::uint64_t hash) const { return static_cast<std::size_t>(hash >> m_shift) & m_mask; }

    void grow()
    {
        const std::size_t size = m_slots.empty() ? 1024 : m_slots.size() * 2;
        m_slots.assign(size, Slot{});
        m_mask = size - 1;
        m_shift = 64;
        for (std::size_t s = size; s > 1; s >>= 1)
            --m_shift;
        for (std::uint32_t index = 0; index < entries.size(); ++index) {
            const std::uint64_t hash = hashOf(entries[index].key);
            std::size_t slot = slotOf(hash);
            while (m_slots[slot].entry != 0)
                slot = (slot + 1) & m_mask;
            m_slots[slot] = {index + 1, fingerprint(hash)};
        }
    }

    std::vector<Slot> m_slots;
    std::size_t m_mask = 0;
    unsigned m_shift = 64;
};

} // namespace vorlane::repetition_detail
