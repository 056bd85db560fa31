#include "standard_figures_feed.h"

#include <cstring>

#include "jobs/job_run.h"
#include "paragraph_shape.h"

namespace vorlane {

namespace {

// Parts handed out per worker before add() waits: enough that no worker waits for the reader
// while it keeps up, few enough that memory stays small when the reader is faster.
constexpr std::size_t PartsAheadPerWorker = 2;

// Whether the line that the line feed at `lineFeed` ends holds white space only and a line
// feed stands before it in `text`: a paragraph ends there whatever comes around it when
// paragraphs are separated by blank lines. False when `text` holds no line feed before it,
// which only means that this one is not taken as a cut.
bool endsBlankLine(std::string_view text, std::size_t lineFeed)
{
    for (std::size_t pos = lineFeed; pos > 0; --pos) {
        const char c = text[pos - 1];
        if (c == '\n')
            return true;
        if (c != ' ' && c != '\t' && c != '\r' && c != '\v' && c != '\f')
            return false;
    }
    return false;
}

} // namespace

StandardFiguresFeed::StandardFiguresFeed(ParagraphRule rule, unsigned threads, const StopFlag* stop)
    : m_askedRule(rule), m_threads(threads > 0 ? threads : 1), m_stop(stop)
{
    if (rule != ParagraphRule::Automatic)
        m_rule = rule;
}

StandardFiguresFeed::~StandardFiguresFeed()
{
    {
        const std::lock_guard lock(m_mutex);
        m_closed = true;
        m_parts.clear();
    }
    m_changed.notify_all();
    m_workers.reset(); // waits for the part in hand
}

void StandardFiguresFeed::throwIfFailed()
{
    const std::lock_guard lock(m_mutex);
    if (m_failure)
        std::rethrow_exception(m_failure);
}

void StandardFiguresFeed::add(std::string_view bytes)
{
    throwIfStopped(m_stop);
    throwIfFailed();
    m_pending.append(bytes);
    m_added += bytes.size();
    if (!m_rule) {
        // The rule is told from the first DetectionSampleBytes, up to a line end: one byte more
        // shows that the sample is complete.
        if (m_pending.size() <= DetectionSampleBytes)
            return;
        m_rule = resolvedParagraphRule(m_pending, m_askedRule);
    }
    handOutCompleteParts();
}

void StandardFiguresFeed::handOutCompleteParts()
{
    while (m_pending.size() > PartBytes) {
        std::size_t cut = 0;
        for (std::size_t pos = std::max(m_searchedTo, PartBytes); pos < m_pending.size();) {
            const void* found = std::memchr(m_pending.data() + pos, '\n', m_pending.size() - pos);
            if (found == nullptr)
                break;
            const auto lineFeed = static_cast<std::size_t>(static_cast<const char*>(found) - m_pending.data());
            if (*m_rule == ParagraphRule::EveryLine || endsBlankLine(m_pending, lineFeed)) {
                cut = lineFeed + 1;
                break;
            }
            pos = lineFeed + 1;
        }
        if (cut == 0) {
            m_searchedTo = m_pending.size();
            return;
        }
        std::string part = m_pending.substr(0, cut);
        m_pending.erase(0, cut);
        m_searchedTo = 0;
        handOut(std::move(part));
    }
}

void StandardFiguresFeed::handOut(std::string part)
{
    if (!m_workers)
        startWorkers();
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_failure || m_parts.size() < PartsAheadPerWorker * m_threads; });
        if (m_failure)
            std::rethrow_exception(m_failure);
        m_parts.push_back(std::move(part));
    }
    m_changed.notify_all();
}

void StandardFiguresFeed::startWorkers()
{
    // One item per worker: each takes parts until none come.
    m_workers = std::make_unique<jobs::JobRun>(
        m_threads, m_threads, [this]() -> jobs::JobTask { return [this](std::size_t) { work(); }; });
}

void StandardFiguresFeed::work()
{
    for (;;) {
        std::string part;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [&] { return m_failure || m_closed || !m_parts.empty(); });
            if (m_failure || m_parts.empty())
                return;
            part = std::move(m_parts.front());
            m_parts.pop_front();
        }
        m_changed.notify_all(); // room for the next part
        try {
            const StandardCounts counts = standardFigures(part, *m_rule, 1, m_stop).counts;
            const std::lock_guard lock(m_mutex);
            m_counts += counts;
        } catch (...) {
            {
                const std::lock_guard lock(m_mutex);
                if (!m_failure)
                    m_failure = std::current_exception();
            }
            m_changed.notify_all();
            return;
        }
    }
}

StandardFigures StandardFiguresFeed::finish()
{
    throwIfStopped(m_stop);
    throwIfFailed();
    if (!m_rule)
        m_rule = resolvedParagraphRule(m_pending, m_askedRule);
    // The rest is segmented here, beside the workers' last parts.
    const std::string rest = std::move(m_pending);
    m_pending.clear();
    const StandardCounts restCounts
        = rest.empty() ? StandardCounts{} : standardFigures(rest, *m_rule, m_threads, m_stop).counts;
    {
        const std::lock_guard lock(m_mutex);
        m_closed = true;
    }
    m_changed.notify_all();
    if (m_workers)
        m_workers->wait();
    throwIfFailed();
    StandardCounts total = m_counts;
    total += restCounts;
    return standardFiguresOf(total, *m_rule);
}

} // namespace vorlane
