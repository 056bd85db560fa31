#pragma once
// The standard figures of a text that arrives piece by piece (a document's working text as its
// reader extracts it), made on worker threads while the rest of it arrives: the same figures
// as standardFigures() of the whole text, whatever the pieces.
//
// The text is cut where a paragraph ends whatever comes around it (as standardFigures() cuts
// it), and each part is segmented once it is complete, so that a paragraph, a character or a
// line end split between two pieces counts as in the whole text. Under Automatic the rule is
// told from the text's first DetectionSampleBytes (paragraph_shape.h), so nothing is
// segmented before they have come. Memory holds the parts not yet segmented: a few per worker
// (add() waits for the workers when they fall behind), plus a paragraph still open.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/stop_flag.h"
#include "analysis/text_options.h"
#include "standard_text.h"

namespace vorlane {

namespace jobs {
class JobRun;
}

class StandardFiguresFeed {
public:
    // The parts segmented side by side are about this long.
    static constexpr std::size_t PartBytes = std::size_t{256} << 10;

    // `threads` (at least 1) workers, started with the first complete part. `stop` (null: none)
    // must outlive the feed.
    StandardFiguresFeed(ParagraphRule rule, unsigned threads, const StopFlag* stop = nullptr);
    // Drops what was not segmented: the workers end after the part in hand.
    ~StandardFiguresFeed();
    StandardFiguresFeed(const StandardFiguresFeed&) = delete;
    StandardFiguresFeed& operator=(const StandardFiguresFeed&) = delete;

    // The next bytes of the text. Throws what a worker threw (AnalysisStopped once `stop` is
    // set), and AnalysisStopped itself.
    void add(std::string_view bytes);
    // True once any bytes were added.
    bool started() const { return m_added > 0; }
    // The figures of all that was added; throws as add() does. The feed is spent afterwards.
    StandardFigures finish();

private:
    void handOutCompleteParts();
    void handOut(std::string part);
    void startWorkers();
    void work();
    void throwIfFailed();

    const ParagraphRule m_askedRule;
    std::optional<ParagraphRule> m_rule; // once told
    const unsigned m_threads;
    const StopFlag* m_stop;
    std::uint64_t m_added = 0;
    std::string m_pending;        // added and not handed out
    std::size_t m_searchedTo = 0; // m_pending holds no cut before this

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::string> m_parts; // handed out, not taken by a worker yet
    bool m_closed = false;           // no more parts come (or the feed is dropped)
    std::exception_ptr m_failure;
    StandardCounts m_counts; // of the parts segmented
    std::unique_ptr<jobs::JobRun> m_workers;
};

} // namespace vorlane
