/*
 * Counts syllables, long words and tenths of sentences over a whole document or three samples of
 * it, in one pass, and turns the sums into graph points. GraphSampler needs the word total
 * beforehand, which fixes where samples may start; word(), sentenceEnd() and skip() then advance
 * one shared word index, and samples() is read last. Whether a sentence will start in a stretch is
 * not known in advance, so a fallback sample is filled beside the preferred one.
 * piecesHoldingSamples() works out from word counts alone which pieces must be given.
 */
#include "graph_samples.h"

#include <algorithm>

namespace vorlane {

namespace {

// `inside` of a sentence's `words` words, in tenths of a sentence to the nearest tenth, half up.
std::int64_t tenthsOfSentence(std::int64_t inside, std::int64_t words)
{
    // Adding half the divisor first makes the integer division round half up: 9 of 20 words give
    // (180 + 20) / 40 = 5. `words` must not be 0, which sentenceEnd() ensures.
    return (20 * inside + words) / (2 * words);
}

} // namespace

GraphPoint graphPoint(GraphKind kind, const GraphSamples& samples)
{
    return {kind == GraphKind::Fry ? samples.syllablesPer100 : samples.longWordsPer100, samples.sentencesPer100};
}

GraphPoint samplePoint(GraphKind kind, const GraphSample& sample)
{
    const double per100 = 100.0 / static_cast<double>(std::max<std::int64_t>(sample.words, 1));
    return {static_cast<double>(kind == GraphKind::Fry ? sample.syllables : sample.longWords) * per100,
        static_cast<double>(sample.sentenceTenths) / 10 * per100};
}

void GraphSampler::Taking::begin(std::int64_t firstWord)
{
    sample = GraphSample{};
    sample.firstWord = firstWord;
    wordsOfSentence = 0;
    started = true;
    done = false;
}

void GraphSampler::Taking::add(std::int32_t syllables, std::int32_t letters, std::int64_t sampleWords)
{
    // A full sample takes no more words but is not done yet: the share of its last sentence can be
    // reckoned only when that sentence ends and its length is known.
    if (!started || sample.words == sampleWords)
        return;
    ++sample.words;
    sample.syllables += syllables;
    if (letters >= RaygorLongWordLetters)
        ++sample.longWords;
    ++wordsOfSentence;
}

void GraphSampler::Taking::endSentence(std::int64_t sentenceWords, std::int64_t sampleWords)
{
    if (!started || done)
        return;
    if (wordsOfSentence > 0)
        sample.sentenceTenths += tenthsOfSentence(wordsOfSentence, sentenceWords);
    wordsOfSentence = 0;
    done = sample.words == sampleWords;
}

// For 1,000 words the middle sample may start at words 450 to 800 and the end one no later than
// 900. Below 300 words these bounds go unused.
GraphSampler::GraphSampler(std::int64_t totalWords)
    : m_totalWords(totalWords), m_sampled(totalWords >= SampledFrom), m_middleFrom((totalWords - SampleWords) / 2),
      m_middleTo(totalWords - 2 * SampleWords), m_endTo(totalWords - SampleWords)
{
    m_first.begin(0);
}

bool GraphSampler::middleDecided() const
{
    // Until this holds, middle() may still answer with the fallback and change later, so word()
    // asks here before placing the end sample by it.
    return m_middle.started || m_words > m_middleTo;
}

const GraphSampler::Taking& GraphSampler::middle() const
{
    return m_middle.started ? m_middle : m_middleFallback;
}

const GraphSampler::Taking& GraphSampler::end() const
{
    return m_end.started ? m_end : m_endFallback;
}

void GraphSampler::word(std::int32_t syllables, std::int32_t letters)
{
    const std::int64_t index = m_words;
    if (m_sampled) {
        const bool sentenceStarts = index == m_sentenceStart;
        if (index == m_middleFrom)
            m_middleFallback.begin(index);
        if (sentenceStarts && !m_middle.started && index >= m_middleFrom && index <= m_middleTo)
            m_middle.begin(index);
        if (index == m_endTo)
            m_endFallback.begin(index);
        // Comes after the middle's steps because it reads their outcome for this word. Each
        // begin() wipes the earlier candidate, so the last fitting start wins: with 1,000 words in
        // sentences of 40, the middle starts at 480 and the end restarts from 600 up to 880.
        if (sentenceStarts && index <= m_endTo && middleDecided() && index >= middle().sample.firstWord + SampleWords)
            m_end.begin(index);
    }
    const std::int64_t sampleWords = m_sampled ? SampleWords : m_totalWords;
    // Runs after the begin() calls, so that a sample counts the word it starts at.
    for (Taking* taking : {&m_first, &m_middle, &m_middleFallback, &m_end, &m_endFallback})
        taking->add(syllables, letters, sampleWords);
    ++m_words;
}

void GraphSampler::sentenceEnd()
{
    const std::int64_t sentenceWords = m_words - m_sentenceStart;
    // A repeated end, or one straight after skip(), changes nothing.
    if (sentenceWords == 0)
        return;
    const std::int64_t sampleWords = m_sampled ? SampleWords : m_totalWords;
    for (Taking* taking : {&m_first, &m_middle, &m_middleFallback, &m_end, &m_endFallback})
        taking->endSentence(sentenceWords, sampleWords);
    m_sentenceStart = m_words;
}

void GraphSampler::skip(std::int64_t words)
{
    // word() starts the fallbacks only when the index equals m_middleFrom or m_endTo, so neither
    // word may be skipped.
    m_words += words;
    m_sentenceStart = m_words;
}

GraphSamples GraphSampler::samples() const
{
    GraphSamples result;
    result.sampled = m_sampled;
    result.samples.push_back(m_first.sample);
    if (m_sampled) {
        result.samples.push_back(middle().sample);
        result.samples.push_back(end().sample);
    }
    std::int64_t words = 0;
    std::int64_t syllables = 0;
    std::int64_t longWords = 0;
    std::int64_t tenths = 0;
    for (const GraphSample& sample : result.samples) {
        words += sample.words;
        syllables += sample.syllables;
        longWords += sample.longWords;
        tenths += sample.sentenceTenths;
    }
    if (words > 0) {
        // One division each, so that a whole text's figure is exactly 100 S / W as written.
        const auto total = static_cast<double>(words);
        result.syllablesPer100 = static_cast<double>(syllables) * 100 / total;
        result.longWordsPer100 = static_cast<double>(longWords) * 100 / total;
        // Tenths need a factor of 10, not 100: 192 tenths over 300 words give 6.4.
        result.sentencesPer100 = static_cast<double>(tenths) * 10 / total;
    }
    return result;
}

std::vector<bool> piecesHoldingSamples(std::span<const std::int64_t> pieceWords)
{
    std::int64_t total = 0;
    for (const std::int64_t words : pieceWords)
        total += words;
    if (total < SampledFrom)
        return std::vector<bool>(pieceWords.size(), true);
    // The word ranges the samples may read, [from, to).
    struct Range {
        std::int64_t from;
        std::int64_t to;
    };
    const std::int64_t middleFrom = (total - SampleWords) / 2;
    const std::int64_t endTo = total - SampleWords;
    // The middle range's end and the end range's start are provisional; the loop below narrows
    // them to piece bounds. Five pieces of 200 words give 0 to 100, 450 to 700 and 800 to 1,000,
    // so only the second piece can be skipped.
    Range ranges[3] = {{0, SampleWords}, {middleFrom, total}, {endTo, total}};
    std::int64_t first = 0; // the piece's first word
    for (const std::int64_t words : pieceWords) {
        const std::int64_t end = first + words;
        if (first <= middleFrom && middleFrom < end)
            ranges[1].to = std::min(total, end + SampleWords);
        if (first <= endTo && endTo < end)
            ranges[2].from = first;
        first = end;
    }
    std::vector<bool> holding;
    holding.reserve(pieceWords.size());
    first = 0;
    for (const std::int64_t words : pieceWords) {
        const std::int64_t end = first + words;
        bool holds = false;
        // Without the test for words, an empty piece lying inside a range would count as holding
        // some.
        for (const Range& range : ranges)
            holds = holds || (words > 0 && first < range.to && range.from < end);
        holding.push_back(holds);
        first = end;
    }
    return holding;
}

std::optional<GraphReading> graphReadingOf(GraphKind kind, const std::optional<GraphSamples>& samples)
{
    if (!samples)
        return std::nullopt;
    return readGraph(readabilityGraph(kind), graphPoint(kind, *samples));
}

} // namespace vorlane
