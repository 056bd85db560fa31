// Work handed back to the GUI thread: each result reaches its callback there, once; none
// reaches a context that is gone; a cancelled job starts nothing more; a job let go of still
// ends its work and delivers.

#include "jobs/background_job.h"

#include <QCoreApplication>
#include <QObject>
#include <QTest>
#include <QThread>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace vorlane::jobs {
namespace {

using namespace std::chrono_literals;

// Until `done` or a few seconds, the GUI thread handling its events meanwhile.
bool waitFor(const std::function<bool()>& done)
{
    return QTest::qWaitFor(done, 10000);
}

TEST(BackgroundJob, TheResultReachesTheCallbackOnTheContextsThread)
{
    QObject context;
    std::thread::id worker;
    std::thread::id deliveredOn;
    int delivered = 0;
    int result = 0;
    runThenCallback(
        [&] {
            worker = std::this_thread::get_id();
            return 42;
        },
        &context,
        [&](int value) {
            deliveredOn = std::this_thread::get_id();
            result = value;
            ++delivered;
        });
    EXPECT_EQ(0, delivered); // never before the event loop runs
    ASSERT_TRUE(waitFor([&] { return delivered > 0; }));
    QTest::qWait(20);
    EXPECT_EQ(1, delivered);
    EXPECT_EQ(42, result);
    EXPECT_NE(std::this_thread::get_id(), worker);
    EXPECT_EQ(std::this_thread::get_id(), deliveredOn);
}

TEST(BackgroundJob, NoCallbackOnceTheContextIsGone)
{
    // The result's own end shows that it was dropped rather than lost.
    struct Result {
        std::shared_ptr<std::atomic<int>> ends = std::make_shared<std::atomic<int>>(0);
        ~Result()
        {
            if (ends)
                ++*ends;
        }
        Result() = default;
        Result(Result&& other) noexcept : ends(std::move(other.ends)) {}
    };
    std::atomic<bool> release = false;
    std::shared_ptr<std::atomic<int>> ends;
    bool called = false;
    std::shared_ptr<BackgroundJob> job;
    for (const bool goneBeforeTheResult : {true, false}) {
        SCOPED_TRACE(goneBeforeTheResult ? "gone while the task runs" : "gone while the result waits");
        release = !goneBeforeTheResult;
        auto* context = new QObject;
        std::atomic<bool> taskEnded = false;
        job = runThenCallback(
            [&] {
                while (!release)
                    std::this_thread::sleep_for(1ms);
                Result made;
                ends = made.ends;
                taskEnded = true;
                return made;
            },
            context, [&](Result&&) { called = true; });
        if (!goneBeforeTheResult) {
            // Posted, not yet handled: the event goes with the context.
            while (!taskEnded)
                std::this_thread::sleep_for(1ms);
            job->wait();
        }
        delete context;
        release = true;
        job->wait();
        QTest::qWait(30);
        EXPECT_FALSE(called);
        ASSERT_TRUE(ends);
        EXPECT_TRUE(waitFor([&] { return ends->load() > 0; }));
        ends.reset();
    }
}

TEST(BackgroundJob, EachItemOnceAndACancelStartsNothingMore)
{
    QObject context;
    constexpr std::size_t Items = 200;
    std::mutex mutex;
    std::set<std::thread::id> taskThreads;
    std::size_t tasksMade = 0;
    std::vector<int> deliveries(Items, 0);
    std::size_t delivered = 0;
    const auto job = runEachThenCallback(
        Items, 3,
        [&] {
            const std::lock_guard lock(mutex);
            taskThreads.insert(std::this_thread::get_id());
            ++tasksMade;
            return [](std::size_t index) { return index * 2; };
        },
        &context,
        [&](std::size_t index, std::size_t doubled) {
            EXPECT_EQ(index * 2, doubled);
            ++deliveries[index];
            ++delivered;
        });
    ASSERT_TRUE(waitFor([&] { return delivered == Items; }));
    EXPECT_EQ(std::vector<int>(Items, 1), deliveries);
    // One task a worker, made on it; a worker that comes late on a busy machine may find
    // every item taken and make none.
    EXPECT_LE(tasksMade, 3u);
    EXPECT_EQ(tasksMade, taskThreads.size());
    EXPECT_TRUE(waitFor([&] { return job->finished(); }));

    // Cancelled while slow items run: those in hand finish and come, nothing else starts.
    std::atomic<bool> release = false;
    std::size_t slowDelivered = 0;
    const auto slow = runEachThenCallback(
        Items, 2,
        [&] {
            return [&](std::size_t index) {
                while (!release)
                    std::this_thread::sleep_for(1ms);
                return index;
            };
        },
        &context, [&](std::size_t, std::size_t) { ++slowDelivered; });
    ASSERT_TRUE(waitFor([&] { return slow->startedCount() == 2; }));
    slow->cancel();
    release = true;
    slow->wait();
    EXPECT_EQ(2u, slow->startedCount());
    EXPECT_TRUE(waitFor([&] { return slowDelivered == 2; }));
    QTest::qWait(20);
    EXPECT_EQ(2u, slowDelivered);
}

TEST(BackgroundJob, AJobLetGoOfStillEndsItsWorkAndDelivers)
{
    QObject context;
    bool delivered = false;
    {
        const auto job = runThenCallback(
            [] {
                std::this_thread::sleep_for(30ms);
                return true;
            },
            &context, [&](bool value) { delivered = value; });
    } // the caller lets go at once: nothing waits here
    EXPECT_FALSE(delivered);
    EXPECT_TRUE(waitFor([&] { return delivered; }));
}

} // namespace
} // namespace vorlane::jobs
