#pragma once
// Work on worker threads whose results come back to the GUI thread: the desktop program's one
// way to run work in the background (the main window's analyses, the folder overview, the
// sentence and repetition views' contents), over JobRun.
//
// runThenCallback(task, context, callback) runs `task` on a worker thread and hands its result
// to `callback` on `context`'s thread, through that thread's event loop; once `context` is
// deleted the callback is not run (the result is dropped unseen). runEachThenCallback() does the
// same for numbered items on several workers, each result as soon as its item is done.
//
// Nothing here waits on the GUI thread unless its caller asks (BackgroundJob::wait()). A job
// that its caller lets go of is kept by the application until its workers end, and waited for
// at the application's end only; without a QCoreApplication its last owner waits for it.
//
// A task must not throw: what it fails at belongs in its result. One that throws anyway ends
// its job, and its result (and those of the items not yet done) never come.

#include <QMetaObject>
#include <QObject>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>

#include "jobs/job_run.h"

namespace vorlane::jobs {

namespace detail {

// Where a job's results go: `context` until it is deleted. Results are posted from the
// workers; the callback runs on the context's thread.
class Delivery {
public:
    explicit Delivery(QObject* context);
    ~Delivery();
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;

    // Posts `call` to run on the context's thread, unless the context has gone. Any thread.
    void post(std::function<void()> call);
    // Stops watching the context (its owner, the job, is going).
    void release();

private:
    void contextGone();

    std::mutex m_mutex;
    QObject* m_context;
    QMetaObject::Connection m_watch;
};

} // namespace detail

class BackgroundJob {
public:
    BackgroundJob(std::size_t count, unsigned threads, std::function<JobTask()> makeTask,
        std::shared_ptr<detail::Delivery> delivery);
    // Cancels and waits for the workers.
    ~BackgroundJob();
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    // No item is started after this; an item in hand finishes and its result is still handed
    // over (a caller that does not want it drops it in its callback).
    void cancel();
    // Every worker has ended.
    bool finished() const;
    // Items that workers have begun, finished ones included.
    std::size_t startedCount() const;
    // Waits for every worker to end (a task's exception is dropped with its run).
    void wait();

private:
    std::shared_ptr<detail::Delivery> m_delivery;
    JobRun m_run;
};

namespace detail {

// Keeps `job` until its workers have ended (see the top of this file).
void keepUntilFinished(const std::shared_ptr<BackgroundJob>& job);

} // namespace detail

// Items 0 .. count-1 on up to `threads` workers. Each worker calls `makeTask` once (on its own
// thread: it may keep state of its own from one item to the next, and set its own priority),
// then task(index) for one item after another; each result goes to callback(index, result) on
// `context`'s thread, in the order the items finish. `makeTask` and `callback` must be safe
// to copy and to destroy on any thread (hold values and plain pointers, not Qt objects).
template <typename MakeTask, typename Callback>
std::shared_ptr<BackgroundJob> runEachThenCallback(
    std::size_t count, unsigned threads, MakeTask makeTask, QObject* context, Callback callback)
{
    using ItemTask = std::invoke_result_t<MakeTask&>;
    using Result = std::invoke_result_t<ItemTask&, std::size_t>;
    auto delivery = std::make_shared<detail::Delivery>(context);
    auto shared = std::make_shared<Callback>(std::move(callback));
    auto job = std::make_shared<BackgroundJob>(
        count, threads,
        [makeTask = std::move(makeTask), delivery, shared]() mutable -> JobTask {
            auto task = std::make_shared<ItemTask>(makeTask());
            return [task, delivery, shared](std::size_t index) {
                auto result = std::make_shared<Result>((*task)(index));
                delivery->post([shared, index, result] { (*shared)(index, std::move(*result)); });
            };
        },
        delivery);
    detail::keepUntilFinished(job);
    return job;
}

// `task()` on a worker thread, its result to callback(result) on `context`'s thread.
template <typename Task, typename Callback>
std::shared_ptr<BackgroundJob> runThenCallback(Task task, QObject* context, Callback callback)
{
    using Result = std::invoke_result_t<Task&>;
    return runEachThenCallback(
        1, 1, [task = std::move(task)] { return [task](std::size_t) mutable { return task(); }; }, context,
        [callback = std::move(callback)](std::size_t, Result&& result) mutable { callback(std::move(result)); });
}

} // namespace vorlane::jobs
