#pragma once
// The counts a document is placed by on the Fry and Raygor graphs, per 100 words, taken as Fry's
// directions take them, on the standard text model's words and sentences (words, syllables and
// letters as standard_text.h counts them):
//
// - A document of SampledFrom (300) words or more is read in three samples of SampleWords (100)
//   words: at the beginning, in the middle and at the end. Each sample begins at the start of a
//   sentence:
//   - the beginning sample at the first word;
//   - the middle one at the first sentence that starts at or after word (N - 100) / 2 (N the
//     document's words, counted from 0, the division rounding down), but no later than word
//     N - 200, so that the end sample fits after it;
//   - the end one at the last sentence that starts at or before word N - 100, but no earlier than
//     100 words after the middle sample's start.
//   When no sentence starts in that stretch (a sentence of hundreds of words), the sample begins
//   at the stretch's first word, (N - 100) / 2 or N - 100, in the middle of a sentence.
// - A sample's sentences: every sentence wholly inside it counts 1; a sentence that the sample
//   cuts (its last one, and its first when it begins in the middle of a sentence) counts the part
//   of its words inside the sample, to the nearest tenth (half up): the last 9 words of a
//   sentence of 20 count 0.5, the first 3 of 40 count 0.1, 1 of 40 counts 0.
// - The point is the average of the three samples: syllables, sentences and words of 6 or more
//   letters per 100 words.
// - A document of fewer than 300 words is counted whole: its syllables, sentences (all whole)
//   and long words, times 100 over its words.
//
// The Raygor graph is read on the same three samples: its directions take three 100-word
// passages at the beginning, middle and end too, and count their sentences to the nearest tenth
// and their words of 6 or more letters. They also leave numerals out of the 100 words; here a
// numeral is a word as the standard model has it, as on the Fry graph, so that both graphs read
// the same passages.
//
// The standard model takes every text's samples as it counts its figures
// (StandardFigures::graphSamples): this header needs nothing of the model, so that the model
// can hold the samples and a drawing that reads them needs no segmentation.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "readability_graph.h"

namespace vorlane {

inline constexpr std::int64_t SampleWords = 100;
inline constexpr std::int64_t SampledFrom = 300;

// A word of at least this many letters counts as long on the Raygor graph.
inline constexpr std::int32_t RaygorLongWordLetters = 6;

struct GraphSample {
    std::int64_t firstWord = 0; // index of its first word among the document's words
    std::int64_t words = 0;     // SampleWords, or the whole document's words
    std::int64_t syllables = 0;
    std::int64_t longWords = 0;      // words of 6 or more letters
    std::int64_t sentenceTenths = 0; // its sentences in tenths: 64 is 6.4 sentences

    bool operator==(const GraphSample&) const = default;
};

struct GraphSamples {
    bool sampled = false;             // three samples; else one, the whole document
    std::vector<GraphSample> samples; // beginning, middle and end; or the whole document
    // Per 100 words, averaged over the samples; unclamped.
    double syllablesPer100 = 0;
    double sentencesPer100 = 0;
    double longWordsPer100 = 0;

    bool operator==(const GraphSamples&) const = default;
};

// The point of `samples` on the graph of `kind`: (syllables, sentences) or (long words,
// sentences) per 100 words.
GraphPoint graphPoint(GraphKind kind, const GraphSamples& samples);
// The point of one sample alone, per 100 of its words.
GraphPoint samplePoint(GraphKind kind, const GraphSample& sample);

// Takes the samples from the words of a document given one at a time in order, each sentence's
// end marked after its last word; `totalWords` is the number of words that will be given.
class GraphSampler {
public:
    explicit GraphSampler(std::int64_t totalWords);

    void word(std::int32_t syllables, std::int32_t letters);
    void sentenceEnd();
    // Passes over `words` words that begin at a sentence start and end at a sentence end, and
    // that no sample reads (piecesHoldingSamples() says which those are).
    void skip(std::int64_t words);
    // Once every word and sentence end has been given. Empty samples for a document without words.
    GraphSamples samples() const;

private:
    struct Taking {
        GraphSample sample;
        std::int64_t wordsOfSentence = 0; // words of the sentence going on that fall in the sample
        bool started = false;
        bool done = false; // full, and its last sentence counted
        void begin(std::int64_t firstWord);
        void add(std::int32_t syllables, std::int32_t letters, std::int64_t sampleWords);
        void endSentence(std::int64_t sentenceWords, std::int64_t sampleWords);
    };
    std::int64_t m_totalWords;
    bool m_sampled;
    std::int64_t m_words = 0;         // words given so far
    std::int64_t m_sentenceStart = 0; // index of the first word of the sentence going on
    // The whole document, or the beginning; the middle as it begins at a sentence and as it
    // begins at its stretch's first word; the end likewise (the candidate restarts at every later
    // sentence start in its stretch).
    Taking m_first;
    Taking m_middle;
    Taking m_middleFallback;
    Taking m_end;
    Taking m_endFallback;
    std::int64_t m_middleFrom;
    std::int64_t m_middleTo;
    std::int64_t m_endTo;
    bool middleDecided() const;
    const Taking& middle() const;
    const Taking& end() const;
};

// For a text cut into pieces that each begin at a sentence start and end at a sentence end,
// `pieceWords` words each in text order: which pieces hold words that the samples read. A
// sampler given every word of those pieces, and skip() over each of the others, takes the
// samples it takes from every word. For a text of SampledFrom words or more these are the
// pieces that hold one of:
// - the beginning sample: words 0 to 99 (the sentence that word 99 ends in ends in its piece);
// - the middle one: from word (N - 100) / 2 up to 100 words past the start of the next piece,
//   which begins a sentence and so bounds where the middle sample may start;
// - the end one: from the start of the piece that holds word N - 100 (the last sentence start
//   up to there is in that piece, or the sample starts at that word) to the end.
// A shorter text reads every piece.
std::vector<bool> piecesHoldingSamples(std::span<const std::int64_t> pieceWords);

// The grade of the samples on the graph of `kind`: a measure's value, or none without samples.
std::optional<GraphReading> graphReadingOf(GraphKind kind, const std::optional<GraphSamples>& samples);

} // namespace vorlane
