#include "folder_overview_scan.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <algorithm>
#include <optional>

#include "analysis/document_analysis.h"
#include "app/platform/background_priority.h"
#include "jobs/background_job.h"

namespace vorlane::app {

FolderOverviewScan::FolderOverviewScan(QObject* parent, Analysis analysis)
    : QObject(parent), m_analysis(std::move(analysis))
{
    if (!m_analysis) {
        m_analysis = [](const std::string& path, const TextOptions& options, const StopFlag* stop) {
            return analyzeDocumentFigures(path, options, true, stop);
        };
    }
}

FolderOverviewScan::~FolderOverviewScan()
{
    // Whatever is on its way goes with this object.
    stop();
}

void FolderOverviewScan::start(std::vector<std::string> paths, const TextOptions& options, int threads)
{
    cancel();
    m_job.reset();
    if (paths.empty())
        return;
    m_stop = std::make_shared<StopFlag>();
    const std::size_t count = paths.size();
    // A worker's task: each worker runs below the window; a document's analysis writes no file.
    // One stopped on its way gives no figures.
    auto makeTask = [paths = std::make_shared<const std::vector<std::string>>(std::move(paths)), options, stop = m_stop,
                        analysis = m_analysis] {
        runBelowTheWindow();
        return [paths, options, stop, analysis](std::size_t index) -> std::optional<DocumentFigures> {
            try {
                return analysis((*paths)[index], options, stop.get());
            } catch (const AnalysisStopped&) {
                return std::nullopt;
            }
        };
    };
    m_job = jobs::runEachThenCallback(count, static_cast<unsigned>(std::max(threads, 1)), std::move(makeTask), this,
        [this, stop = m_stop](std::size_t, std::optional<DocumentFigures> figures) {
            // Only the scan running now hands over what it finished before its cancel.
            if (figures && stop == m_stop && (m_draining || !stop->requested()))
                emit analysed(*figures);
        });
}

void FolderOverviewScan::cancel()
{
    stop();
    // The figures that came before the stop are handed over now; any later is dropped.
    const QScopedValueRollback draining(m_draining, true);
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void FolderOverviewScan::stop()
{
    if (m_stop)
        m_stop->request();
    if (m_job)
        m_job->cancel();
}

std::size_t FolderOverviewScan::startedCount() const
{
    return m_job ? m_job->startedCount() : 0;
}

bool FolderOverviewScan::finished() const
{
    return !m_job || m_job->finished();
}

} // namespace vorlane::app
