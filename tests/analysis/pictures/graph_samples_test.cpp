#include "analysis/pictures/graph_samples.h"

#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/standard/standard_text.h"

namespace vorlane {
namespace {

// A document as its sentences' lengths; every word has `syllables` syllables and `letters`
// letters unless `wordAt` says otherwise.
struct Word {
    std::int32_t syllables = 1;
    std::int32_t letters = 3;
};

GraphSamples sampled(const std::vector<int>& sentenceWords, const std::function<Word(std::int64_t)>& wordAt = {})
{
    std::int64_t total = 0;
    for (const int words : sentenceWords)
        total += words;
    GraphSampler sampler(total);
    std::int64_t index = 0;
    for (const int words : sentenceWords) {
        for (int i = 0; i < words; ++i, ++index) {
            const Word word = wordAt ? wordAt(index) : Word{};
            sampler.word(word.syllables, word.letters);
        }
        sampler.sentenceEnd();
    }
    return sampler.samples();
}

std::vector<int> repeated(int sentences, int words)
{
    return std::vector<int>(static_cast<std::size_t>(sentences), words);
}

std::vector<int> joined(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> all;
    for (const std::vector<int>& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::vector<std::int64_t> firstWords(const GraphSamples& samples)
{
    std::vector<std::int64_t> firsts;
    for (const GraphSample& sample : samples.samples)
        firsts.push_back(sample.firstWord);
    return firsts;
}

std::vector<std::int64_t> sentenceTenths(const GraphSamples& samples)
{
    std::vector<std::int64_t> tenths;
    for (const GraphSample& sample : samples.samples)
        tenths.push_back(sample.sentenceTenths);
    return tenths;
}

TEST(GraphSampler, FewerThan300WordsAreCountedWhole)
{
    // 299 words: 23 sentences of 13; every third word has 2 syllables and 6 letters.
    const GraphSamples samples = sampled(repeated(23, 13), [](std::int64_t index) {
        return index % 3 == 0 ? Word{2, 6} : Word{1, 5};
    });
    EXPECT_FALSE(samples.sampled);
    ASSERT_EQ(1u, samples.samples.size());
    EXPECT_EQ((GraphSample{0, 299, 299 + 100, 100, 230}), samples.samples[0]);
    EXPECT_DOUBLE_EQ(100.0 * 399 / 299, samples.syllablesPer100);
    EXPECT_DOUBLE_EQ(100.0 * 23 / 299, samples.sentencesPer100);
    EXPECT_DOUBLE_EQ(100.0 * 100 / 299, samples.longWordsPer100);
    EXPECT_EQ((GraphPoint{samples.syllablesPer100, samples.sentencesPer100}), graphPoint(GraphKind::Fry, samples));
    EXPECT_EQ((GraphPoint{samples.longWordsPer100, samples.sentencesPer100}), graphPoint(GraphKind::Raygor, samples));
}

TEST(GraphSampler, ThreeSamplesFrom300WordsOn)
{
    // Exactly 300 words: the samples are the three thirds.
    const GraphSamples thirds = sampled(repeated(30, 10));
    EXPECT_TRUE(thirds.sampled);
    EXPECT_EQ((std::vector<std::int64_t>{0, 100, 200}), firstWords(thirds));
    EXPECT_EQ((std::vector<std::int64_t>{100, 100, 100}), sentenceTenths(thirds));
    EXPECT_DOUBLE_EQ(10, thirds.sentencesPer100);
    EXPECT_DOUBLE_EQ(100, thirds.syllablesPer100);
}

// Each sample starts at a sentence and counts the part of its last sentence to the nearest tenth.
TEST(GraphSampler, SamplesStartAtSentencesAndCountTheLastOneInTenths)
{
    // 1,200 words in sentences of 12: 8 whole sentences and 4 of the 12 words of the ninth (0.3).
    // The middle starts at the first sentence from word 550 on (552), the end at the last one up
    // to word 1,100 (1,092).
    const GraphSamples samples = sampled(repeated(100, 12));
    EXPECT_EQ((std::vector<std::int64_t>{0, 552, 1092}), firstWords(samples));
    EXPECT_EQ((std::vector<std::int64_t>{83, 83, 83}), sentenceTenths(samples));
    EXPECT_DOUBLE_EQ(8.3, samples.sentencesPer100);

    // Half a tenth rounds up: 5 words of a sentence of 100 count 0.1 (after 5 whole sentences
    // of 19 words, the beginning sample holds 5 words of the long one).
    const GraphSamples halfUp = sampled(joined({repeated(5, 19), {100}, repeated(40, 10)}));
    EXPECT_EQ(51, halfUp.samples[0].sentenceTenths);
    // 1 word of 40 counts nothing, 39 of 40 a whole sentence.
    EXPECT_EQ(90, sampled(joined({repeated(9, 11), {40}, repeated(40, 10)})).samples[0].sentenceTenths);
    EXPECT_EQ(20, sampled(joined({repeated(1, 61), {40}, repeated(40, 10)})).samples[0].sentenceTenths);
}

// Where no sentence starts in a sample's stretch, the sample starts at the stretch's first word
// in the middle of a sentence, and counts the part of that sentence in it too.
TEST(GraphSampler, ASentenceLongerThanTheStretchCutsTheSampleFromIt)
{
    // 5 sentences of 20, one of 800 (words 100-899), 5 of 20. The middle stretch, words 450 to
    // 800, is inside the long sentence: 100 of its 800 words are 0.1. The end starts at the
    // sentence at word 900.
    const GraphSamples middle = sampled(joined({repeated(5, 20), {800}, repeated(5, 20)}));
    EXPECT_EQ((std::vector<std::int64_t>{0, 450, 900}), firstWords(middle));
    EXPECT_EQ((std::vector<std::int64_t>{50, 1, 50}), sentenceTenths(middle));
    EXPECT_DOUBLE_EQ(10.1 / 3, middle.sentencesPer100);

    // 20 sentences of 20 and one of 600 (words 400-999): the middle (450) and the end (900) both
    // fall inside the long sentence, 100 of its 600 words each (0.2).
    const GraphSamples end = sampled(joined({repeated(20, 20), {600}}));
    EXPECT_EQ((std::vector<std::int64_t>{0, 450, 900}), firstWords(end));
    EXPECT_EQ((std::vector<std::int64_t>{50, 2, 2}), sentenceTenths(end));

    // One sentence of 1,000 words: every sample is a tenth of it.
    const GraphSamples one = sampled({1000});
    EXPECT_EQ((std::vector<std::int64_t>{0, 450, 900}), firstWords(one));
    EXPECT_EQ((std::vector<std::int64_t>{1, 1, 1}), sentenceTenths(one));
}

// The samples never overlap, and the end sample starts as late as a sentence lets it.
TEST(GraphSampler, TheEndSampleStartsAtTheLastSentenceThatLeavesItRoom)
{
    // 301 words: sentences of 1, then 3 of 100. Middle stretch [100, 101]: the sentence at 101.
    // End stretch [201, 201]: the sentence at 201.
    EXPECT_EQ((std::vector<std::int64_t>{0, 101, 201}), firstWords(sampled({1, 100, 100, 100})));
    // 400 words in sentences of 50: middle from 150 (the sentence at 150), end at the last
    // sentence start up to 300 and from 250 on: 300.
    EXPECT_EQ((std::vector<std::int64_t>{0, 150, 300}), firstWords(sampled(repeated(8, 50))));
    // Sentences of 150 in 600 words: the middle stretch [250, 400] holds the sentence at 300, the
    // end stretch [400, 500] the one at 450.
    EXPECT_EQ((std::vector<std::int64_t>{0, 300, 450}), firstWords(sampled(repeated(4, 150))));
}

TEST(GraphSampler, SyllablesAndLongWordsOfTheSamplesOnly)
{
    // 1,000 words; words 0-99 of 2 syllables, 450-549 of 3 and 6 letters, 900-999 of 7 letters and
    // 1 syllable; every other word 1 syllable and 3 letters, which no sample holds.
    const GraphSamples samples = sampled(repeated(100, 10), [](std::int64_t index) {
        if (index < 100)
            return Word{2, 4};
        if (index >= 450 && index < 550)
            return Word{3, 6};
        if (index >= 900)
            return Word{1, 7};
        return Word{5, 12};
    });
    EXPECT_EQ((std::vector<std::int64_t>{0, 450, 900}), firstWords(samples));
    EXPECT_DOUBLE_EQ(200.0, samples.syllablesPer100);
    EXPECT_DOUBLE_EQ(200.0 / 3, samples.longWordsPer100);
    EXPECT_DOUBLE_EQ(10, samples.sentencesPer100);
}

// A sampler given only the pieces that piecesHoldingSamples() names, and skip() over the others,
// takes the samples of every word: on texts of random sentences (some far longer than a
// sample) cut at random sentence ends into pieces (some of no words).
TEST(PiecesHoldingSamples, SkippingTheOtherPiecesTakesTheSameSamples)
{
    std::mt19937 random(33);
    const auto below = [&](int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); };
    int skippedSome = 0;
    for (int round = 0; round < 400; ++round) {
        std::vector<int> sentences;
        const int total = 150 + below(round % 2 == 0 ? 900 : 6000);
        for (int words = 0; words < total;) {
            const int length = below(10) == 0 ? 1 + below(700) : 1 + below(30);
            sentences.push_back(length);
            words += length;
        }
        std::vector<Word> words;
        for (const int length : sentences) {
            for (int i = 0; i < length; ++i)
                words.push_back({1 + below(4), 1 + below(9)});
        }
        // Pieces of whole sentences: a cut after a sentence one time in eight, and now and
        // then a piece of no words.
        std::vector<std::int64_t> pieceWords{0};
        std::vector<std::vector<int>> pieceSentences{{}};
        for (const int length : sentences) {
            pieceWords.back() += length;
            pieceSentences.back().push_back(length);
            if (below(8) == 0) {
                pieceWords.push_back(0);
                pieceSentences.emplace_back();
                if (below(4) == 0) {
                    pieceWords.push_back(0);
                    pieceSentences.emplace_back();
                }
            }
        }
        const std::vector<bool> holding = piecesHoldingSamples(pieceWords);
        ASSERT_EQ(pieceWords.size(), holding.size());
        GraphSampler sampler(static_cast<std::int64_t>(words.size()));
        std::size_t next = 0;
        for (std::size_t piece = 0; piece < pieceWords.size(); ++piece) {
            if (!holding[piece]) {
                sampler.skip(pieceWords[piece]);
                next += static_cast<std::size_t>(pieceWords[piece]);
                skippedSome += pieceWords[piece] > 0 ? 1 : 0;
                continue;
            }
            for (const int length : pieceSentences[piece]) {
                for (int i = 0; i < length; ++i, ++next)
                    sampler.word(words[next].syllables, words[next].letters);
                sampler.sentenceEnd();
            }
        }
        ASSERT_EQ(sampled(sentences, [&](std::int64_t index) { return words[static_cast<std::size_t>(index)]; }),
            sampler.samples())
            << "round " << round << ", " << words.size() << " words";
    }
    EXPECT_GT(skippedSome, 1000); // the long texts pass over most of their pieces
}

TEST(PiecesHoldingSamples, AShortTextReadsEveryPiece)
{
    EXPECT_EQ((std::vector<bool>{true, true, true}), piecesHoldingSamples(std::vector<std::int64_t>{100, 0, 199}));
    // 300 words in pieces of 50: the beginning (0-99), the middle from 100 to 100 words past the
    // next piece start (150), the end from the piece holding word 200.
    EXPECT_EQ((std::vector<bool>{true, true, true, true, true, true}),
        piecesHoldingSamples(std::vector<std::int64_t>(6, 50)));
    // 2,000 words in pieces of 100: 0; 9 (word 950) and 10 (up to 100 words past word 1,000); 19.
    std::vector<bool> expected(20, false);
    for (const std::size_t piece : {0, 9, 10, 19})
        expected[piece] = true;
    EXPECT_EQ(expected, piecesHoldingSamples(std::vector<std::int64_t>(20, 100)));
}

// Every way the standard model makes figures takes the samples the whole model reads off its
// words: the figures alone and the sentences alone (on one thread and on several, a text short
// enough to note its words and one long enough to segment the pieces holding samples again),
// and the pieces streamed in order.
TEST(StandardFiguresSamples, EveryWayOfCountingTakesTheModelsSamples)
{
    // 18 words of one syllable in 3 sentences: off the Fry graph's left edge, in zone 1.
    const std::string cat = "The cat sat on the mat. The dog ran to the park. We had fun in the sun.";
    const auto samples = standardText(cat, ParagraphRule::EveryLine).figures.graphSamples;
    ASSERT_TRUE(samples);
    EXPECT_FALSE(samples->sampled);
    EXPECT_DOUBLE_EQ(100, samples->syllablesPer100);
    EXPECT_DOUBLE_EQ(100.0 * 3 / 18, samples->sentencesPer100);
    EXPECT_DOUBLE_EQ(0, samples->longWordsPer100);
    EXPECT_EQ("1", graphGradeText(*graphReadingOf(GraphKind::Fry, samples)));
    EXPECT_EQ("3", graphGradeText(*graphReadingOf(GraphKind::Raygor, samples)));
    EXPECT_FALSE(graphReadingOf(GraphKind::Fry, std::nullopt));

    // No words, or not English: none, whichever way.
    for (const std::string_view none : {"", "... !!!", "Zorblat quenxiv thrummock plivvet. Gaxxor wumblet snerk."}) {
        EXPECT_FALSE(standardText(none, ParagraphRule::EveryLine).figures.graphSamples) << none;
        EXPECT_FALSE(standardFigures(none, ParagraphRule::EveryLine, 2).graphSamples) << none;
    }

    const char* const sentences[] = {"Readers meet long sentences with patience, until they do not.",
        "Short ones rest.", "A thoroughly complicated administrative arrangement discourages everybody.",
        "The dog ran.", "Numbers like 1945 and 3.14 count as words here.\n\n"};
    std::string text;
    for (int i = 0; i < 60; ++i)
        text += std::string(sentences[i % 5]) + (i % 7 == 0 ? "\n" : " ");
    // Past a megabyte, in pieces of every length.
    std::string longText;
    for (int i = 0; longText.size() < 1'200'000; ++i)
        longText += std::string(sentences[i % 5]) + (i % 7 == 0 ? "\n" : i % 11 == 0 ? "\n\n" : " ");
    for (const std::string* tested : {&text, &longText}) {
        for (const ParagraphRule rule : {ParagraphRule::EveryLine, ParagraphRule::BlankLines}) {
            SCOPED_TRACE(std::to_string(tested->size()) + " bytes, rule " + std::to_string(static_cast<int>(rule)));
            const StandardFigures whole = standardText(*tested, rule).figures;
            ASSERT_TRUE(whole.graphSamples);
            EXPECT_TRUE(whole.graphSamples->sampled);
            EXPECT_EQ(whole, standardText(*tested, rule, 3).figures);
            EXPECT_EQ(whole, standardFigures(*tested, rule, 1));
            EXPECT_EQ(whole, standardFigures(*tested, rule, 3));
            EXPECT_EQ(whole, standardSentences(*tested, rule, 1).figures);
            EXPECT_EQ(whole, standardSentences(*tested, rule, 3).figures);
            EXPECT_EQ(
                whole, forEachStandardPiece(*tested, rule, [](const StandardText&, std::uint64_t) { return true; }));
        }
    }
}

// The streamed pieces' figures are those of the pieces handed over: a visit that ends after
// the first gets the samples of the text up to that piece's end, taken from its stretches
// alone; and a stop set while the last piece is visited still stops the segmenting the samples
// do afterwards.
TEST(StandardFiguresSamples, ThePiecesHandedOverGiveTheSamplesAndHonourTheStop)
{
    const char* const sentences[] = {"Readers meet long sentences with patience, until they do not.",
        "Short ones rest.", "A thoroughly complicated administrative arrangement discourages everybody.",
        "The dog ran.", "Numbers like 1945 and 3.14 count as words here."};
    std::string text;
    for (int i = 0; text.size() < 1'200'000; ++i)
        text += std::string(sentences[i % 5]) + (i % 3 == 0 ? "\n\n" : " ");
    for (const ParagraphRule rule : {ParagraphRule::EveryLine, ParagraphRule::BlankLines}) {
        SCOPED_TRACE(static_cast<int>(rule));
        std::uint64_t firstEnd = 0;
        const StandardFigures first = forEachStandardPiece(text, rule, [&](const StandardText& piece, std::uint64_t) {
            firstEnd = piece.paragraphs.back().start + piece.paragraphs.back().length;
            return false;
        });
        ASSERT_GT(firstEnd, 300'000u);
        ASSERT_LT(firstEnd, text.size() - 100'000);
        const StandardFigures prefix = standardText(std::string_view(text).substr(0, firstEnd), rule).figures;
        ASSERT_TRUE(prefix.graphSamples);
        EXPECT_EQ(prefix, first);
        EXPECT_NE(standardFigures(text, rule), first);

        StopFlag stop;
        std::size_t pieces = 0;
        const auto stopAtTheLast = [&](const StandardText&, std::uint64_t start) {
            ++pieces;
            if (start > 0)
                stop.request(); // every piece is segmented by now: only the samples are left
            return true;
        };
        EXPECT_THROW(forEachStandardPiece(text, rule, stopAtTheLast, &stop), AnalysisStopped);
        EXPECT_EQ(2u, pieces);
    }
}

} // namespace
} // namespace vorlane
