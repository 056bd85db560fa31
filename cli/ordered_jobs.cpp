#include "ordered_jobs.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <streambuf>
#include <thread>
#include <vector>

namespace vorlane::cli {

namespace {

// Items handed out but not yet delivered, per thread: enough to keep every thread busy while
// one slow item holds up delivery, few enough that waiting outputs stay small.
constexpr std::size_t AheadPerThread = 8;

// An item that is not yet first in line holds at most about this much of its output before
// it waits for its turn.
constexpr std::size_t HoldLimit = std::size_t{16} << 20;

// Output is passed on in pieces of this size.
constexpr std::size_t PieceSize = std::size_t{1} << 16;

class OrderedRun;

// The output stream of one item: written straight to the run's stream while the item is
// first in line, held in memory until then.
class ItemOutput : public std::streambuf {
public:
    // Without a run the item is first in line from the start (a run on one thread).
    ItemOutput(std::ostream& out, OrderedRun* run, std::size_t index)
        : m_out(out), m_run(run), m_index(index), m_through(run == nullptr),
          m_buffer(std::make_unique_for_overwrite<char[]>(PieceSize))
    {
        setp(m_buffer.get(), m_buffer.get() + PieceSize);
    }

    // Passes on what is buffered; returns what is still held (empty once the item has come
    // first in line), for the run to write when the item's turn comes.
    std::string finish()
    {
        passBuffer();
        return std::move(m_held);
    }

protected:
    int_type overflow(int_type c) override
    {
        passBuffer();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }

    std::streamsize xsputn(const char* data, std::streamsize size) override
    {
        const auto length = static_cast<std::size_t>(size);
        if (length <= static_cast<std::size_t>(epptr() - pptr())) {
            std::copy(data, data + length, pptr());
            pbump(static_cast<int>(length));
        } else {
            passBuffer();
            pass(data, length);
        }
        return size;
    }

    int sync() override
    {
        passBuffer();
        return 0;
    }

private:
    void passBuffer()
    {
        if (pptr() != pbase())
            pass(pbase(), static_cast<std::size_t>(pptr() - pbase()));
        setp(m_buffer.get(), m_buffer.get() + PieceSize);
    }

    void pass(const char* data, std::size_t size);

    std::ostream& m_out;
    OrderedRun* m_run;
    std::size_t m_index;
    bool m_through;
    std::string m_held;
    std::unique_ptr<char[]> m_buffer;
};

class OrderedRun {
public:
    OrderedRun(std::size_t count, std::size_t threads)
        : m_finished(count), m_window(std::max<std::size_t>(threads * AheadPerThread, 1))
    {
    }

    void work(const std::function<JobTask()>& makeTask, std::ostream& out)
    {
        try {
            const JobTask task = makeTask();
            for (std::optional<std::size_t> index = take(); index; index = take()) {
                ItemOutput itemOutput(out, this, *index);
                std::ostream itemStream(&itemOutput);
                Finished finished;
                finished.output = task(*index, itemStream);
                finished.held = itemOutput.finish();
                const std::lock_guard lock(m_mutex);
                m_finished[*index] = std::move(finished);
                m_changed.notify_all();
            }
        } catch (...) {
            const std::lock_guard lock(m_mutex);
            if (!m_failure)
                m_failure = std::current_exception();
            m_changed.notify_all();
        }
    }

    // Writes and delivers in order until every item is delivered or a thread failed.
    void deliverAll(std::ostream& out, const std::function<void(JobOutput&&)>& deliver)
    {
        for (std::size_t index = 0; index < m_finished.size(); ++index) {
            Finished finished;
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [&] { return m_finished[index].has_value() || m_failure; });
                if (m_failure)
                    return;
                finished = std::move(*m_finished[index]);
                m_finished[index].reset();
            }
            out.write(finished.held.data(), static_cast<std::streamsize>(finished.held.size()));
            // Delivered before the next item may write: `deliver` may touch `out` itself, if
            // only by writing to a stream tied to it (std::cerr flushes std::cout), and the next
            // item writes to `out` from its own thread once it is first in line.
            deliver(std::move(finished.output));
            {
                const std::lock_guard lock(m_mutex);
                m_written = index + 1;
                m_changed.notify_all();
            }
        }
    }

    // True when every item before `index` is written, so that it may write straight through.
    // An item holding more than HoldLimit bytes waits for that; the first item not written
    // never waits, so every waiting item's turn comes.
    bool mayWrite(std::size_t index, std::size_t heldBytes)
    {
        std::unique_lock lock(m_mutex);
        if (heldBytes > HoldLimit)
            m_changed.wait(lock, [&] { return m_written == index || m_stopped || m_failure; });
        return m_written == index;
    }

    void stop()
    {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
        m_changed.notify_all();
    }

    std::exception_ptr failure() const { return m_failure; }

private:
    struct Finished {
        std::string held; // output not yet written
        JobOutput output;
    };

    // The next item to work on, once it is within the window; none when all are taken.
    std::optional<std::size_t> take()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_stopped || m_failure || m_next < m_written + m_window; });
        if (m_stopped || m_failure || m_next == m_finished.size())
            return std::nullopt;
        return m_next++;
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::optional<Finished>> m_finished;
    std::size_t m_window;
    std::size_t m_next = 0;
    std::size_t m_written = 0; // items whose output is all written
    bool m_stopped = false;
    std::exception_ptr m_failure;
};

void ItemOutput::pass(const char* data, std::size_t size)
{
    if (!m_through && m_run->mayWrite(m_index, m_held.size() + size)) {
        m_through = true;
        m_out.write(m_held.data(), static_cast<std::streamsize>(m_held.size()));
        m_held = std::string();
    }
    if (m_through)
        m_out.write(data, static_cast<std::streamsize>(size));
    else
        m_held.append(data, size);
}

} // namespace

void runOrderedJobs(std::size_t count, unsigned jobs, const std::function<JobTask()>& makeTask, std::ostream& out,
                    const std::function<void(JobOutput&&)>& deliver)
{
    const std::size_t threads = std::min<std::size_t>(std::max(jobs, 1u), count);
    if (threads <= 1) {
        if (count == 0)
            return;
        const JobTask task = makeTask();
        for (std::size_t index = 0; index < count; ++index) {
            ItemOutput itemOutput(out, nullptr, index);
            std::ostream itemStream(&itemOutput);
            JobOutput output = task(index, itemStream);
            itemOutput.finish();
            deliver(std::move(output));
        }
        return;
    }

    OrderedRun run(count, threads);
    std::vector<std::thread> workers;
    workers.reserve(threads);
    std::exception_ptr deliveryFailure;
    try {
        for (std::size_t i = 0; i < threads; ++i)
            workers.emplace_back([&] { run.work(makeTask, out); });
        run.deliverAll(out, deliver);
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
