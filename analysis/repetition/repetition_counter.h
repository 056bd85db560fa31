#pragma once
// Builds the repetition lists from a text's sentences, given one at a time in text order.
// Memory grows with the distinct words and phrases kept and with the echoes, not with the text,
// and stays within a budget: the counter reckons what its tables, the echoes and the lists that
// finish() makes take, and before each sentence what counting it could add at most (a table
// that grows is held twice while it moves). A sentence that could take it past the budget is
// not counted, nor is any after it: the lists are those of the text before that sentence.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/repetition/gram_table.h"
#include "analysis/repetition/repetition_lists.h"
#include "analysis/standard/standard_text.h"

namespace vorlane {

class RepetitionCounter {
public:
    // `memoryBudget`: bytes the counter and its lists may take; `language`: the code of the
    // language whose function words the lists leave out.
    explicit RepetitionCounter(std::uint64_t memoryBudget = UINT64_MAX, std::string_view language = "en");

    // The next sentence's words, in order, their offsets counted from `base`. A sentence
    // without words changes nothing; once the budget is reached, no sentence does.
    void addSentence(std::span<const StandardWord> words, std::uint64_t base = 0);
    // Every sentence of `text`, whose offsets are counted from `base`; with a stop flag, looks
    // at it at least every StopCheckBytes of text and throws AnalysisStopped once it is set.
    void addText(const StandardText& text, std::uint64_t base = 0, const StopFlag* stop = nullptr);

    // The budget was reached: sentences are no longer counted.
    bool full() const { return m_stoppedAt.has_value(); }
    // What the counter and the lists finish() makes take now, as it reckons them, in bytes.
    std::uint64_t memoryUse() const;

    // The lists of all sentences added. The counter is spent afterwards.
    RepetitionLists finish();

private:
    struct WordEntry {
        std::string text;
        std::uint64_t count = 0;
        std::uint64_t openerCount = 0;
        std::uint64_t lastIndex = 0; // the word's last position in the word sequence, plus 1
        std::uint64_t lastOffset = 0;
        bool stop = false;
    };

    // A slot of the word table: the word's id + 1 (0 is empty) and the low half of its hash.
    struct WordSlot {
        std::uint32_t id = 0;
        std::uint32_t fingerprint = 0;
    };

    // The most that counting a sentence of `words` words and `bytes` bytes could add to memoryUse(),
    // with the moves of the tables it makes grow.
    std::uint64_t growthBound(std::size_t words, std::uint64_t bytes) const;
    std::uint32_t wordId(std::string_view text);
    void addEcho(const Echo& echo);
    void countGrams();
    std::uint32_t countGram(int table, std::uint64_t key, std::size_t followerAt);
    std::vector<RepeatedText> listedPhrases() const;
    // The words of a run, first to last.
    struct GramWords {
        std::uint32_t ids[MaxPhraseWords] = {};
        std::size_t size = 0;
        const std::uint32_t* begin() const { return ids; }
        const std::uint32_t* end() const { return ids + size; }
    };
    GramWords gramWords(int table, std::uint32_t index) const;

    void growWordTable();

    // Open addressing from a word's text to its id, at most half full: a look-up for each word
    // of the text, most of them of words already met.
    std::vector<WordSlot> m_wordSlots;
    std::vector<WordEntry> m_words;
    // Runs of 2, 3 and 4 words. A longer run is counted only once the run it extends has
    // occurred twice: its first occurrence is then added from the followers kept with the
    // shorter run. So every run that occurs twice gets its whole count, and runs that cannot
    // repeat take no room.
    repetition_detail::GramTable m_grams[3];
    std::vector<std::uint32_t> m_sentence; // word ids of the sentence being counted
    std::uint64_t m_wordIndex = 0;         // words seen so far
    std::vector<Echo> m_echoes;

    std::uint64_t m_budget;
    std::uint64_t m_wordTextBytes = 0; // the words' own heap bytes
    std::uint64_t m_listed = 0;        // entries that reached a count of 2: the lists will hold them
    std::optional<std::uint64_t> m_stoppedAt;
    std::string m_language;
};

// The lists of a whole text, within `memoryBudget` bytes as RepetitionCounter keeps it, without
// the function words of `language`; `stop` as for addText().
RepetitionLists repetitionLists(const StandardText& text, std::uint64_t memoryBudget = UINT64_MAX,
    const StopFlag* stop = nullptr, std::string_view language = "en");

} // namespace vorlane
