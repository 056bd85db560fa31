#include "folder_overview_scan.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRunnable>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <optional>

#include "analysis/document_analysis.h"
#include "background_priority.h"

namespace vorlane::app {

// Shared by the window and the workers; the last of them to let go frees it.
struct FolderOverviewScan::Job {
    std::vector<std::string> paths;
    bool lineBreaksAreSentences = true;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> cancelled{false};
    std::mutex mutex;
    std::vector<DocumentFigures> finished;
};

namespace {


// The index of the next document to analyse; none when all are taken or the job is cancelled.
std::optional<std::size_t> takeNext(FolderOverviewScan::Job& job)
{
    if (job.cancelled)
        return std::nullopt;
    const std::size_t index = job.next.fetch_add(1);
    if (index >= job.paths.size())
        return std::nullopt;
    return index;
}

// The pool of the scans' workers, which lives as long as the application and waits for them at
// its end. Not Qt's global pool: Qt's painting hands image conversions to that one and waits for
// them, so workers that held it for a whole folder froze the window until the folder was done.
QThreadPool* scanPool()
{
    static QPointer<QThreadPool> pool;
    if (pool == nullptr) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setObjectName(QStringLiteral("FolderOverviewScanPool"));
    }
    return pool;
}

void work(FolderOverviewScan::Job& job)
{
    runBelowTheWindow();

    for (std::optional<std::size_t> index = takeNext(job); index; index = takeNext(job)) {
        DocumentFigures figures = analyzeDocumentFigures(job.paths[*index], job.lineBreaksAreSentences, true);
        const std::lock_guard lock(job.mutex);
        if (!job.cancelled)
            job.finished.push_back(std::move(figures));
    }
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
    const std::size_t workers = std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), m_job->paths.size());
    // Closing the window never waits for a document still being read; the program waits for it
    // only at exit.
    QThreadPool* pool = scanPool();
    pool->setMaxThreadCount(std::max(pool->maxThreadCount(), static_cast<int>(workers)));
    for (std::size_t i = 0; i < workers; ++i)
        pool->start(QRunnable::create([job = m_job] { work(*job); }));
}

void FolderOverviewScan::cancel()
{
    if (!m_job)
        return;
    const std::lock_guard lock(m_job->mutex);
    m_job->cancelled = true;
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
    return m_job ? std::min(m_job->next.load(), m_job->paths.size()) : 0;
}

} // namespace vorlane::app
