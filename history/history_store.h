#pragma once
// The history of a user's documents: their recorded drafts in one SQLite file (see
// history_file.h for where, store_schema.h for its tables).
//
// One store is one connection: use it from one thread at a time (the window's analysis
// worker, vorlane-scan's run), never from the GUI thread, since a call may wait up to the busy
// timeout for another program that writes. Any number of stores, in this process or others,
// may use the same file at once: every write is one transaction, so two programs that record
// at the same time lose no draft, and a program killed while it writes loses at most that
// draft (the file stays whole: SQLite's write-ahead log).
//
// Nothing here ends the program: a call that fails gives a StoreError for the caller to show.
// A damaged file is moved aside (history_file.h) and a new one started; takeNotice() then says
// so, once.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/history/draft_record.h"
#include "analysis/history/history_bounds.h"
#include "history/store_result.h"

namespace vorlane::history {

class Connection;

struct StoreSettings {
    HistoryBounds bounds;
    // Off: new drafts keep their sentences' fingerprints and figures, not their texts (the
    // window's "Keep sentence texts", kept in Vorlane.ini as "KeepSentenceTexts"). Texts kept
    // already stay until their drafts go.
    bool keepSentenceTexts = true;
    // How long a call waits for another program's write before it gives up (Locked).
    int busyTimeoutMilliseconds = 5000;
};

struct RecordOutcome {
    // False when the draft is the last recorded one of its path again (same text, same options).
    bool recorded = false;
    std::int64_t draftId = 0; // the new draft, or the one it repeats
    // Set when the document's path had no history and its text was a recorded draft of this
    // path, which no longer exists: the document was renamed or moved, and took that history.
    std::optional<std::string> renamedFrom;
    std::size_t draftsDropped = 0; // old drafts deleted by the bounds
};

struct DocumentHistory {
    std::string path;
    // The path the history was recorded under before the document was renamed or moved (the
    // window's "history of OLD-NAME").
    std::optional<std::string> renamedFrom;
    std::vector<DraftEntry> drafts; // oldest first; empty when none was recorded
};

struct StoreTotals {
    std::int64_t documents = 0;
    std::int64_t drafts = 0;
    std::uint64_t bytes = 0; // of the file in use (its free pages left out)
};

class HistoryStore {
public:
    // Opens the store in `file` (defaultHistoryFile() for the user's), making it when missing.
    static StoreResult<std::unique_ptr<HistoryStore>> open(const std::string& file, const StoreSettings& settings = {});
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    const std::string& file() const { return m_file; }
    void setSettings(const StoreSettings& settings);

    // Records `draft` unless it repeats the last recorded draft of its path; then applies the
    // bounds, the oldest drafts going first.
    StoreResult<RecordOutcome> record(const DraftRecord& draft);

    // The drafts of the document at `path` (resolvedDocumentPath()), oldest first.
    StoreResult<DocumentHistory> history(const std::string& path);
    // One draft whole: its sentences, with their texts where kept. A draft that is gone gives
    // an Unavailable error.
    StoreResult<DraftRecord> draft(std::int64_t id);

    // Deletes the history of the document at `path`: gives the drafts deleted.
    StoreResult<std::int64_t> forget(const std::string& path);
    // Deletes every draft of every document, then compacts the file: gives the drafts deleted.
    StoreResult<std::int64_t> clear();
    StoreResult<StoreTotals> totals();

    // "The history file ... was damaged: ..." after a damaged file was moved aside; then none.
    std::optional<std::string> takeNotice();

private:
    HistoryStore(std::string file, const StoreSettings& settings);
    std::optional<StoreError> connect();
    std::optional<StoreError> startAnew();
    template <class Work>
    auto guarded(Work&& work) -> StoreResult<decltype(work())>;

    RecordOutcome recordLocked(const DraftRecord& draft);
    std::size_t applyBounds(std::int64_t document, std::int64_t keep);
    void deleteDrafts(const std::vector<std::int64_t>& ids);

    std::string m_file;
    StoreSettings m_settings;
    std::unique_ptr<Connection> m_db;
    std::optional<std::string> m_notice;
};

} // namespace vorlane::history
