#pragma once
// The converted text of an HTML body on its way out, piece by piece: into the working text
// and the statistics counter, with the trailing blanks that the conversion trims left out.

#include <cstdint>
#include <string>
#include <string_view>

#include "file_io.h"
#include "readability.h"
#include "statistics_counter.h"
#include "working_text_sink.h"

namespace vorlane {

// Takes the pieces of an HtmlStreamConverter and gives the same working text, text length and
// record as writing and scanning the whole converted text would. Which blanks trail is only
// known at the end: they go to the working text at once and are cut off again by finish(); the
// counter keeps a copy of itself as it stood before the latest run of blanks began.
class HtmlTextOutput {
public:
    // Without a sink for the working text (nullptr) only the counts are made.
    HtmlTextOutput(WorkingTextSink* workingText, bool lineBreaksAreSentences);

    // Takes the next converted characters.
    void add(std::string_view converted);

    // Ends the working text: cuts off the trailing blanks and ends the last line with CR LF
    // (an empty text leaves the file empty).
    void finish();

    // Length of the text without its trailing blanks, as htmlToText would give it.
    std::uint64_t length() const { return m_textLength; }

    // The text itself, when it is shorter than the 4 characters that the scan needs.
    std::string shortText() const;

    // Resets and fills `record` as DocumentReading::scanStatistics() does for the text.
    void fillRecord(Readability& record) const;

    // Cuts sentence spans into `collector` while counting; call before the first add().
    void collectSentences(SentenceCollector* collector);
    // Hands the collector the spans of the text without its trailing blanks, as
    // DocumentReading::scanStatistics() cuts them.
    void finishSentences() const;

private:
    void feedCounterTo(std::uint64_t end, std::uint64_t convertedStart, std::string_view converted);
    void keepLastCharacters(std::string_view converted);

    WorkingTextSink* m_workingFile;
    // Fed with everything added but the last ScanTailLength characters: the scan never takes the
    // last 10 characters of an HTML text as current characters.
    StatisticsCounter m_counter;
    // The counter as it stood when the text without its trailing blanks was fed.
    StatisticsCounter m_counterAtTextEnd;
    std::uint64_t m_added = 0;      // characters added
    std::uint64_t m_fed = 0;        // characters fed to m_counter
    std::uint64_t m_textLength = 0; // characters added up to the last that is not a blank
    std::string m_lastAdded;        // the last (up to ScanTailLength) characters added, not yet fed
    std::string m_firstAdded;       // the first (up to 3) characters added
};

} // namespace vorlane
