#pragma once
// Builds the repetition lists from a text's sentences, given one at a time in text order.
// Memory grows with the distinct words and phrases kept and with the echoes, not with the text.

#include <cstdint>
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
    // `language`: the code of the language whose function words the lists leave out.
    explicit RepetitionCounter(std::string_view language = "en");

    // The next sentence's words, in order, their offsets counted from `base`. A sentence
    // without words changes nothing.
    void addSentence(std::span<const StandardWord> words, std::uint64_t base = 0);
    // Every sentence of `text`, whose offsets are counted from `base`.
    void addText(const StandardText& text, std::uint64_t base = 0);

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
    std::string m_language;
};

// The lists of a whole text, without the function words of `language`.
RepetitionLists repetitionLists(const StandardText& text, std::string_view language = "en");

} // namespace vorlane
