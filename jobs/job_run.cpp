/*
 * Hands out item numbers to worker threads under one mutex, which guards the counters, the cancel
 * flag and the first failure. A worker builds its task, then loops through take(), which blocks,
 * gives the next number or ends the loop. The condition variable wakes waiting workers after a
 * cancel, new consumption or a worker's end.
 */
#include "job_run.h"

#include <algorithm>
#include <system_error>

namespace vorlane::jobs {

JobRun::JobRun(std::size_t count, unsigned threads, std::function<JobTask()> makeTask, std::size_t maxAhead)
    : m_count(count), m_maxAhead(std::max<std::size_t>(maxAhead, 1)), m_makeTask(std::move(makeTask))
{
    const std::size_t workers = std::min<std::size_t>(std::max(threads, 1u), count);
    m_threads.reserve(workers);
    for (std::size_t i = 0; i < workers; ++i) {
        {
            // Counted before the thread starts, so that finished() cannot report true while a
            // started worker is still uncounted, and work() never takes the count below zero.
            const std::lock_guard lock(m_mutex);
            ++m_running;
        }
        try {
            m_threads.emplace_back([this] { work(); });
        } catch (const std::system_error&) {
            {
                const std::lock_guard lock(m_mutex);
                --m_running;
            }
            if (m_threads.empty())
                throw;
            break; // the workers that did start do the whole run
        }
    }
}

JobRun::~JobRun()
{
    cancel();
    for (std::thread& thread : m_threads)
        if (thread.joinable())
            thread.join();
}

void JobRun::cancel()
{
    const std::lock_guard lock(m_mutex);
    m_cancelled = true;
    m_changed.notify_all();
}

bool JobRun::cancelled() const
{
    const std::lock_guard lock(m_mutex);
    return m_cancelled;
}

void JobRun::consumedUpTo(std::size_t count)
{
    const std::lock_guard lock(m_mutex);
    m_consumed = std::max(m_consumed, count);
    m_changed.notify_all();
}

std::size_t JobRun::startedCount() const
{
    const std::lock_guard lock(m_mutex);
    return m_next;
}

bool JobRun::finished() const
{
    const std::lock_guard lock(m_mutex);
    return m_running == 0;
}

void JobRun::wait()
{
    for (std::thread& thread : m_threads)
        if (thread.joinable())
            thread.join();
    const std::lock_guard lock(m_mutex);
    if (m_failure)
        std::rethrow_exception(m_failure);
}

bool JobRun::take(std::size_t& index)
{
    std::unique_lock lock(m_mutex);
    // With maxAhead 2 and 3 items consumed, items 3 and 4 go out and the next taker waits, since 5
    // - 3 is not below 2. The min keeps the unsigned difference from wrapping when more is
    // consumed than was handed out.
    m_changed.wait(
        lock, [&] { return m_cancelled || m_next == m_count || m_next - std::min(m_consumed, m_next) < m_maxAhead; });
    if (m_cancelled || m_next == m_count)
        return false;
    index = m_next++;
    return true;
}

void JobRun::work()
{
    try {
        const JobTask task = m_makeTask();
        for (std::size_t index = 0; take(index);)
            task(index);
    } catch (...) {
        const std::lock_guard lock(m_mutex);
        if (!m_failure)
            m_failure = std::current_exception();
        // Workers blocked in take() see this at the notify_all below.
        m_cancelled = true;
    }
    const std::lock_guard lock(m_mutex);
    --m_running;
    m_changed.notify_all();
}

} // namespace vorlane::jobs
