#include "background_job.h"

#include <QCoreApplication>
#include <QPointer>
#include <vector>

namespace vorlane::jobs {

namespace detail {

Delivery::Delivery(QObject* context) : m_context(context)
{
    // Emitted on the context's own thread as it goes, before its posted events are dropped:
    // nothing is posted to it after this.
    m_watch = QObject::connect(context, &QObject::destroyed, [this] { contextGone(); });
}

Delivery::~Delivery()
{
    release();
}

void Delivery::post(std::function<void()> call)
{
    const std::lock_guard lock(m_mutex);
    if (m_context == nullptr)
        return;
    // A call still waiting when the context is deleted goes with its other posted events.
    QMetaObject::invokeMethod(m_context, std::move(call), Qt::QueuedConnection);
}

void Delivery::release()
{
    QObject::disconnect(m_watch);
}

void Delivery::contextGone()
{
    const std::lock_guard lock(m_mutex);
    m_context = nullptr;
}

namespace {

// The jobs that their callers have let go of or still run, kept until their workers end; at
// the application's end the rest are cancelled and waited for.
class JobKeeper : public QObject {
public:
    using QObject::QObject;

    ~JobKeeper() override
    {
        for (const auto& job : m_jobs)
            job->cancel();
        m_jobs.clear(); // each job waits for its workers as it goes
    }

    void keep(const std::shared_ptr<BackgroundJob>& job)
    {
        std::erase_if(m_jobs, [](const auto& kept) { return kept->finished(); });
        m_jobs.push_back(job);
    }

private:
    std::vector<std::shared_ptr<BackgroundJob>> m_jobs;
};

} // namespace

void keepUntilFinished(const std::shared_ptr<BackgroundJob>& job)
{
    static QPointer<JobKeeper> keeper;
    if (keeper == nullptr && QCoreApplication::instance() != nullptr) {
        keeper = new JobKeeper(QCoreApplication::instance());
        keeper->setObjectName(QStringLiteral("BackgroundJobKeeper"));
    }
    if (keeper != nullptr)
        keeper->keep(job);
}

} // namespace detail

BackgroundJob::BackgroundJob(
    std::size_t count, unsigned threads, std::function<JobTask()> makeTask, std::shared_ptr<detail::Delivery> delivery)
    : m_delivery(std::move(delivery)), m_run(count, threads, std::move(makeTask))
{
}

BackgroundJob::~BackgroundJob()
{
    m_run.cancel();
    wait();
    m_delivery->release();
}

void BackgroundJob::cancel()
{
    m_run.cancel();
}

bool BackgroundJob::finished() const
{
    return m_run.finished();
}

std::size_t BackgroundJob::startedCount() const
{
    return m_run.startedCount();
}

void BackgroundJob::wait()
{
    try {
        m_run.wait();
    } catch (...) {
        // The job ended there; see the top of background_job.h.
    }
}

} // namespace vorlane::jobs
