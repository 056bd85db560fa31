#pragma once
// The folder overview's analyses, on a pool of worker threads. Each worker analyses one
// document after another in a working folder of its own; the window collects the finished
// figures on its own thread (takeFinished) and only inserts them. Cancelling stops every
// worker before its next document; one still being read finishes unseen, and what finished
// before the cancel can still be taken.

#include <memory>
#include <string>
#include <vector>

#include "analysis/document_figures.h"

namespace vorlane::app {

class FolderOverviewScan {
public:
    FolderOverviewScan() = default;
    // Cancels what is left; the workers end on their own, without this object.
    ~FolderOverviewScan();
    FolderOverviewScan(const FolderOverviewScan&) = delete;
    FolderOverviewScan& operator=(const FolderOverviewScan&) = delete;

    // Cancels a running scan and starts analysing `paths` on `threads` workers (at most one
    // per document). The figures come out in the order the documents finish.
    void start(std::vector<std::string> paths, bool lineBreaksAreSentences, int threads);
    void cancel();

    // Figures finished since the last call and before a cancel.
    std::vector<DocumentFigures> takeFinished();

    // Documents that workers have begun, finished ones included: after a cancel it stops
    // growing (tests see the remaining work left undone).
    std::size_t startedCount() const;

    struct Job;

private:
    std::shared_ptr<Job> m_job;
};

} // namespace vorlane::app
