#include "repetition_counter.h"

#include <algorithm>
#include <limits>

#include "analysis/repetition/stop_words.h"

namespace vorlane {

using repetition_detail::Gram;
using repetition_detail::gramKey;
using repetition_detail::NoWord;

namespace {

// What an entry of the lists takes once finish() makes it: its text and count, the phrase's
// length and place in the sorting, the moved copy, with the allocator's own share.
constexpr std::uint64_t ListedEntryBytes = 128;
// The allocator's own share of a string's heap block.
constexpr std::uint64_t HeapBlockOverhead = 16;
// A string this long or shorter keeps its text inside itself.
constexpr std::size_t InlineStringBytes = 15;

// Bytes of memory a vector's elements fill (room reserved beyond them is never written, and the
// system gives it no memory).
template <typename Vector>
std::uint64_t filledBytes(const Vector& vector)
{
    return vector.size() * sizeof(typename Vector::value_type);
}

// What `added` more elements can add to filledBytes() while they come: themselves, and, when
// they do not fit, the elements copied to new room while the old is still held.
template <typename Vector>
std::uint64_t vectorGrowth(const Vector& vector, std::size_t added)
{
    const std::uint64_t moved = vector.size() + added > vector.capacity() ? filledBytes(vector) : 0;
    return moved + added * sizeof(typename Vector::value_type);
}

// By count, highest first, then A to Z.
void sortByCount(std::vector<RepeatedText>& list)
{
    // Falling back on the text gives a fixed order to equal counts, which std::sort alone would
    // leave unspecified.
    std::sort(list.begin(), list.end(), [](const RepeatedText& a, const RepeatedText& b) {
        return a.count != b.count ? a.count > b.count : a.text < b.text;
    });
}

} // namespace

RepetitionCounter::RepetitionCounter(std::uint64_t memoryBudget, std::string_view language)
    : m_budget(memoryBudget), m_language(language)
{
}

std::uint64_t RepetitionCounter::memoryUse() const
{
    std::uint64_t bytes = filledBytes(m_wordSlots) + filledBytes(m_words) + m_wordTextBytes + filledBytes(m_echoes)
        + filledBytes(m_sentence);
    for (const auto& table : m_grams)
        bytes += table.memoryBytes();
    // What finish() makes: the listed entries, the echo words' new numbers, a bit for each run.
    bytes += m_listed * ListedEntryBytes + m_words.size() * sizeof(std::uint32_t);
    for (const auto& table : m_grams)
        bytes += table.entries.size() / 8 + sizeof(std::uint64_t);
    return bytes;
}

std::uint64_t RepetitionCounter::growthBound(std::size_t words, std::uint64_t bytes) const
{
    // Every word may be new, with its text and a slot; a sentence of n words has fewer than n
    // runs of each length, and a run met for the second time adds the longer run of its first
    // occurrence too; each word may echo; each word and run may reach a count of 2 and be listed.
    std::uint64_t growth = vectorGrowth(m_words, words) + bytes + words * HeapBlockOverhead
        + vectorGrowth(m_echoes, words) + vectorGrowth(m_sentence, words);
    std::size_t slotCount = m_wordSlots.size();
    while ((m_words.size() + words) * 2 > slotCount)
        slotCount = slotCount == 0 ? 1024 : slotCount * 2;
    if (slotCount > m_wordSlots.size())
        growth += slotCount * sizeof(WordSlot);
    growth += m_grams[0].growthBound(words) + m_grams[1].growthBound(2 * words) + m_grams[2].growthBound(2 * words);
    return growth + 7 * words * ListedEntryBytes;
}

std::uint32_t RepetitionCounter::wordId(std::string_view text)
{
    if ((m_words.size() + 1) * 2 > m_wordSlots.size())
        growWordTable();
    const std::size_t hash = std::hash<std::string_view>{}(text);
    const auto print = static_cast<std::uint32_t>(hash);
    const std::size_t mask = m_wordSlots.size() - 1;
    std::size_t slot = (hash >> 32 ^ hash) & mask;
    for (; m_wordSlots[slot].id != 0; slot = (slot + 1) & mask) {
        const std::uint32_t id = m_wordSlots[slot].id - 1;
        if (m_wordSlots[slot].fingerprint == print && m_words[id].text == text)
            return id;
    }
    const auto id = static_cast<std::uint32_t>(m_words.size());
    m_words.push_back({std::string(text), 0, 0, 0, 0, isStopWord(text, m_language)});
    if (text.size() > InlineStringBytes)
        m_wordTextBytes += text.size() + 1 + HeapBlockOverhead;
    m_wordSlots[slot] = {id + 1, print};
    return id;
}

void RepetitionCounter::growWordTable()
{
    // The size stays a power of two so that size - 1 works as a mask. Ids do not change, and since
    // the stored words are distinct, reinserting needs no text comparison.
    const std::size_t size = m_wordSlots.empty() ? 1024 : m_wordSlots.size() * 2;
    m_wordSlots.assign(size, WordSlot{});
    for (std::uint32_t id = 0; id < m_words.size(); ++id) {
        const std::size_t hash = std::hash<std::string_view>{}(m_words[id].text);
        std::size_t slot = (hash >> 32 ^ hash) & (size - 1);
        while (m_wordSlots[slot].id != 0)
            slot = (slot + 1) & (size - 1);
        m_wordSlots[slot] = {id + 1, static_cast<std::uint32_t>(hash)};
    }
}

void RepetitionCounter::addSentence(std::span<const StandardWord> words, std::uint64_t base)
{
    if (words.empty() || full())
        return;
    const std::uint64_t bytes = words.back().start + words.back().length - words.front().start;
    if (memoryUse() + growthBound(words.size(), bytes) > m_budget) {
        m_stoppedAt = base + words.front().start;
        return;
    }
    m_sentence.clear();
    for (const StandardWord& word : words) {
        const std::uint32_t id = wordId(word.lower);
        const std::uint64_t offset = base + word.start;
        m_sentence.push_back(id);
        WordEntry& entry = m_words[id];
        if (++entry.count == 2 && !entry.stop)
            ++m_listed;
        ++m_wordIndex;
        if (!entry.stop) {
            if (entry.lastIndex != 0 && m_wordIndex - entry.lastIndex <= EchoDistance)
                addEcho({id, entry.lastOffset, offset});
            entry.lastIndex = m_wordIndex;
            entry.lastOffset = offset;
        }
    }
    if (++m_words[m_sentence.front()].openerCount == 2)
        ++m_listed;
    countGrams();
}

void RepetitionCounter::addEcho(const Echo& echo)
{
    // Echoes are found at their second positions and listed by their first, which lies at
    // most EchoDistance words back: the new one moves back past the few found after it.
    m_echoes.push_back(echo);
    auto at = m_echoes.end() - 1;
    while (at != m_echoes.begin() && (at - 1)->first > echo.first) {
        *at = *(at - 1);
        --at;
    }
    *at = echo;
}

std::uint32_t RepetitionCounter::countGram(int table, std::uint64_t key, std::size_t followerAt)
{
    const auto follower = [this](std::size_t at) { return at < m_sentence.size() ? m_sentence[at] : NoWord; };
    const std::uint32_t index = m_grams[table].findOrAdd(key, follower(followerAt), follower(followerAt + 1));
    if (++m_grams[table].entries[index].count == 2)
        ++m_listed;
    return index;
}

void RepetitionCounter::countGrams()
{
    auto& pairs = m_grams[0];
    auto& triples = m_grams[1];
    auto& quadruples = m_grams[2];
    const std::size_t size = m_sentence.size();
    for (std::size_t i = 0; i + 1 < size; ++i) {
        const std::uint32_t pair = countGram(0, gramKey(m_sentence[i], m_sentence[i + 1]), i + 2);
        const Gram pairEntry = pairs.entries[pair];
        if (pairEntry.count < 2)
            continue;
        if (pairEntry.count == 2 && pairEntry.followers[0] != NoWord) {
            // The pair's first occurrence, with its longer run.
            const std::uint32_t first
                = triples.findOrAdd(gramKey(pair, pairEntry.followers[0]), pairEntry.followers[1], NoWord);
            if (++triples.entries[first].count == 2)
                ++m_listed;
        }
        if (i + 2 >= size)
            continue;
        const std::uint32_t triple = countGram(1, gramKey(pair, m_sentence[i + 2]), i + 3);
        const Gram tripleEntry = triples.entries[triple];
        if (tripleEntry.count < 2)
            continue;
        if (tripleEntry.count == 2 && tripleEntry.followers[0] != NoWord) {
            const std::uint32_t first = quadruples.findOrAdd(gramKey(triple, tripleEntry.followers[0]), NoWord, NoWord);
            if (++quadruples.entries[first].count == 2)
                ++m_listed;
        }
        if (i + 3 < size)
            countGram(2, gramKey(triple, m_sentence[i + 3]), size);
    }
}

RepetitionCounter::GramWords RepetitionCounter::gramWords(int table, std::uint32_t index) const
{
    GramWords words;
    words.size = static_cast<std::size_t>(table) + 2;
    // Unpacks from the last word back. For a triple, the first pass yields the third word and the
    // pair's entry number, and the second yields the second word and the first word's id, which is
    // what index holds after the loop.
    for (std::size_t at = words.size - 1; table >= 0; --table, --at) {
        const std::uint64_t key = m_grams[table].entries[index].key;
        words.ids[at] = static_cast<std::uint32_t>(key & 0xFFFFFFFFu);
        index = static_cast<std::uint32_t>(key >> 32);
    }
    words.ids[0] = index;
    return words;
}

std::vector<RepeatedText> RepetitionCounter::listedPhrases() const
{
    const auto allStop = [this](const GramWords& words) {
        return std::all_of(words.begin(), words.end(), [this](std::uint32_t id) { return m_words[id].stop; });
    };
    // A run is covered when a run one word longer that holds it (at its start or its end) has
    // the same count; a longer run holding it with the same count holds such a run too.
    std::vector<std::vector<bool>> covered(3);
    for (int table = 0; table < 3; ++table)
        covered[table].assign(m_grams[table].entries.size(), false);
    for (int table = 1; table < 3; ++table) {
        const auto& entries = m_grams[table].entries;
        for (std::uint32_t index = 0; index < entries.size(); ++index) {
            const std::uint64_t count = entries[index].count;
            if (count < 2)
                continue;
            const GramWords words = gramWords(table, index);
            if (allStop(words))
                continue;
            const auto prefix = static_cast<std::uint32_t>(entries[index].key >> 32);
            if (m_grams[table - 1].entries[prefix].count == count)
                covered[table - 1][prefix] = true;
            // The run without its first word.
            std::uint32_t suffix = m_grams[0].find(gramKey(words.ids[1], words.ids[2]));
            for (int shorter = 1; shorter < table && suffix != NoWord; ++shorter)
                suffix = m_grams[shorter].find(gramKey(suffix, words.ids[static_cast<std::size_t>(shorter) + 2]));
            if (suffix != NoWord && m_grams[table - 1].entries[suffix].count == count)
                covered[table - 1][suffix] = true;
        }
    }
    // Room reserved once: a list that grows by doubling holds half as much again while it moves.
    std::size_t listed = 0;
    for (int table = 0; table < 3; ++table) {
        for (std::uint32_t index = 0; index < m_grams[table].entries.size(); ++index)
            listed += m_grams[table].entries[index].count >= 2 && !covered[table][index] ? 1 : 0;
    }
    std::vector<RepeatedText> phrases;
    std::vector<std::size_t> lengths;
    phrases.reserve(listed);
    lengths.reserve(listed);
    for (int table = 0; table < 3; ++table) {
        const auto& entries = m_grams[table].entries;
        for (std::uint32_t index = 0; index < entries.size(); ++index) {
            if (entries[index].count < 2 || covered[table][index])
                continue;
            const GramWords words = gramWords(table, index);
            if (allStop(words))
                continue;
            std::string text;
            for (const std::uint32_t id : words) {
                if (!text.empty())
                    text += ' ';
                text += m_words[id].text;
            }
            phrases.push_back({std::move(text), entries[index].count});
            lengths.push_back(words.size);
        }
    }
    // By count, then longer first, then A to Z.
    std::vector<std::size_t> order(phrases.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (phrases[a].count != phrases[b].count)
            return phrases[a].count > phrases[b].count;
        if (lengths[a] != lengths[b])
            return lengths[a] > lengths[b];
        return phrases[a].text < phrases[b].text;
    });
    std::vector<RepeatedText> sorted;
    sorted.reserve(order.size());
    for (const std::size_t i : order)
        sorted.push_back(std::move(phrases[i]));
    return sorted;
}

