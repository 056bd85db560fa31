#pragma once
// The main window's analysis of one document, run on a thread of its own so that the window
// stays responsive. Every request gets the next generation number; only the result of the
// newest request is handed to the GUI thread, and results of older (superseded) requests are
// dropped unseen. Each analysis writes its working file in a private folder beside the
// window's working file, and only the result that is taken moves it into place: a superseded
// analysis never writes the working file. The working file is written from the analysed text
// for the user; nothing reads it back.
//
// The analyses run on a pool of their own whose two threads stay (their allocator arenas are
// reused, so a long session's memory stays flat), each with the file access rights the GUI
// thread had when it asked. A newer request starts at once beside an older one still running;
// a request made while two run waits, and a newer one replaces it.

#include <QObject>
#include <QThreadPool>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "analysis/document_analysis.h"
#include "analysis/standard/standard_text.h"

namespace vorlane {
class WorkingFolder;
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

    std::optional<DocumentAnalysis> analysed;       // its working file, when it has text, is in `folder`
    std::optional<StandardFigures> standardFigures; // the standard page's; none without text
    std::unique_ptr<WorkingFolder> folder;
    std::exception_ptr error;
};

// Makes `shown` the analysed document: its working file moved to `workingFilePath`, its
// record, lists, spans and the beginning of its text that the views and the occurrences use.
// A document that was not found leaves `shown` naming none (an empty path). Rethrows the
// analysis's error (`shown` then holds no document). Throws FileError when the working file
// cannot be moved into place.
void adoptDocumentAnalysis(DocumentAnalysis& shown, const std::string& workingFilePath, DocumentAnalysisResult& result);

class DocumentAnalysisRunner : public QObject {
    Q_OBJECT

public:
    using ResultHandler = std::function<void(DocumentAnalysisResult&)>;

    // `workingFolder`: where the private folders are made (the folder of the window's working
    // file). `handler` gets the newest request's result on the GUI thread.
    DocumentAnalysisRunner(std::string workingFolder, ResultHandler handler, QObject* parent = nullptr);
    // Waits for the threads still running; their results are dropped.
    ~DocumentAnalysisRunner() override;

    // Analyses the document at `path` with the sentence option and sentence collection of
    // `options` (the runner adds the word lists, the standard figures and the whole text),
    // superseding every earlier request. Returns the request's generation.
    std::uint64_t start(const DocumentAnalysisOptions& options, std::string path);
    // Drops every request made so far: none of their results is handed over.
    void supersede();

    std::uint64_t generation() const { return m_generation; }
    // The newest request waits for its result.
    bool isBusy() const { return m_awaited != 0; }
    // Analyses still running (superseded ones included).
    int runningCount() const { return m_running; }

    // At most this many analyses run at once.
    static constexpr int MaxRunning = 2;

private:
    struct Request {
        std::uint64_t generation = 0;
        FileAccess access;
        DocumentAnalysisOptions options;
        std::string path;
    };

    void launch(Request request);
    void deliver(std::uint64_t generation, std::shared_ptr<DocumentAnalysisResult> result);
    void ended();

    std::string m_workingFolder;
    ResultHandler m_handler;
    std::uint64_t m_generation = 0;
    std::uint64_t m_awaited = 0; // generation whose result is awaited; 0 for none
    std::optional<Request> m_waiting;
    int m_running = 0;
    QThreadPool m_pool;
};

} // namespace vorlane::app
