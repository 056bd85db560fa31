#include "folder_overview_scan.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <algorithm>
#include <mutex>

#include "analysis/document_analysis.h"
#include "app/platform/background_priority.h"
#include "jobs/job_run.h"

namespace vorlane::app {

// Shared by the window and the keeper of scans; the last of them to let go frees it.
struct FolderOverviewScan::Job {
    std::vector<std::string> paths;
    bool lineBreaksAreSentences = true;
    std::mutex mutex;
    bool cancelled = false;
    std::vector<DocumentFigures> finished;
    std::unique_ptr<jobs::JobRun> run; // last: its workers end before the rest goes
};

namespace {

// Scans the window has let go of or is running, kept until their workers end and waited for
// at the application's end. Closing the window never waits for a document still being read;
// the program waits for it only at exit.
class ScanKeeper : public QObject {
public:
    using QObject::QObject;

    ~ScanKeeper() override
    {
        for (const auto& job : m_jobs)
            job->run->cancel();
        m_jobs.clear(); // each run waits for its workers as it goes
    }

    void keep(std::shared_ptr<FolderOverviewScan::Job> job)
    {
        std::erase_if(m_jobs, [](const auto& kept) { return kept->run->finished(); });
        m_jobs.push_back(std::move(job));
    }

private:
    std::vector<std::shared_ptr<FolderOverviewScan::Job>> m_jobs;
};

// The application's keeper of scans; none without an application, when each scan's last owner
// waits for its workers.
ScanKeeper* scanKeeper()
{
    static QPointer<ScanKeeper> keeper;
    if (keeper == nullptr && QCoreApplication::instance() != nullptr) {
        keeper = new ScanKeeper(QCoreApplication::instance());
        keeper->setObjectName(QStringLiteral("FolderOverviewScanKeeper"));
    }
    return keeper;
}

// A worker's task: each worker runs below the window; a document's analysis writes no file.
jobs::JobTask makeWorkerTask(FolderOverviewScan::Job& job)
{
    runBelowTheWindow();

    return [&job](std::size_t index) {
        DocumentFigures figures
            = analyzeDocumentFigures(job.paths[index], textOptionsFor(job.lineBreaksAreSentences), true);
        const std::lock_guard lock(job.mutex);
        if (!job.cancelled)
            job.finished.push_back(std::move(figures));
    };
}

} // namespace

FolderOverviewScan::~FolderOverviewScan()
{
    cancel();
}

void FolderOverviewScan::start(std::vector<std::string> paths, bool lineBreaksAreSentences, int threads)
{
    cancel();
    m_job = std::make_shared<Job>(); // what the cancelled job finished goes with it
    m_job->paths = std::move(paths);
    m_job->lineBreaksAreSentences = lineBreaksAreSentences;
    if (m_job->paths.empty())
        return;
    Job& job = *m_job;
    job.run = std::make_unique<jobs::JobRun>(
        job.paths.size(), static_cast<unsigned>(std::max(threads, 1)), [&job] { return makeWorkerTask(job); });
    if (ScanKeeper* keeper = scanKeeper())
        keeper->keep(m_job);
}

void FolderOverviewScan::cancel()
{
    if (!m_job)
        return;
    {
        const std::lock_guard lock(m_job->mutex);
        m_job->cancelled = true;
    }
    if (m_job->run)
        m_job->run->cancel();
}

std::vector<DocumentFigures> FolderOverviewScan::takeFinished()
{
    std::vector<DocumentFigures> finished;
    if (!m_job)
        return finished;
    const std::lock_guard lock(m_job->mutex);
    finished.swap(m_job->finished);
    return finished;
}

std::size_t FolderOverviewScan::startedCount() const
{
    return m_job && m_job->run ? m_job->run->startedCount() : 0;
}

} // namespace vorlane::app