RepetitionLists RepetitionCounter::finish()
{
    RepetitionLists lists;
    for (const WordEntry& word : m_words) {
        if (word.count >= 2 && !word.stop)
            lists.words.push_back({word.text, word.count});
        if (word.openerCount >= 2)
            lists.openers.push_back({word.text, word.openerCount});
    }
    sortByCount(lists.words);
    sortByCount(lists.openers);
    lists.phrases = listedPhrases();

    lists.stoppedAt = m_stoppedAt;
    lists.memoryBudget = m_budget;
    lists.echoes = std::move(m_echoes);
    // Echo words renumbered to the few that echo.
    std::vector<std::uint32_t> renumbered(m_words.size(), NoWord);
    for (Echo& echo : lists.echoes) {
        std::uint32_t& number = renumbered[echo.word];
        if (number == NoWord) {
            number = static_cast<std::uint32_t>(lists.echoWords.size());
            lists.echoWords.push_back(m_words[echo.word].text);
        }
        echo.word = number;
    }
    return lists;
}

void RepetitionCounter::addText(const StandardText& text, std::uint64_t base, const StopFlag* stop)
{
    const std::span<const StandardWord> words(text.words);
    std::uint64_t checkAt = 0;
    for (const StandardSentence& sentence : text.sentences) {
        if (sentence.start >= checkAt) {
            throwIfStopped(stop);
            checkAt = sentence.start + StopCheckBytes;
        }
        if (full())
            return;
        if (sentence.firstWord < words.size())
            addSentence(words.subspan(sentence.firstWord,
                            std::min<std::uint64_t>(sentence.words, words.size() - sentence.firstWord)),
                base);
    }
}

RepetitionLists repetitionLists(
    const StandardText& text, std::uint64_t memoryBudget, const StopFlag* stop, std::string_view language)
{
    RepetitionCounter counter(memoryBudget, language);
    counter.addText(text, 0, stop);
    return counter.finish();
}

} // namespace vorlane
