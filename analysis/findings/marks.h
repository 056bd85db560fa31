#pragma once
// Where a writer may change the text, and what to: marks in place on the standard text model.
//
// Each mark has its byte range in the working text, a kind, a reason in plain words and, where
// the text has a plainer choice, a suggestion. The kinds (mark_kinds.h):
// - band: a sentence of at least MinBandedWords words that reads at grade 9 or above by its own
//   Flesch-Kincaid grade (the sentence view's bands: light from 9, stronger from 12, strongest
//   from 16), or above the upper end of the target grade when one is set; the whole sentence.
// - long_word: a word of 3 or more syllables; its suggestion from the plainer words
//   (plainer_words.h) when they hold it.
// - passive, adverb, qualifier, wordy: English only (english_style.h says how each is found).
// - repeated: each occurrence of a phrase of the repetition lists, from its first word to its
//   last, and each occurrence of a word of the lists outside those phrases. Where listed
//   phrases overlap in a sentence, the one that starts first is marked (the longest of those
//   that start at one word).
// - echo: the second word of each echo of the repetition lists.
// A word mark spans the word alone. Other languages than English get the bands, long words
// and repetition only.
//
// Marks are in document order: by start, then the longer first, then in the order of the kinds.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/findings/mark_kinds.h"
#include "analysis/repetition/repetition_lists.h"
#include "analysis/standard/sentence_band.h"
#include "analysis/standard/standard_text.h"
#include "analysis/stop_flag.h"

namespace vorlane {

// How hard a sentence reads by its own grade, as the sentence view colours it.
enum class SentenceBand : std::uint8_t { Easy, Light, Stronger, Strongest };

// Sentences of fewer than MinBandedWords words get no band (headings, fragments of dialogue):
// the limit of the sentence view's bands (sentence_band.h).

// The band of a sentence of `words` words by its unrounded grade: under 9 (or no grade) Easy,
// from 9 Light, from 12 Stronger, from 16 Strongest; Easy under MinBandedWords words.
SentenceBand sentenceBandOf(std::optional<double> grade, int words);

// "Target grade: from A to B" (A at most B).
struct GradeTarget {
    double low = 0;
    double high = 0;

    bool operator==(const GradeTarget&) const = default;
};

struct MarkOptions {
    // The text's language as a tag: "en" (or "en-GB", "en_US"...) is English; any other gets
    // the kinds that are not English only.
    std::string language = "en";
    std::optional<GradeTarget> target;
};

bool isEnglishLanguage(std::string_view language);

struct Mark {
    MarkKind kind = MarkKind::Band;
    std::uint64_t start = 0;  // byte offset in the working text
    std::uint64_t length = 0; // bytes
    std::string reason;       // plain words, UTF-8
    std::string suggestion;   // the plainer choice, UTF-8; empty when there is none
    // Band marks: the sentence's band (Easy for a sentence marked only for the target) and
    // whether it is above the target.
    SentenceBand band = SentenceBand::Easy;
    bool aboveTarget = false;

    bool operator==(const Mark&) const = default;
};

// The marks of each kind, and what the summary says besides.
struct MarkCounts {
    std::array<std::uint64_t, MarkKindCount> byKind{};
    std::uint64_t sentences = 0;            // every sentence of the model
    std::uint64_t sentencesAboveTarget = 0; // 0 without a target

    std::uint64_t of(MarkKind kind) const { return byKind[static_cast<std::size_t>(kind)]; }
    void add(const Mark& mark);
    bool operator==(const MarkCounts&) const = default;
};

struct MarkedText {
    std::vector<Mark> marks; // in document order
    MarkCounts counts;
};

// The marks of `text` on its standard model `model` (made on that text) and its repetition
// lists `lists` (made on that model). Lists that stop short of the text's end
// (RepetitionLists::stoppedAt, past their memory budget) give repeated and echo marks only in
// the text they count, each an occurrence they count. With a stop flag, looks at it every
// StopCheckBytes of the text each rule walks and throws AnalysisStopped once it is set.
MarkedText markedText(std::string_view text, const StandardText& model, const RepetitionLists& lists,
    const MarkOptions& options, const StopFlag* stop = nullptr);
// The same with the repetition lists made here.
MarkedText markedText(
    std::string_view text, const StandardText& model, const MarkOptions& options, const StopFlag* stop = nullptr);

// How the marks of a text of any size are made piece by piece.
struct MarkStreamSettings {
    unsigned threads = 1;                         // pieces marked side by side (at least 1)
    std::size_t pieceSize = std::size_t(1) << 17; // about this many bytes a piece
    // Looked at every StopCheckBytes of the text segmented or walked by a rule, in every
    // piece: AnalysisStopped.
    const StopFlag* stop = nullptr;
    // How the pieces are read: as the model the lists were made on.
    TextLanguage language;
};

// Hands every mark of `text` to `visit` in document order, as markedText() makes them on the
// standard model of `text` (standardText(text, rule, 1, nullptr, settings.language); for
// ParagraphRule::Automatic, every piece by the rule the whole text's shape tells), keeping
// no more than a few pieces of the model and their marks at a time; returns the counts. (The
// rules look across a piece's ends at the words within 4 KB of them: an echo whose words lie
// further apart across a piece's start says "within 30 words" without counting them.) A
// paragraph that runs on past twice the piece size is cut in pieces at sentence starts (its
// sentences found first), so that no piece holds much more than twice the piece size or the
// one sentence that runs past it (up to MaxStandardPiece, where the model's pieces cut a
// sentence too). `lists` are the repetition lists of the text (textRepetition()). `visit` is
// called on the calling thread.
MarkCounts forEachMark(std::string_view text, ParagraphRule rule, const RepetitionLists& lists,
    const MarkOptions& options, const std::function<void(const Mark&)>& visit, const MarkStreamSettings& settings = {});

// The marks of one piece of the text (bytes [from, to), starting at a line start), in
// document order.
struct MarkedPiece {
    std::uint64_t from = 0;
    std::uint64_t to = 0;
    std::span<const Mark> marks;
};

// The same marks as forEachMark() for output that is made from them: each piece's marks are
// handed to `render` on the worker thread that made them (several pieces at once: `render`
// must be safe to call so), and what it returns to `deliver` on the calling thread, piece by
// piece in document order. Returns the counts.
MarkCounts renderMarks(std::string_view text, ParagraphRule rule, const RepetitionLists& lists,
    const MarkOptions& options, const std::function<std::string(const MarkedPiece&)>& render,
    const std::function<void(std::string&)>& deliver, const MarkStreamSettings& settings = {});

} // namespace vorlane
