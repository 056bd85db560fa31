#include "sentence_spans.h"

#include <limits>

#include "readability_formula.h"
#include "statistics_counter.h"

namespace vorlane {

namespace {

// The scan's current characters stop 11 characters before the end of the text; the counter
// takes its last character fed as a next character only, so it is fed all but the last 10.
constexpr std::size_t UnscannedTail = 10;

std::int32_t saturate(std::int64_t count)
{
    return count > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                             : static_cast<std::int32_t>(count);
}

} // namespace

std::optional<double> sentenceReadingAge(const SentenceSpan& span)
{
    if (span.words <= 0)
        return std::nullopt;
    return readingAgeOf(span.words, 1, span.syllables);
}

SentenceCollector::SentenceCollector(std::uint64_t textLimit, int minWordSyllables)
    : m_textLimit(textLimit), m_minWordSyllables(minWordSyllables)
{
}

void SentenceCollector::addSpan(const SentenceSpan& span)
{
    if (span.start + span.length <= m_textLimit)
        m_spans.push_back(span);
}

void SentenceCollector::addWord(std::uint64_t start, std::uint64_t end, std::int64_t syllables)
{
    if (m_minWordSyllables > 0 && syllables >= m_minWordSyllables && end > start && end <= m_textLimit)
        m_words.push_back({start, end - start, saturate(syllables)});
}

void SentenceCollector::truncate(std::size_t spans, std::size_t words)
{
    if (spans < m_spans.size())
        m_spans.resize(spans);
    if (words < m_words.size())
        m_words.resize(words);
}

void SentenceCollector::dropAll()
{
    m_spans = {};
    m_words = {};
}

SentenceScan scanSentences(std::string_view workingText, bool lineBreaksAreSentences, int minWordSyllables)
{
    SentenceCollector collector(UINT64_MAX, minWordSyllables);
    StatisticsCounter counter(lineBreaksAreSentences);
    counter.collectSentences(&collector);
    if (workingText.size() > UnscannedTail + 1)
        counter.feed(workingText.substr(0, workingText.size() - UnscannedTail));
    counter.finishSentences(workingText.size());
    return {collector.takeSpans(), collector.takeWords()};
}

} // namespace vorlane
