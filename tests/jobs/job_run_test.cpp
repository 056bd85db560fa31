// The job runner: every item once, per-thread tasks, cancelling, holding back behind a slow
// consumer, and failures.

#include "jobs/job_run.h"

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace vorlane::jobs {
namespace {

using namespace std::chrono_literals;

TEST(JobRun, EveryItemOnceEachThreadWithItsOwnTask)
{
    // The cases bound the number of threads from both sides: 4 threads asked for one item give 1,
    // 0 threads asked for three items still give 1, and with no items not even a task is made.
    struct Case {
        std::size_t count;
        unsigned threads;
        std::size_t expectedThreads; // one per item at most, at least one
    };
    for (const Case c : {Case{0, 4, 0}, Case{1, 4, 1}, Case{3, 0, 1}, Case{100, 3, 3}, Case{7, 7, 7}}) {
        std::mutex mutex;
        std::vector<int> runs(c.count, 0);
        std::map<std::thread::id, int> tasksMade;  // per thread
        std::set<std::thread::id> threadsUsed;     // by the items
        {
            // This factory runs on the worker threads, possibly on several at once, so the shared
            // map is changed under the lock.
            JobRun run(c.count, c.threads, [&] {
                const std::thread::id maker = std::this_thread::get_id();
                {
                    const std::lock_guard lock(mutex);
                    ++tasksMade[maker];
                }
                // The id is captured by value because it is a local of the factory call, which has
                // returned by the time the items run. What is captured by reference outlives the
                // run.
                return [&, maker](std::size_t index) {
                    const std::lock_guard lock(mutex);
                    EXPECT_EQ(maker, std::this_thread::get_id()); // a task stays on its own thread
                    ++runs[index];
                    threadsUsed.insert(std::this_thread::get_id());
                };
            });
            // The vectors and sets are read below without the lock, so the workers must have
            // finished first.
            run.wait();
            EXPECT_TRUE(run.finished());
            EXPECT_EQ(c.count, run.startedCount());
        }
        EXPECT_EQ(std::vector<int>(c.count, 1), runs) << c.count << " items on " << c.threads;
        EXPECT_EQ(c.expectedThreads, tasksMade.size()) << c.count << " items on " << c.threads;
        for (const auto& [thread, made] : tasksMade)
            EXPECT_EQ(1, made);
        // The thread that calls wait() does no items itself.
        EXPECT_FALSE(threadsUsed.contains(std::this_thread::get_id()));
    }
}

TEST(JobRun, CancelStopsEveryWorkerBeforeItsNextItem)
{
    std::atomic<bool> release{false};
    std::atomic<std::size_t> begun{0};
    JobRun run(1000, 2, [&] {
        // Each worker is held inside its first item until the test lets go, which makes the count
        // after the cancel exact.
        return [&](std::size_t) {
            ++begun;
            while (!release)
                std::this_thread::sleep_for(1ms);
        };
    });
    // Cancelling before both workers hold an item could leave fewer than 2 started.
    while (begun < 2)
        std::this_thread::sleep_for(1ms);
    // The cancel must come before the release; the other way round, a worker could finish its item
    // and take a third.
    run.cancel();
    release = true;
    run.wait();
    EXPECT_TRUE(run.cancelled());
    EXPECT_EQ(2u, run.startedCount()); // the items in hand, and none after them
    EXPECT_EQ(2u, begun.load());
}

TEST(JobRun, WorkersStayWithinTheirLeadOverTheConsumer)
{
    const std::size_t maxAhead = 4;
    std::atomic<std::size_t> consumed{0};
    std::atomic<bool> overran{false};
    JobRun run(
        50, 3,
        [&] {
            return [&](std::size_t index) {
                // With a lead of 4 and nothing consumed, items 0 to 3 may run, and item 4 has to
                // wait for consumedUpTo(1).
                if (index >= consumed + maxAhead)
                    overran = true;
            };
        },
        maxAhead);
    // The consumer, slower than the workers: a worker waits for it rather than running ahead.
    for (std::size_t i = 0; i < 50; ++i) {
        std::this_thread::sleep_for(200us);
        EXPECT_LE(run.startedCount(), consumed + maxAhead);
        // Raised before the workers are told: one woken by the next call would otherwise compare
        // its index with the old count and report an overrun that never was.
        consumed = i + 1;
        run.consumedUpTo(i + 1);
    }
    run.wait();
    EXPECT_FALSE(overran.load());
    EXPECT_EQ(50u, run.startedCount());
}

TEST(JobRun, TheFirstFailureStopsTheRunAndIsRethrown)
{
    struct Case {
        const char* name;
        bool makeTaskThrows;
    };
    for (const Case c : {Case{"a task throws", false}, Case{"making a task throws", true}}) {
        std::atomic<std::size_t> done{0};
        JobRun run(10000, 3, [&] {
            if (c.makeTaskThrows)
                throw std::runtime_error("no task");
            return [&](std::size_t index) {
                if (index == 5)
                    throw std::runtime_error("item 5");
                // Slows the other workers, so that the failure of item 5 reaches them long before
                // 1000 items are done.
                std::this_thread::sleep_for(100us);
                ++done;
            };
        });
        EXPECT_THROW(run.wait(), std::runtime_error) << c.name;
        EXPECT_TRUE(run.cancelled()) << c.name;
        EXPECT_LT(done.load(), 1000u) << c.name; // the rest was left undone
    }
}

} // namespace
} // namespace vorlane::jobs
