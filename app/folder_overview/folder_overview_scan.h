#pragma once
// The folder overview's analyses, on worker threads (jobs::runEachThenCallback): each worker
// analyses one document after another, and each document's figures come to the GUI thread as
// the signal analysed(). Cancelling sets the scan's stop flag, so that a document still being
// read gives up, and starts no other; the documents finished before it are signalled at once,
// and nothing after it. A scan let go of (its window closed) is never waited for; the program
// waits for its workers only at exit.

#include <QObject>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analysis/document_figures.h"
#include "analysis/stop_flag.h"
#include "analysis/text_options.h"

namespace vorlane::jobs {
class BackgroundJob;
}

namespace vorlane::app {

class FolderOverviewScan : public QObject {
    Q_OBJECT

public:
    // How one document is analysed: analyzeDocumentFigures() with the standard figures, or a
    // stand-in in tests. It may throw AnalysisStopped once `stop` is set.
    using Analysis
        = std::function<DocumentFigures(const std::string& path, const TextOptions& options, const StopFlag* stop)>;

    explicit FolderOverviewScan(QObject* parent = nullptr, Analysis analysis = {});
    // Cancels what is left; the workers end on their own, without this object.
    ~FolderOverviewScan() override;

    // Cancels a running scan and starts analysing `paths` with `options` on `threads` workers
    // (at most one per document).
    void start(std::vector<std::string> paths, const TextOptions& options, int threads);
    // Stops the scan; the figures of the documents finished before are signalled before it
    // returns.
    void cancel();

    // Documents that workers have begun, finished ones included: after a cancel it stops
    // growing (tests see the remaining work left undone).
    std::size_t startedCount() const;
    // Every worker has ended (after a cancel: the document in hand gave up); true before a start.
    bool finished() const;

signals:
    // One document's figures, in the order the documents finish; never after a cancel.
    void analysed(const DocumentFigures& figures);

private:
    void stop();

    Analysis m_analysis;
    bool m_draining = false; // the figures finished before a cancel are signalled
    std::shared_ptr<StopFlag> m_stop;
    std::shared_ptr<jobs::BackgroundJob> m_job;
};

} // namespace vorlane::app
