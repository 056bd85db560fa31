/*
 * Passes converted text on to the working file as it arrives and counts it in the same step,
 * holding a tail back from the counter. A blank is known to be trailing only when nothing else
 * follows, so add() copies the counter at the last non-blank character of a piece, and the results
 * are read from that copy. collectSentences() goes before the first add(), finish() after the
 * last.
 */
#include "html_text_output.h"

#include <algorithm>

#include "scan_tail.h"

namespace vorlane {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\r' || c == '\n';
}

std::uint64_t withoutScanTail(std::uint64_t length)
{
    // Stops at 0, since the unsigned subtraction would wrap for a text shorter than the tail.
    return length > ScanTailLength ? length - ScanTailLength : 0;
}

} // namespace

HtmlTextOutput::HtmlTextOutput(WorkingTextSink* workingFile, bool lineBreaksAreSentences)
    : m_workingFile(workingFile), m_counter(lineBreaksAreSentences), m_counterAtTextEnd(lineBreaksAreSentences)
{
}

void HtmlTextOutput::add(std::string_view converted)
{
    if (converted.empty())
        return;
    if (m_workingFile != nullptr)
        m_workingFile->write(converted);
    const std::uint64_t start = m_added;
    m_added += converted.size();

    std::size_t textEnd = converted.size();
    while (textEnd > 0 && isBlank(converted[textEnd - 1]))
        --textEnd;
    if (textEnd > 0) {
        m_textLength = start + textEnd;
        // The copy must be taken before the counter moves on into the trailing blanks. With a tail
        // of 10, a first piece of 30 characters ending in 4 blanks feeds up to 16, copies the
        // counter, then feeds up to 20.
        feedCounterTo(withoutScanTail(m_textLength), start, converted);
        m_counterAtTextEnd = m_counter;
    }
    feedCounterTo(withoutScanTail(m_added), start, converted);

    // Must follow both feeds, which still read the previous tail.
    keepLastCharacters(converted);
    if (m_firstAdded.size() < ScannedLength - 1)
        m_firstAdded.append(converted.substr(0, ScannedLength - 1 - m_firstAdded.size()));
}

// Feeds the counter up to character `end` of everything added. The characters from m_fed on
// lie in m_lastAdded (added before `converted`) and in `converted`, which starts at character
// `convertedStart`.
void HtmlTextOutput::feedCounterTo(std::uint64_t end, std::uint64_t convertedStart, std::string_view converted)
{
    if (m_fed < convertedStart && m_fed < end) {
        const std::uint64_t lastAddedStart = convertedStart - m_lastAdded.size();
        const std::uint64_t stop = std::min(end, convertedStart);
        m_counter.feed(std::string_view(m_lastAdded).substr(m_fed - lastAddedStart, stop - m_fed));
        m_fed = stop;
    }
    if (m_fed < end) {
        m_counter.feed(converted.substr(m_fed - convertedStart, end - m_fed));
        m_fed = end;
    }
}

void HtmlTextOutput::keepLastCharacters(std::string_view converted)
{
    if (converted.size() >= ScanTailLength) {
        m_lastAdded.assign(converted.substr(converted.size() - ScanTailLength));
        return;
    }
    m_lastAdded.append(converted);
    if (m_lastAdded.size() > ScanTailLength)
        m_lastAdded.erase(0, m_lastAdded.size() - ScanTailLength);
}

void HtmlTextOutput::finish()
{
    if (m_workingFile == nullptr)
        return;
    // A text of nothing but blanks is cut to length 0 here and then gets no CR LF.
    if (m_added > m_textLength)
        m_workingFile->truncate(m_textLength);
    if (m_textLength > 0)
        m_workingFile->write("\r\n");
}

std::string HtmlTextOutput::shortText() const
{
    return m_firstAdded.substr(0, static_cast<std::size_t>(std::min<std::uint64_t>(m_textLength, m_firstAdded.size())));
}

void HtmlTextOutput::fillRecord(Readability& record) const
{
    m_counterAtTextEnd.finish(record);
}

void HtmlTextOutput::collectSentences(SentenceCollector* collector)
{
    m_counter.collectSentences(collector);
    // Set here as well, because a text without any non-blank character never replaces this counter
    // with a copy of the other.
    m_counterAtTextEnd.collectSentences(collector);
}

void HtmlTextOutput::finishSentences() const
{
    m_counterAtTextEnd.finishSentences(m_textLength);
}

} // namespace vorlane
