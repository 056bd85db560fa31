#include "analysis/pictures/graph_samples.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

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

TEST(GraphSamplesOf, TheStandardModelsWordsAndSentences)
{
    // 18 words of one syllable in 3 sentences: off the Fry graph's left edge, in zone 1.
    const std::string text = "The cat sat on the mat. The dog ran to the park. We had fun in the sun.";
    const auto samples = graphSamplesOf(standardText(text, ParagraphRule::EveryLine));
    ASSERT_TRUE(samples);
    EXPECT_FALSE(samples->sampled);
    EXPECT_DOUBLE_EQ(100, samples->syllablesPer100);
    EXPECT_DOUBLE_EQ(100.0 * 3 / 18, samples->sentencesPer100);
    EXPECT_DOUBLE_EQ(0, samples->longWordsPer100);
    EXPECT_EQ("1", graphGradeText(*graphReadingOf(GraphKind::Fry, samples)));
    EXPECT_EQ("3", graphGradeText(*graphReadingOf(GraphKind::Raygor, samples)));

    // No words, or not English: none.
    EXPECT_FALSE(graphSamplesOf(standardText("", ParagraphRule::EveryLine)));
    EXPECT_FALSE(graphSamplesOf(standardText("... !!!", ParagraphRule::EveryLine)));
    EXPECT_FALSE(graphSamplesOf(standardText("Zorblat quenxiv thrummock plivvet. Gaxxor wumblet snerk.", ParagraphRule::EveryLine)));
    EXPECT_FALSE(graphReadingOf(GraphKind::Fry, std::nullopt));
}

TEST(GraphSamplesOf, TheStreamedTextGivesTheModelsSamples)
{
    std::string text;
    const char* const sentences[] = {"Readers meet long sentences with patience, until they do not.",
        "Short ones rest.", "A thoroughly complicated administrative arrangement discourages everybody.",
        "The dog ran.", "Numbers like 1945 and 3.14 count as words here.\n\n"};
    for (int i = 0; i < 60; ++i)
        text += std::string(sentences[i % 5]) + (i % 7 == 0 ? "\n" : " ");
    for (const ParagraphRule rule : {ParagraphRule::EveryLine, ParagraphRule::BlankLines}) {
        const StandardText model = standardText(text, rule);
        ASSERT_GE(model.words.size(), 300u);
        const auto fromModel = graphSamplesOf(model);
        ASSERT_TRUE(fromModel);
        EXPECT_TRUE(fromModel->sampled);
        EXPECT_EQ(fromModel, graphSamplesOf(text, rule, model.figures));
    }
}

} // namespace
} // namespace vorlane
