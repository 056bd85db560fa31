#include "ordered_jobs.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <streambuf>
#include <vector>

#include "jobs/job_run.h"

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

// The ordering over a run of workers: each item's output held until its turn, written and
// delivered in index order on the calling thread.
class OrderedRun {
public:
    explicit OrderedRun(std::size_t count) : m_finished(count) {}

    // One thread's task wrapped so that the item's output goes through ItemOutput and a failure
    // wakes the delivery; the exception goes on to the run of workers, which stops.
    jobs::JobTask wrap(const std::function<OrderedTask()>& makeTask, std::ostream& out)
    {
        try {
            return [this, &out, task = makeTask()](std::size_t index) {
                try {
                    runItem(task, index, out);
                } catch (...) {
                    fail();
                    throw;
                }
            };
        } catch (...) {
            fail();
            throw;
        }
    }

    // Writes and delivers in order until every item is delivered or a thread failed; tells
    // `workers` of each delivered item, so that they run only a few items ahead of it.
    void deliverAll(std::ostream& out, const std::function<void(JobOutput&&)>& deliver, jobs::JobRun& workers)
    {
        for (std::size_t index = 0; index < m_finished.size(); ++index) {
            Finished finished;
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [&] { return m_finished[index].has_value() || m_failed; });
                if (m_failed)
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
            workers.consumedUpTo(index + 1);
        }
    }

    // True when every item before `index` is written, so that it may write straight through.
    // An item holding more than HoldLimit bytes waits for that; the first item not written
    // never waits, so every waiting item's turn comes.
    bool mayWrite(std::size_t index, std::size_t heldBytes)
    {
        std::unique_lock lock(m_mutex);
        if (heldBytes > HoldLimit)
            m_changed.wait(lock, [&] { return m_written == index || m_stopped || m_failed; });
        return m_written == index;
    }

    void stop()
    {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
        m_changed.notify_all();
    }

private:
    struct Finished {
        std::string held; // output not yet written
        JobOutput output;
    };

    void runItem(const OrderedTask& task, std::size_t index, std::ostream& out);

    void fail()
    {
        const std::lock_guard lock(m_mutex);
        m_failed = true;
        m_changed.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::optional<Finished>> m_finished;
    std::size_t m_written = 0; // items whose output is all written
    bool m_stopped = false;
    bool m_failed = false;
};

void OrderedRun::runItem(const OrderedTask& task, std::size_t index, std::ostream& out)
{
    ItemOutput itemOutput(out, this, index);
    std::ostream itemStream(&itemOutput);
    Finished finished;
    finished.output = task(index, itemStream);
    finished.held = itemOutput.finish();
    const std::lock_guard lock(m_mutex);
    m_finished[index] = std::move(finished);
    m_changed.notify_all();
}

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

void runOrderedJobs(std::size_t count, unsigned jobs, const std::function<OrderedTask()>& makeTask, std::ostream& out,
    const std::function<void(JobOutput&&)>& deliver)
{
    const std::size_t threads = std::min<std::size_t>(std::max(jobs, 1u), count);
    if (threads <= 1) {
        if (count == 0)
            return;
        const OrderedTask task = makeTask();
        for (std::size_t index = 0; index < count; ++index) {
            ItemOutput itemOutput(out, nullptr, index);
            std::ostream itemStream(&itemOutput);
            JobOutput output = task(index, itemStream);
            itemOutput.finish();
            deliver(std::move(output));
        }
        return;
    }

    OrderedRun run(count);
    jobs::JobRun workers(
        count, static_cast<unsigned>(threads), [&] { return run.wrap(makeTask, out); }, threads * AheadPerThread);
    std::exception_ptr deliveryFailure;
    try {
        run.deliverAll(out, deliver, workers);
    } catch (...) {
        deliveryFailure = std::current_exception();
    }
    run.stop();
    workers.cancel();
    std::exception_ptr workerFailure;
    try {
        workers.wait();
    } catch (...) {
        workerFailure = std::current_exception();
    }
    if (deliveryFailure)
        std::rethrow_exception(deliveryFailure);
    if (workerFailure)
        std::rethrow_exception(workerFailure);
}

} // namespace vorlane::cli
