#pragma once
// The marks of one stretch of a text: its sentences' bands, its long words, its repeated words
// and phrases and its echoes (by the repetition lists of the whole text), and for English the
// style marks. markedText() gives it the whole model, forEachMark() one piece at a time.

#include <cstdint>
#include <string_view>
#include <vector>

#include "analysis/findings/marks.h"
#include "analysis/findings/word_window.h"
#include "analysis/repetition/repetition_lists.h"

namespace vorlane {

// Finds the listed words and phrases of repetition lists by their text, in memory of a few
// bytes per entry (a long text lists millions of phrases). The lists must outlive it.
class RepetitionIndex {
public:
    explicit RepetitionIndex(const RepetitionLists& lists);

    const RepetitionLists& lists() const { return m_lists; }
    // The entry of the word or phrase `text`, or null.
    const RepeatedText* word(std::string_view text) const { return find(m_words, m_lists.words, text); }
    const RepeatedText* phrase(std::string_view text) const { return find(m_phrases, m_lists.phrases, text); }

private:
    // Entry numbers + 1 (0: an empty slot) by hash, at most half full.
    using Slots = std::vector<std::uint32_t>;
    static Slots build(const std::vector<RepeatedText>& entries);
    static const RepeatedText* find(
        const Slots& slots, const std::vector<RepeatedText>& entries, std::string_view text);

    const RepetitionLists& m_lists;
    Slots m_words;
    Slots m_phrases;
};

// A stretch of the text to mark: its own model (offsets in the whole text) and the window of
// its words, with context words around them; the byte range it owns.
struct MarkPiece {
    const StandardText* model = nullptr; // the words and sentences marks start in
    const WordWindow* window = nullptr;  // its words from ownBegin on, in the model's order
    std::uint64_t from = 0;              // bytes [from, to) of the text
    std::uint64_t to = 0;
    const StopFlag* stop = nullptr; // looked at every StopCheckBytes of the text each rule walks
};

// The marks that start in the piece, in document order. Repetition lists that stop short
// (RepetitionLists::stoppedAt) give repeated and echo marks in the text they count alone: the
// repeated marks stop at the sentence where they stop, and the lists hold no echo past it.
std::vector<Mark> pieceMarks(const MarkPiece& piece, const RepetitionIndex& repetition, const MarkOptions& options);

// The order of the marks: by start, the longer first, then by kind.
bool markPrecedes(const Mark& a, const Mark& b);

} // namespace vorlane
