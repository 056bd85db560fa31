#pragma once
// Numbered items 0 .. count-1 worked on by a few threads, each item once, handed out in
// number order. Every thread makes its own task first, so each can keep state of its own from
// one item to the next.

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

namespace vorlane::jobs {

// One thread's work on item `index`.
using JobTask = std::function<void(std::size_t index)>;

class JobRun {
public:
    static constexpr std::size_t Unbounded = std::numeric_limits<std::size_t>::max();

    // Starts `threads` workers (at least one, no more than there are items). Each calls
    // `makeTask` on its own thread, then runs its task on one item after another until none is
    // left or the run is cancelled. With `maxAhead` bounded, an item is handed out only while it
    // is fewer than `maxAhead` past the items the caller has consumed (consumedUpTo), so a
    // consumer that falls behind holds the workers back. A worker that could not be started is
    // left out; throws std::system_error when none could.
    JobRun(std::size_t count, unsigned threads, std::function<JobTask()> makeTask, std::size_t maxAhead = Unbounded);
    // Cancels and waits for the workers.
    ~JobRun();
    JobRun(const JobRun&) = delete;
    JobRun& operator=(const JobRun&) = delete;

    // No item is started after this; an item in hand finishes.
    void cancel();
    bool cancelled() const;

    // Items before `count` are consumed: hand-out may go on up to `count` + maxAhead.
    void consumedUpTo(std::size_t count);

    // Items that workers have begun, finished ones included: after a cancel it stops growing.
    std::size_t startedCount() const;

    // True once every worker has ended.
    bool finished() const;

    // Waits for every worker to end, then rethrows the first exception that `makeTask` or a task
    // threw (which cancelled the rest of the run), if any.
    void wait();

private:
    void work();
    bool take(std::size_t& index);

    const std::size_t m_count;
    const std::size_t m_maxAhead;
    const std::function<JobTask()> m_makeTask;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::size_t m_next = 0;
    std::size_t m_consumed = 0;
    std::size_t m_running = 0; // workers not yet ended
    bool m_cancelled = false;
    std::exception_ptr m_failure;
    std::vector<std::thread> m_threads; // last: the workers start once everything else is set up
};

} // namespace vorlane::jobs
