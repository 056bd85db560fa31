#pragma once
// The main window's analysis of one document, run on a worker thread (jobs::runThenCallback) so
// that the window stays responsive. Every request gets the next generation number and a stop
// flag of its own; only the result of the newest request is handed to the GUI thread. A newer
// request, supersede() and the runner's end set the flags of the requests before: a stopped
// analysis gives up at its next checkpoint, and its result, if it comes, is dropped unseen.
// Each analysis writes its working file in a private folder beside the window's working file,
// and only the result that is taken moves it into place: a superseded analysis never writes the
// working file. The working file is written from the analysed text for the user; nothing reads
// it back.
//
// Each analysis runs with the file access rights the GUI thread had when it asked, below the
// window in the scheduler's eyes. A newer request starts at once beside an older one still
// running; a request made while two run waits, and a newer one replaces it.

#include <QObject>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "analysis/document_analysis.h"
#include "analysis/history/draft_record.h"

namespace vorlane {
class WorkingFolder;
}

namespace vorlane::jobs {
class BackgroundJob;
}

namespace vorlane::app {

// The user and group whose rights a thread's file access has.
struct FileAccess {
    uid_t uid = 0;
    gid_t gid = 0;
};
FileAccess currentFileAccess();

// What one analysis produced: the document's state, or the error it raised.
struct DocumentAnalysisResult {
    DocumentAnalysisResult();
    ~DocumentAnalysisResult();
    DocumentAnalysisResult(DocumentAnalysisResult&&) noexcept;
    DocumentAnalysisResult& operator=(DocumentAnalysisResult&&) noexcept;

    std::optional<DocumentAnalysis> analysed; // its working file, when it has text, is in `folder`
    std::unique_ptr<WorkingFolder> folder;
    std::exception_ptr error;
    // Its draft for the history, made on the worker from the whole value (setDraftMaker()).
    std::optional<history::DraftRecord> draft;
};

// Makes `shown` the analysed document: its working file moved to `workingFilePath`, its
// record, lists, spans, standard figures and model, and the beginning of its text that the
// views and the occurrences use.
// A document that was not found leaves `shown` naming none (an empty path). Rethrows the
// analysis's error (`shown` then holds no document). Throws FileError when the working file
// cannot be moved into place.
void adoptDocumentAnalysis(DocumentAnalysis& shown, const std::string& workingFilePath, DocumentAnalysisResult& result);

class DocumentAnalysisRunner : public QObject {
    Q_OBJECT

public:
    using ResultHandler = std::function<void(DocumentAnalysisResult&)>;
    // How a document is analysed: analyzeDocument(), or a stand-in in tests.
    using Analysis = std::function<DocumentAnalysis(const std::string& path, const DocumentAnalysisOptions& options)>;
    // What the history keeps of an analysis, made on its worker before the text is cut to what
    // the window keeps; it must not throw.
    using DraftMaker = std::function<std::optional<history::DraftRecord>(const DocumentAnalysis& analysed)>;

    // `workingFolder`: where the private folders are made (the folder of the window's working
    // file). `handler` gets the newest request's result on the GUI thread.
    DocumentAnalysisRunner(
        std::string workingFolder, ResultHandler handler, QObject* parent = nullptr,
        Analysis analysis = [](const std::string& path, const DocumentAnalysisOptions& options) {
            return analyzeDocument(path, options);
        });
    // Stops every analysis still running and waits for it; no result is handed over.
    ~DocumentAnalysisRunner() override;

    // Analyses the document at `path` with `options` (the runner adds its stop flag and keeps
    // the whole text until the working file is written), superseding every earlier request.
    // Returns the request's generation.
    std::uint64_t start(DocumentAnalysisOptions options, std::string path);
    // Stops every request made so far: none of their results is handed over.
    void supersede();
    // Each request from now on makes its result's draft with `maker` (none: no draft).
    void setDraftMaker(DraftMaker maker) { m_draftMaker = std::move(maker); }

    // The newest request waits for its result.
    bool isBusy() const { return m_awaited != 0; }
    // Analyses still running (superseded ones included).
    int runningCount() const { return static_cast<int>(m_running.size()); }

    // At most this many analyses run at once.
    static constexpr int MaxRunning = 2;

private:
    struct Request {
        std::uint64_t generation = 0;
        FileAccess access;
        DocumentAnalysisOptions options;
        std::string path;
        std::shared_ptr<StopFlag> stop;
    };
    struct Running {
        std::uint64_t generation = 0;
        std::shared_ptr<StopFlag> stop;
        std::shared_ptr<jobs::BackgroundJob> job;
    };

    void launch(Request request);
    void ended(std::uint64_t generation, DocumentAnalysisResult& result);
    void stopAll();

    std::string m_workingFolder;
    ResultHandler m_handler;
    Analysis m_analysis;
    DraftMaker m_draftMaker;
    std::uint64_t m_generation = 0;
    std::uint64_t m_awaited = 0; // generation whose result is awaited; 0 for none
    std::optional<Request> m_waiting;
    std::vector<Running> m_running;
};

} // namespace vorlane::app
