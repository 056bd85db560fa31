#include "ordered_jobs.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace vorlane::cli {

namespace {

// Items handed out but not yet delivered, per thread: enough to keep every thread busy while
// one slow item holds up delivery, few enough that waiting outputs stay small.
constexpr std::size_t AheadPerThread = 8;

class OrderedRun {
public:
    OrderedRun(std::size_t count, std::size_t threads)
        : m_outputs(count), m_window(std::max<std::size_t>(threads * AheadPerThread, 1))
    {
    }

    void work(const std::function<JobTask()>& makeTask)
    {
        try {
            const JobTask task = makeTask();
            for (std::optional<std::size_t> index = take(); index; index = take()) {
                JobOutput output = task(*index);
                const std::lock_guard lock(m_mutex);
                m_outputs[*index] = std::move(output);
                m_changed.notify_all();
            }
        } catch (...) {
            const std::lock_guard lock(m_mutex);
            if (!m_failure)
                m_failure = std::current_exception();
            m_changed.notify_all();
        }
    }

    // Delivers in order until every output is delivered or a thread failed.
    void deliverAll(const std::function<void(JobOutput&&)>& deliver)
    {
        for (std::size_t index = 0; index < m_outputs.size(); ++index) {
            JobOutput output;
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [&] { return m_outputs[index].has_value() || m_failure; });
                if (m_failure)
                    return;
                output = std::move(*m_outputs[index]);
                m_outputs[index].reset();
                m_delivered = index + 1;
                m_changed.notify_all();
            }
            deliver(std::move(output));
        }
    }

    void stop()
    {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
        m_changed.notify_all();
    }

    std::exception_ptr failure() const { return m_failure; }

private:
    // The next item to work on, once it is within the window; none when all are taken.
    std::optional<std::size_t> take()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_stopped || m_failure || m_next < m_delivered + m_window; });
        if (m_stopped || m_failure || m_next == m_outputs.size())
            return std::nullopt;
        return m_next++;
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::optional<JobOutput>> m_outputs;
    std::size_t m_window;
    std::size_t m_next = 0;
    std::size_t m_delivered = 0;
    bool m_stopped = false;
    std::exception_ptr m_failure;
};

} // namespace

void runOrderedJobs(std::size_t count, unsigned jobs, const std::function<JobTask()>& makeTask,
                    const std::function<void(JobOutput&&)>& deliver)
{
    const std::size_t threads = std::min<std::size_t>(std::max(jobs, 1u), count);
    if (threads <= 1) {
        if (count == 0)
            return;
        const JobTask task = makeTask();
        for (std::size_t index = 0; index < count; ++index)
            deliver(task(index));
        return;
    }

    OrderedRun run(count, threads);
    std::vector<std::thread> workers;
    workers.reserve(threads);
    std::exception_ptr deliveryFailure;
    try {
        for (std::size_t i = 0; i < threads; ++i)
            workers.emplace_back([&] { run.work(makeTask); });
        run.deliverAll(deliver);
    } catch (...) {
        deliveryFailure = std::current_exception();
    }
    run.stop();
    for (std::thread& worker : workers)
        worker.join();
    if (deliveryFailure)
        std::rethrow_exception(deliveryFailure);
    if (run.failure())
        std::rethrow_exception(run.failure());
}

} // namespace vorlane::cli
