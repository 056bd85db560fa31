#include "graph_samples.h"

namespace vorlane {

namespace {

// `inside` of a sentence's `words` words, in tenths of a sentence to the nearest tenth, half up.
std::int64_t tenthsOfSentence(std::int64_t inside, std::int64_t words)
{
    return (20 * inside + words) / (2 * words);
}

} // namespace

GraphPoint graphPoint(GraphKind kind, const GraphSamples& samples)
{
    return {kind == GraphKind::Fry ? samples.syllablesPer100 : samples.longWordsPer100, samples.sentencesPer100};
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

GraphSampler::GraphSampler(std::int64_t totalWords)
    : m_totalWords(totalWords), m_sampled(totalWords >= SampledFrom), m_middleFrom((totalWords - SampleWords) / 2),
      m_middleTo(totalWords - 2 * SampleWords), m_endTo(totalWords - SampleWords)
{
    m_first.begin(0);
}

bool GraphSampler::middleDecided() const
{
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
        if (sentenceStarts && index <= m_endTo && middleDecided() && index >= middle().sample.firstWord + SampleWords)
            m_end.begin(index);
    }
    const std::int64_t sampleWords = m_sampled ? SampleWords : m_totalWords;
    for (Taking* taking : {&m_first, &m_middle, &m_middleFallback, &m_end, &m_endFallback})
        taking->add(syllables, letters, sampleWords);
    ++m_words;
}

void GraphSampler::sentenceEnd()
{
    const std::int64_t sentenceWords = m_words - m_sentenceStart;
    if (sentenceWords == 0)
        return;
    const std::int64_t sampleWords = m_sampled ? SampleWords : m_totalWords;
    for (Taking* taking : {&m_first, &m_middle, &m_middleFallback, &m_end, &m_endFallback})
        taking->endSentence(sentenceWords, sampleWords);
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
        result.sentencesPer100 = static_cast<double>(tenths) * 10 / total;
    }
    return result;
}

std::optional<GraphSamples> graphSamplesOf(const StandardText& model)
{
    if (model.words.empty() || !model.figures.mostlyEnglish)
        return std::nullopt;
    GraphSampler sampler(static_cast<std::int64_t>(model.words.size()));
    for (const StandardSentence& sentence : model.sentences) {
        for (std::uint64_t index = sentence.firstWord; index < sentence.firstWord + sentence.words; ++index) {
            const StandardWord& word = model.words[index];
            sampler.word(word.syllables, word.letters);
        }
        sampler.sentenceEnd();
    }
    return sampler.samples();
}

std::optional<GraphSamples> graphSamplesOf(std::string_view text, ParagraphRule rule, const StandardFigures& figures)
{
    if (figures.counts.words == 0 || !figures.mostlyEnglish)
        return std::nullopt;
    GraphSampler sampler(figures.counts.words);
    forEachStandardWord(
        text, rule, [&](const StandardWord& word) { sampler.word(word.syllables, word.letters); },
        [&](const StandardSentence&) { sampler.sentenceEnd(); });
    return sampler.samples();
}

std::optional<GraphReading> graphReadingOf(GraphKind kind, const std::optional<GraphSamples>& samples)
{
    if (!samples)
        return std::nullopt;
    return readGraph(readabilityGraph(kind), graphPoint(kind, *samples));
}

} // namespace vorlane
