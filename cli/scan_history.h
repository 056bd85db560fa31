#pragma once
// vorlane-scan and the history of documents: --record keeps each analysed document's draft in
// the user's history (history/history_store.h); --history prints the recorded drafts of each
// FILE, --forget deletes them, --forget-all deletes every document's. Without these the
// command line leaves the history alone.

#include <memory>
#include <mutex>
#include <ostream>
#include <string>

#include "scan_options.h"

namespace vorlane {
struct DocumentAnalysis;
namespace history {
class HistoryStore;
}
} // namespace vorlane

namespace vorlane::cli {

// True when the options ask for --history, --forget or --forget-all (no analysis).
bool isHistoryCommand(const ScanOptions& options);
// Checks the history options against the others; false with `error` set when they clash.
bool historyOptionsAgree(const ScanOptions& options, std::string& error);

// Runs --history, --forget or --forget-all. Returns the exit code: 0 done, 1 when the history
// could not be read or written (said on `err`).
int runHistoryCommand(const ScanOptions& options, std::ostream& out, std::ostream& err);

// --record: the user's store, shared by the threads that analyse (one records at a time).
class ScanRecorder {
public:
    // Opens the user's history; none, with the reason written to `err`, when it cannot.
    static std::unique_ptr<ScanRecorder> open(std::ostream& err);
    ~ScanRecorder();

    // What the analysis must hold for record(): the standard figures and the whole text.
    static void askFor(bool& standardFigures, std::size_t& keptTextLimit);

    // Records the draft of `analysed` (made with the sentence option `lineBreaksAreSentences`)
    // unless it is the last recorded one again. False when it could not; the lines to say on
    // standard error (why, or that a damaged file was moved aside) are added to `said`.
    bool record(const DocumentAnalysis& analysed, std::string& said);

    // The same for the document at `path`, analysed here (--csv, whose line keeps no text).
    bool recordFile(const std::string& path, const TextOptions& options, std::string& said);

private:
    explicit ScanRecorder(std::unique_ptr<history::HistoryStore> store);
    std::mutex m_mutex;
    std::unique_ptr<history::HistoryStore> m_store;
};

} // namespace vorlane::cli
