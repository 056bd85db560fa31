/*
 * Runs document analyses on threads of their own and passes a result to the handler in the
 * runner's thread. start() copies the options into a fresh Analysis and launches it, or parks it
 * as the one waiting request while MaxRunning threads are busy; threadEnded() launches the parked
 * one. Generation numbers decide whose result counts: deliver() passes on a result only while its
 * number equals m_awaited. adoptDocumentAnalysis() moves a result into another Analysis, or
 * rethrows the error it carries.
 */
#include "document_analysis_runner.h"

#include <QThread>

#include <algorithm>
#include <cstdio>
#include <utility>

#include <unistd.h>

#include "analysis/file_error.h"
#include "analysis/working_folder.h"

namespace vorlane::app {

DocumentAnalysisResult::DocumentAnalysisResult() = default;
DocumentAnalysisResult::~DocumentAnalysisResult() = default;
DocumentAnalysisResult::DocumentAnalysisResult(DocumentAnalysisResult&&) noexcept = default;
DocumentAnalysisResult& DocumentAnalysisResult::operator=(DocumentAnalysisResult&&) noexcept = default;

namespace {

// The analysis as the window runs it, in a private folder of `parent`.
DocumentAnalysisResult analyse(Analysis& analysis, const std::string& parent, const std::string& path)
{
    DocumentAnalysisResult result;
    try {
        try {
            result.folder = std::make_unique<WorkingFolder>(parent);
        } catch (const std::exception&) {
            // Said as the working file itself would say it: the folder cannot take it.
            throw cannotCreateFile(analysis.WorkingFilePath());
        }
        analysis.AppDir = result.folder->path() + '/';
        analysis.AnalyzeDocument(path);
        if (!analysis.FileTooLarge && analysis.WorkingFileWritten)
            analysis.BuildWordFrequency();
    } catch (...) {
        // An exception that left the thread's function would end the program, so it travels in the
        // result until adoptDocumentAnalysis() rethrows it.
        result.error = std::current_exception();
    }
    return result;
}

} // namespace

void adoptDocumentAnalysis(Analysis& target, DocumentAnalysisResult& result)
{
    // Reset before the error is looked at: after a failed analysis the target holds no document,
    // not the previous one.
    target.ResetDocument();
    if (result.error)
        std::rethrow_exception(result.error);
    if (!result.analysis)
        return;
    Analysis& analysed = *result.analysis;
    // As the analysis itself says it when the working file's place cannot take a file.
    if (analysed.WorkingFileWritten
        && std::rename(analysed.WorkingFilePath().c_str(), target.WorkingFilePath().c_str()) != 0)
        throw cannotCreateFile(target.WorkingFilePath());
    // The folder and the sentence option belong to the target, not to the run. The analysed AppDir
    // names the private folder, and the option may have changed since start() copied it, so both
    // are put back after the move.
    const std::string appDir = std::move(target.AppDir);
    const bool lineBreaksAreSentences = target.LineBreaksAreSentences;
    target = std::move(analysed);
    target.AppDir = appDir;
    target.LineBreaksAreSentences = lineBreaksAreSentences;
}

DocumentAnalysisRunner::DocumentAnalysisRunner(std::string workingFolder, ResultHandler handler, QObject* parent)
    : QObject(parent), m_workingFolder(std::move(workingFolder)), m_handler(std::move(handler))
{
}

DocumentAnalysisRunner::~DocumentAnalysisRunner()
{
    // The waiting request is dropped, but running analyses are waited for, since their threads
    // still use this object. Calls they have queued for it are discarded when it is destroyed.
    m_waiting.reset();
    for (QThread* thread : m_threads) {
        thread->wait();
        delete thread;
    }
}

std::uint64_t DocumentAnalysisRunner::start(const Analysis& options, std::string path)
{
    Request request;
    request.generation = ++m_generation;
    request.analysis = std::make_unique<Analysis>(m_workingFolder);
    request.analysis->LineBreaksAreSentences = options.LineBreaksAreSentences;
    request.analysis->CollectSentenceSpans = options.CollectSentenceSpans;
    request.analysis->SentenceSpanTextLimit = options.SentenceSpanTextLimit;
    request.analysis->HardWordSyllables = options.HardWordSyllables;
    request.path = std::move(path);
    // From here on deliver() drops the result of an earlier run, though its thread still works to
    // the end.
    m_awaited = request.generation;
    if (runningCount() < MaxRunning)
        launch(std::move(request));
    else
        m_waiting = std::move(request); // replaces an older one that waited
    return m_generation;
}

// Running threads are not interrupted; 0 in m_awaited means that no result is wanted.
void DocumentAnalysisRunner::supersede()
{
    ++m_generation;
    m_awaited = 0;
    m_waiting.reset();
}

void DocumentAnalysisRunner::launch(Request request)
{
    auto analysis = std::shared_ptr<Analysis>(std::move(request.analysis));
    const std::uint64_t generation = request.generation;
    QThread* thread = QThread::create([this, analysis, generation, path = std::move(request.path),
                                       parent = m_workingFolder] {
        auto result = std::make_shared<DocumentAnalysisResult>(analyse(*analysis, parent, path));
        // The result owns the analysis from here on; the thread's copy of the pointer goes with it.
        result->analysis = std::make_unique<Analysis>(std::move(*analysis));
        QMetaObject::invokeMethod(this, [this, generation, result] { deliver(generation, result); },
                                  Qt::QueuedConnection);
    });
    thread->setObjectName(QStringLiteral("DocumentAnalysis"));
    // The result is queued before the thread finishes, so deliver() runs ahead of threadEnded()
    // for the same run.
    connect(thread, &QThread::finished, this, [this, thread] { threadEnded(thread); });
    m_threads.push_back(thread);
    thread->start();
}

void DocumentAnalysisRunner::deliver(std::uint64_t generation, const std::shared_ptr<DocumentAnalysisResult>& result)
{
    // A superseded result is dropped here, and its private folder with it.
    if (generation != m_awaited)
        return;
    // Cleared before the handler is called, so that a start() made by the handler keeps the number
    // it sets.
    m_awaited = 0;
    m_handler(*result);
}

void DocumentAnalysisRunner::threadEnded(QThread* thread)
{
    // Out of the list before it is deleted, or the destructor would wait for and delete the thread
    // a second time.
    m_threads.erase(std::remove(m_threads.begin(), m_threads.end(), thread), m_threads.end());
    thread->deleteLater();
    if (m_waiting && runningCount() < MaxRunning) {
        Request next = std::move(*m_waiting);
        // A moved-from request still counts as waiting; without the reset it would be launched
        // again when the next thread ends.
        m_waiting.reset();
        launch(std::move(next));
    }
}

} // namespace vorlane::app
