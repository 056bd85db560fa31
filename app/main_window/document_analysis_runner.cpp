#include "document_analysis_runner.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include <malloc.h>
#include <sys/fsuid.h>
#include <unistd.h>

#include "analysis/file_error.h"
#include "analysis/working_folder.h"
#include "app/platform/background_priority.h"
#include "jobs/background_job.h"

namespace vorlane::app {

FileAccess currentFileAccess()
{
    // An invalid id changes nothing and answers the current one.
    return {
        static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1))), static_cast<gid_t>(::setfsgid(static_cast<gid_t>(-1)))};
}

DocumentAnalysisResult::DocumentAnalysisResult() = default;
DocumentAnalysisResult::~DocumentAnalysisResult() = default;
DocumentAnalysisResult::DocumentAnalysisResult(DocumentAnalysisResult&&) noexcept = default;
DocumentAnalysisResult& DocumentAnalysisResult::operator=(DocumentAnalysisResult&&) noexcept = default;

namespace {

constexpr int LargeBlockBytes = 256 * 1024;

// Runs the worker with the file access rights of the thread that made the request (they differ
// only where a thread changed its own, as a program running as root may), and restores its own.
class FileAccessAs {
public:
    explicit FileAccessAs(const FileAccess& access)
        : m_own(currentFileAccess()), m_changed(access.uid != m_own.uid || access.gid != m_own.gid)
    {
        if (m_changed) {
            ::setfsgid(access.gid);
            ::setfsuid(access.uid);
        }
    }
    ~FileAccessAs()
    {
        if (m_changed) {
            ::setfsuid(m_own.uid);
            ::setfsgid(m_own.gid);
        }
    }
    FileAccessAs(const FileAccessAs&) = delete;
    FileAccessAs& operator=(const FileAccessAs&) = delete;

private:
    FileAccess m_own;
    bool m_changed;
};

// The text that the window keeps of a document: as much as the views and the occurrences use,
// the whole working text of any document small enough for the word lists.
constexpr std::size_t KeptTextLimit = WordListTextBound;

// The analysis as the window runs it, its working file written in a private folder of `parent`.
DocumentAnalysisResult analyse(const DocumentAnalysisRunner::Analysis& analysis,
    const DocumentAnalysisRunner::DraftMaker& draftMaker, const DocumentAnalysisOptions& options,
    const std::string& parent, const std::string& path)
{
    DocumentAnalysisResult result;
    try {
        try {
            result.folder = std::make_unique<WorkingFolder>(parent);
        } catch (const std::exception&) {
            // Said as the working file itself would say it: the folder cannot take it.
            throw cannotCreateFile(workingFilePathIn(parent));
        }
        DocumentAnalysis analysed = analysis(path, options);
        if (analysed.hasText)
            writeWorkingFile(workingFilePathIn(result.folder->path()), analysed.text);
        if (draftMaker)
            result.draft = draftMaker(analysed);
        if (analysed.text.size() > KeptTextLimit) {
            analysed.text.resize(KeptTextLimit);
            analysed.text.shrink_to_fit();
        }
        result.analysed = std::move(analysed);
    } catch (...) {
        result.error = std::current_exception();
    }
    return result;
}

} // namespace

void adoptDocumentAnalysis(DocumentAnalysis& shown, const std::string& workingFilePath, DocumentAnalysisResult& result)
{
    shown = DocumentAnalysis{};
    // The working file is the shown document's: a document that writes none, or fails, must
    // not leave the previous one's there. unlink() leaves alone a folder in its place.
    ::unlink(workingFilePath.c_str());
    if (result.error)
        std::rethrow_exception(result.error);
    if (!result.analysed)
        return;
    DocumentAnalysis& analysed = *result.analysed;
    // As the analysis itself says it when the working file's place cannot take a file.
    if (analysed.hasText && std::rename(workingFilePathIn(result.folder->path()).c_str(), workingFilePath.c_str()) != 0)
        throw cannotCreateFile(workingFilePath);
    shown = std::move(analysed);
    if (!shown.fileFound)
        shown.path.clear();
}

DocumentAnalysisRunner::DocumentAnalysisRunner(
    std::string workingFolder, ResultHandler handler, QObject* parent, Analysis analysis)
    : QObject(parent), m_workingFolder(std::move(workingFolder)), m_handler(std::move(handler)),
      m_analysis(std::move(analysis))
{
    // Large blocks (a document's text, the pieces it is read in) straight from the system and
    // back to it when freed. The allocator's default raises this threshold to the largest block
    // freed so far, after which such blocks come from the worker's arena and leave it
    // fragmented around the lists the window keeps; a long session then grows by megabytes.
    // A fixed threshold costs the analysis a few per cent.
    ::mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
}

DocumentAnalysisRunner::~DocumentAnalysisRunner()
{
    m_waiting.reset();
    stopAll();
    // Their results, if they come, go with this object unseen.
    for (const Running& running : m_running)
        running.job->wait();
}

std::uint64_t DocumentAnalysisRunner::start(DocumentAnalysisOptions options, std::string path)
{
    stopAll();
    Request request;
    request.generation = ++m_generation;
    request.options = std::move(options);
    // Whole, for the working file; cut to what the window keeps once that is written.
    request.options.keptTextLimit = SIZE_MAX;
    request.path = std::move(path);
    request.access = currentFileAccess();
    request.stop = std::make_shared<StopFlag>();
    request.options.stop = request.stop.get();
    m_awaited = request.generation;
    if (runningCount() < MaxRunning)
        launch(std::move(request));
    else
        m_waiting = std::move(request); // replaces an older one that waited
    return m_generation;
}

void DocumentAnalysisRunner::supersede()
{
    ++m_generation;
    m_awaited = 0;
    m_waiting.reset();
    stopAll();
}

void DocumentAnalysisRunner::stopAll()
{
    for (const Running& running : m_running)
        running.stop->request();
}

void DocumentAnalysisRunner::launch(Request request)
{
    const std::uint64_t generation = request.generation;
    auto job = jobs::runThenCallback(
        [analysis = m_analysis, draftMaker = m_draftMaker, options = std::move(request.options),
            path = std::move(request.path), access = request.access, parent = m_workingFolder, stop = request.stop] {
            runBelowTheWindow();
            const FileAccessAs rights(access);
            return std::make_shared<DocumentAnalysisResult>(analyse(analysis, draftMaker, options, parent, path));
        },
        this, [this, generation](std::shared_ptr<DocumentAnalysisResult> result) { ended(generation, *result); });
    m_running.push_back({generation, std::move(request.stop), std::move(job)});
}

void DocumentAnalysisRunner::ended(std::uint64_t generation, DocumentAnalysisResult& result)
{
    const auto running = std::find_if(
        m_running.begin(), m_running.end(), [generation](const Running& r) { return r.generation == generation; });
    const bool stopped = running == m_running.end() || running->stop->requested();
    if (running != m_running.end())
        m_running.erase(running);
    // A stopped or superseded result is dropped here, and its private folder with it.
    if (!stopped && generation == m_awaited) {
        m_awaited = 0;
        m_handler(result);
    }
    result = DocumentAnalysisResult{};
    // The workers' allocator arenas keep the pages a document's analysis freed (its text, its
    // lists) between live blocks; handing them back keeps a long session's memory flat.
    ::malloc_trim(0);
    if (m_waiting && runningCount() < MaxRunning) {
        Request waiting = std::move(*m_waiting);
        m_waiting.reset();
        launch(std::move(waiting));
    }
}

} // namespace vorlane::app
