/*
 * Keeps the drafts of documents, with their figures and sentences, in one SQLite file. The
 * operations on the tables run through guarded(), which connects when m_db is null, turns a
 * SqliteFailure into a StoreError and, on damage, moves the file aside and runs the work again on
 * a new one. Because that replaces m_db, the work must fetch the connection itself and hold no
 * reference from before. Within it a Transaction keeps reads consistent and undoes a write that
 * fails midway. record() stores a draft and then applies the bounds; the drafts it drops go
 * through deleteDrafts(), as do those of forget().
 */
#include "history_store.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <set>
#include <system_error>
#include <unordered_map>

#include <sqlite3.h>

#include "history/history_file.h"
#include "history/sentence_list.h"
#include "history/sentence_texts.h"
#include "history/sqlite_connection.h"
#include "history/store_schema.h"

namespace vorlane::history {

namespace {

// The answer decides whether the file is moved aside, so it must stay narrow: a busy or full store
// also fails, but its data is sound and has to stay in place.
bool isDamage(const SqliteFailure& failure)
{
    return failure.primaryCode() == SQLITE_CORRUPT || failure.primaryCode() == SQLITE_NOTADB;
}

StoreError errorFor(const std::string& file, const SqliteFailure& failure)
{
    const int code = failure.primaryCode();
    const int system = failure.systemError();
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
        return {StoreErrorKind::Locked, "The history file " + file + " is in use by another program."};
    // The errno is looked at as well as the SQLite code: a general I/O error whose cause was
    // ENOSPC is reported as a full disk.
    if (code == SQLITE_FULL || system == ENOSPC || system == EDQUOT || system == EFBIG)
        return {StoreErrorKind::Full, "Cannot write the history file " + file + ": the disk is full."};
    if (isDamage(failure))
        return {StoreErrorKind::Damaged, "The history file " + file + " is damaged."};
    return {StoreErrorKind::Unavailable, "Cannot write the history file " + file + ": " + failure.what() + "."};
}

// A transaction that ends in a rollback unless committed.
class Transaction {
public:
    // If BEGIN throws, the object was never constructed and its destructor does not run, so
    // nothing is rolled back that was not begun.
    Transaction(Connection& db, const char* begin) : m_db(db) { m_db.execute(begin); }
    ~Transaction()
    {
        if (!m_done)
            m_db.rollbackQuietly();
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit()
    {
        m_db.execute("COMMIT");
        // Set only after COMMIT has succeeded: when it throws, the destructor still rolls back.
        m_done = true;
    }

private:
    Connection& m_db;
    bool m_done = false;
};

ContentHash hashFrom(const std::string& bytes)
{
    // Starts as zeros, so a stored value shorter than a hash leaves zeros at the end, and a longer
    // one is cut; neither reads or writes out of range.
    ContentHash hash{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), hash.size()), hash.begin());
    return hash;
}

// The view points into the hash, which must outlive it.
std::string_view hashBytes(const ContentHash& hash)
{
    return {reinterpret_cast<const char*>(hash.data()), hash.size()};
}

// A path whose existence cannot be told (no right to look) counts as existing: its history
// is not taken over.
bool pathIsGone(const std::string& path)
{
    std::error_code error;
    // For a path that does not exist, exists() returns false and leaves the error clear; a failed
    // look also returns false but sets the error. Only the first case counts as gone.
    const bool exists = std::filesystem::exists(path, error);
    return !exists && !error;
}

// Gives 0 when the path has no row; recordLocked() and forget() rely on no real document having
// that id.
std::int64_t documentOf(Connection& db, const std::string& path)
{
    Statement find = db.prepare("SELECT id FROM documents WHERE path = ?");
    find.bindText(1, path);
    return find.step() ? find.number(0) : 0;
}

std::uint64_t usedBytes(Connection& db)
{
    // Pages on the free list still take room in the file but hold nothing, so they are left out.
    // With 100 pages, 20 of them free, and pages of 4096 bytes, the result is 80 * 4096 = 327680.
    // Deleting drafts can therefore lower this figure although the file does not shrink.
    const std::int64_t pages = db.queryNumber("PRAGMA page_count") - db.queryNumber("PRAGMA freelist_count");
    return static_cast<std::uint64_t>(std::max<std::int64_t>(pages, 0) * db.queryNumber("PRAGMA page_size"));
}

} // namespace

HistoryStore::HistoryStore(std::string file, const StoreSettings& settings)
    : m_file(std::move(file)), m_settings(settings)
{
}

// Defined here, where Connection is a complete type, which destroying m_db needs.
HistoryStore::~HistoryStore() = default;

StoreResult<std::unique_ptr<HistoryStore>> HistoryStore::open(const std::string& file, const StoreSettings& settings)
{
    std::unique_ptr<HistoryStore> store(new HistoryStore(file, settings));
    // A damaged file that could be replaced is no error here: the store opens empty and
    // takeNotice() tells what happened.
    if (const auto error = store->connect())
        return *error;
    return store;
}

void HistoryStore::setSettings(const StoreSettings& settings)
{
    m_settings = settings;
    // Only the timeout has to be handed to an open connection. Without one, connect() applies it
    // later; the bounds and the choice to keep texts are read from m_settings at each record.
    if (m_db)
        m_db->setBusyTimeout(settings.busyTimeoutMilliseconds);
}

// Hands the notice over once: a second call gives none until another file is moved aside.
std::optional<std::string> HistoryStore::takeNotice()
{
    return std::exchange(m_notice, std::nullopt);
}

// Sets m_db only when the schema is current. After an error it stays null, so the next operation
// tries to connect again.
std::optional<StoreError> HistoryStore::connect()
{
    m_db.reset();
    if (auto error = prepareHistoryFile(m_file))
        return error;
    try {
        auto db = std::make_unique<Connection>(m_file);
        db->setBusyTimeout(m_settings.busyTimeoutMilliseconds);
        // The log lets readers read while another program writes; NORMAL syncs at checkpoints
        // only, which a killed program cannot tear (a lost power may cost the last drafts).
        db->queryText("PRAGMA journal_mode = WAL");
        db->execute("PRAGMA synchronous = NORMAL");
        switch (prepareSchema(*db)) {
        case SchemaState::Current:
            m_db = std::move(db);
            return std::nullopt;
        case SchemaState::Newer:
            // A newer file is left untouched, unlike a foreign one, which goes on to startAnew().
            return StoreError{
                StoreErrorKind::Newer, "The history file " + m_file + " was written by a newer version of Vorlane."};
        case SchemaState::Foreign:
            break;
        }
    } catch (const SqliteFailure& failure) {
        // A lock or a full disk ends here with its own error; only damage may go on to
        // startAnew(). The local connection has been closed by now, so the file is not open here
        // when it is moved.
        if (!isDamage(failure))
            return errorFor(m_file, failure);
    }
    return startAnew();
}

// Replaces the file once and does not call itself or connect(), so a new file that fails as well
// ends in an error, not in a loop.
std::optional<StoreError> HistoryStore::startAnew()
{
    m_db.reset();
    const auto aside = moveDamagedFileAside(m_file, std::time(nullptr));
    if (!aside)
        return StoreError{
            StoreErrorKind::Damaged, "The history file " + m_file + " is damaged and cannot be moved aside."};
    // Set before the new file is made, so that the user learns where the old one went even when a
    // later step fails.
    m_notice
        = "The history file " + m_file + " was damaged: it was moved aside as " + *aside + " and a new one started.";
    if (auto error = prepareHistoryFile(m_file))
        return error;
    try {
        auto db = std::make_unique<Connection>(m_file);
        db->setBusyTimeout(m_settings.busyTimeoutMilliseconds);
        db->queryText("PRAGMA journal_mode = WAL");
        // This setting belongs to the connection, not to the file, so each new connection has to
        // set it again.
        db->execute("PRAGMA synchronous = NORMAL");
        if (prepareSchema(*db) != SchemaState::Current)
            return StoreError{StoreErrorKind::Damaged, "The history file " + m_file + " cannot be started anew."};
        m_db = std::move(db);
        return std::nullopt;
    } catch (const SqliteFailure& failure) {
        return errorFor(m_file, failure);
    }
}

// Runs `work` on the connection; a file found damaged on the way is moved aside and `work`
// runs once more on a new one.
template <class Work>
auto HistoryStore::guarded(Work&& work) -> StoreResult<decltype(work())>
{
    // Two attempts at most. If damage shows up on attempt 0, startAnew() gives an empty store and
    // attempt 1 runs on it: record() then stores its draft as the first one, and history() returns
    // no drafts. Damage on attempt 1 is returned as an error.
    for (int attempt = 0;; ++attempt) {
        if (!m_db) {
            if (auto error = connect())
                return *error;
        }
        try {
            return work();
        } catch (const SqliteFailure& failure) {
            m_db->rollbackQuietly();
            if (!isDamage(failure) || attempt > 0)
                return errorFor(m_file, failure);
            if (auto error = startAnew())
                return *error;
        }
    }
}

StoreResult<RecordOutcome> HistoryStore::record(const DraftRecord& draft)
{
    return guarded([&] { return recordLocked(draft); });
}

RecordOutcome HistoryStore::recordLocked(const DraftRecord& draft)
{
    Connection& db = *m_db;
    // IMMEDIATE takes the write lock before the first read. The draft found to be the latest below
    // is then still the latest when the new one is inserted, even with another program recording.
    Transaction transaction(db, "BEGIN IMMEDIATE");
    RecordOutcome outcome;

    std::int64_t document = documentOf(db, draft.path);
    if (document == 0) {
        // A document new to the history whose text is a recorded draft of a path that is gone:
        // the same document, renamed or moved.
        Statement same = db.prepare("SELECT documents.id, documents.path FROM drafts JOIN documents "
                                    "ON documents.id = drafts.document WHERE drafts.content_hash = ? "
                                    "ORDER BY drafts.id DESC");
        same.bindBlob(1, hashBytes(draft.contentHash));
        // Newest draft first, so of several vanished paths with this text the one recorded last is
        // taken. If "a.txt" became "b.txt", the row of "a.txt" is given the new path and keeps its
        // drafts; if "a.txt" still exists, "b.txt" is a copy and gets a row of its own.
        while (same.step()) {
            const std::string oldPath = same.bytes(1);
            if (pathIsGone(oldPath)) {
                document = same.number(0);
                outcome.renamedFrom = oldPath;
                break;
            }
        }
        // Ends the read of documents before that table is written.
        same.reset();
        if (document != 0) {
            db.prepare("UPDATE documents SET path = ?, renamed_from = ? WHERE id = ?")
                .bindText(1, draft.path)
                .bindText(2, *outcome.renamedFrom)
                .bind(3, document)
                .run();
        } else {
            db.prepare("INSERT INTO documents(path) VALUES(?)").bindText(1, draft.path).run();
            document = db.lastInsertId();
        }
    }

    std::int64_t previous = 0;
    {
        Statement last
            = db.prepare("SELECT id, content_hash, options FROM drafts WHERE document = ? ORDER BY id DESC LIMIT 1");
        last.bind(1, document);
        if (last.step()) {
            previous = last.number(0);
            // Only the latest draft is compared, so going from text A to B and back to A records
            // three drafts. The options count too: the same text analysed with other options is a
            // new draft.
            if (hashFrom(last.bytes(1)) == draft.contentHash && last.bytes(2) == draft.options) {
                outcome.draftId = previous;
                // Committed although no draft is added, because a rename found above has already
                // changed the document's row.
                transaction.commit();
                return outcome;
            }
        }
    }

    // Without kept sentences the call still runs, with an empty list and keeping turned off, so
    // the document's stored texts are handled against the previous draft in either case.
    const std::uint64_t textBytes = draft.sentencesKept
        ? keepSentenceTexts(db, document, previous, draft.sentences, m_settings.keepSentenceTexts)
        : keepSentenceTexts(db, document, previous, {}, false);
    const std::string list = draft.sentencesKept ? packSentences(draft.sentences) : std::string();
    Statement insert = db.prepare("INSERT INTO drafts(document, content_hash, size, recorded_at, options, sentences, "
                                  "bytes) VALUES(?, ?, ?, ?, ?, ?, ?)");
    insert.bind(1, document)
        .bindBlob(2, hashBytes(draft.contentHash))
        .bind(3, static_cast<std::int64_t>(draft.size))
        .bind(4, draft.time)
        .bindText(5, draft.options);
    if (draft.sentencesKept)
        insert.bindBlob(6, list);
    else
        insert.bindNull(6);
    // The size noted here is what applyBounds() later reads for each draft when it has to choose
    // which ones go.
    insert.bind(7, static_cast<std::int64_t>(draftBytes(list.size(), draft.figures.size(), textBytes))).run();
    outcome.draftId = db.lastInsertId();
    outcome.recorded = true;

    Statement figure = db.prepare("INSERT INTO figures(draft, position, measure, value) VALUES(?, ?, ?, ?)");
    for (std::size_t k = 0; k < draft.figures.size(); ++k) {
        figure.bind(1, outcome.draftId)
            .bind(2, static_cast<std::int64_t>(k))
            .bindText(3, draft.figures[k].measure)
            .bind(4, draft.figures[k].value)
            .run();
    }

    // Runs before the commit, so the new draft and the removal of those it pushes out take effect
    // together. The new id is passed as the one to keep.
    outcome.draftsDropped = applyBounds(document, outcome.draftId);
    transaction.commit();
    return outcome;
}

std::size_t HistoryStore::applyBounds(std::int64_t document, std::int64_t keep)
{
    Connection& db = *m_db;
    const HistoryBounds& bounds = m_settings.bounds;
    Statement count = db.prepare("SELECT count(*) FROM drafts WHERE document = ?");
    count.bind(1, document);
    const auto drafts = static_cast<std::size_t>(count.step() ? count.number(0) : 0);
    const std::uint64_t used = usedBytes(db);
    // Both bounds are inclusive: with a maximum of 3 drafts, the third returns here and the fourth
    // goes on to the choice below.
    if (drafts <= bounds.maxDraftsPerDocument && used <= bounds.maxStoreBytes)
        return 0;

    // Past the size bound any document's drafts may go; past the count bound this one's.
    const bool tooLarge = used > bounds.maxStoreBytes;
    Statement list = db.prepare(tooLarge ? "SELECT id, document, bytes FROM drafts ORDER BY id"
                                         : "SELECT id, document, bytes FROM drafts WHERE document = ? ORDER BY id");
    if (!tooLarge)
        list.bind(1, document);
    std::vector<KeptDraft> kept;
    // The list is read to its end before anything is deleted, so no row vanishes under the running
    // query.
    while (list.step())
        kept.push_back({list.number(0), list.number(1), static_cast<std::uint64_t>(list.number(2))});
    const std::vector<std::int64_t> past = draftsPastBounds(kept, used, bounds, keep);
    deleteDrafts(past);
    return past.size();
}

void HistoryStore::deleteDrafts(const std::vector<std::int64_t>& ids)
{
    Connection& db = *m_db;
    Statement documentOfDraft = db.prepare("SELECT document FROM drafts WHERE id = ?");
    Statement deleteFigures = db.prepare("DELETE FROM figures WHERE draft = ?");
    Statement deleteDraft = db.prepare("DELETE FROM drafts WHERE id = ?");
    // The documents are noted while their drafts still exist, since the link from draft to
    // document goes with the row. A set, so that each document is tidied once however many drafts
    // it lost.
    std::set<std::int64_t> documents;
    for (const std::int64_t id : ids) {
        documentOfDraft.bind(1, id);
        if (documentOfDraft.step())
            documents.insert(documentOfDraft.number(0));
        // SQLite refuses to bind to a statement that has been stepped and not reset, so the next
        // id needs this.
        documentOfDraft.reset();
        // Figures go before their draft, so that no figure is left naming a draft that is gone.
        deleteFigures.bind(1, id).run();
        deleteDraft.bind(1, id).run();
    }
    Statement oldest = db.prepare("SELECT min(id) FROM drafts WHERE document = ?");
    for (const std::int64_t document : documents) {
        oldest.bind(1, document);
        // min() over no rows still yields a row, holding NULL. A 0 here stands for no drafts left,
        // and the document then goes with its texts; otherwise the oldest draft left tells which
        // texts can be dropped.
        const std::int64_t oldestKept = oldest.step() ? oldest.number(0) : 0;
        oldest.reset();
        if (oldestKept != 0) {
            dropUnheldSentenceTexts(db, document, oldestKept);
            continue;
        }
        db.prepare("DELETE FROM sentence_texts WHERE document = ?").bind(1, document).run();
        db.prepare("DELETE FROM documents WHERE id = ?").bind(1, document).run();
    }
}

StoreResult<DocumentHistory> HistoryStore::history(const std::string& path)
{
    return guarded([&] {
        Connection& db = *m_db;
        // One read transaction: a program that writes meanwhile is seen whole or not at all.
        Transaction transaction(db, "BEGIN");
        DocumentHistory history;
        history.path = path;
        Statement document = db.prepare("SELECT id, renamed_from FROM documents WHERE path = ?");
        document.bindText(1, path);
        // An unknown path is not an error: the history comes back with its path and no drafts. The
        // transaction has written nothing, so its rollback loses nothing.
        if (!document.step())
            return history;
        const std::int64_t id = document.number(0);
        if (!document.isNull(1))
            history.renamedFrom = document.bytes(1);

        Statement drafts
            = db.prepare("SELECT id, recorded_at, size, options FROM drafts WHERE document = ? ORDER BY id");
        drafts.bind(1, id);
        std::unordered_map<std::int64_t, std::size_t> entryOf;
        while (drafts.step()) {
            // Maps the draft's id to its place in the vector, so that one query can fetch the
            // figures of all drafts and hand each to its entry. Indices stay valid while the
            // vector grows, where pointers would not.
            entryOf[drafts.number(0)] = history.drafts.size();
            history.drafts.push_back({drafts.number(0), drafts.number(1), static_cast<std::uint64_t>(drafts.number(2)),
                drafts.bytes(3), {}});
        }
        Statement figures = db.prepare("SELECT figures.draft, figures.measure, figures.value FROM figures JOIN drafts "
                                       "ON drafts.id = figures.draft WHERE drafts.document = ? "
                                       "ORDER BY figures.draft, figures.position");
        figures.bind(1, id);
        while (figures.step()) {
            const auto entry = entryOf.find(figures.number(0));
            if (entry != entryOf.end())
                history.drafts[entry->second].figures.push_back({figures.bytes(1), figures.optionalReal(2)});
        }
        transaction.commit();
        return history;
    });
}

StoreResult<DraftRecord> HistoryStore::draft(std::int64_t id)
{
    // Lives outside the work because a missing draft is not a SqliteFailure: the work returns an
    // empty record and this flag tells it apart. A second attempt sets it again.
    bool found = true;
    auto result = guarded([&] {
        Connection& db = *m_db;
        Transaction transaction(db, "BEGIN");
        DraftRecord draft;
        Statement row = db.prepare(
            "SELECT drafts.document, documents.path, drafts.content_hash, drafts.size, drafts.recorded_at, "
            "drafts.options, drafts.sentences FROM drafts JOIN documents ON documents.id = drafts.document "
            "WHERE drafts.id = ?");
        row.bind(1, id);
        found = row.step();
        if (!found)
            return draft;
        const std::int64_t document = row.number(0);
        draft.path = row.bytes(1);
        draft.contentHash = hashFrom(row.bytes(2));
        draft.size = static_cast<std::uint64_t>(row.number(3));
        draft.time = row.number(4);
        draft.options = row.bytes(5);
        // A list that does not read back is taken as not kept, not as a damaged file.
        auto sentences = row.isNull(6) ? std::nullopt : unpackSentences(row.bytes(6));
        draft.sentencesKept = sentences.has_value();
        if (sentences)
            draft.sentences = std::move(*sentences);

        Statement figures = db.prepare("SELECT measure, value FROM figures WHERE draft = ? ORDER BY position");
        figures.bind(1, id);
        while (figures.step())
            draft.figures.push_back({figures.bytes(0), figures.optionalReal(1)});

        // Texts are stored per document under the sentence's hash, not within the draft. They are
        // loaded once into a map, and a sentence whose text was not kept simply stays without one.
        if (!draft.sentences.empty()) {
            std::unordered_map<std::uint64_t, std::string> texts;
            Statement kept
                = db.prepare("SELECT hash, text FROM sentence_texts WHERE document = ? AND text IS NOT NULL");
            kept.bind(1, document);
            while (kept.step())
                texts.emplace(static_cast<std::uint64_t>(kept.number(0)), kept.bytes(1));
            for (DraftSentence& sentence : draft.sentences) {
                const auto text = texts.find(sentence.hash);
                if (text != texts.end())
                    sentence.text = text->second;
            }
        }
        transaction.commit();
        return draft;
    });
    // A failure of the store itself keeps its own error; the message about a missing draft is only
    // for a lookup that worked.
    if (result && !found)
        return StoreError{StoreErrorKind::Unavailable, "The draft is no longer in the history."};
    return result;
}

// Returns the number of drafts removed, 0 for a path the history does not know.
StoreResult<std::int64_t> HistoryStore::forget(const std::string& path)
{
    return guarded([&]() -> std::int64_t {
        Connection& db = *m_db;
        Transaction transaction(db, "BEGIN IMMEDIATE");
        const std::int64_t document = documentOf(db, path);
        if (document == 0)
            return 0;
        Statement drafts = db.prepare("SELECT id FROM drafts WHERE document = ? ORDER BY id");
        drafts.bind(1, document);
        std::vector<std::int64_t> ids;
        while (drafts.step())
            ids.push_back(drafts.number(0));
        deleteDrafts(ids);
        // A document without drafts (they all went by the bounds) goes too.
        db.prepare("DELETE FROM sentence_texts WHERE document = ?").bind(1, document).run();
        db.prepare("DELETE FROM documents WHERE id = ?").bind(1, document).run();
        transaction.commit();
        return static_cast<std::int64_t>(ids.size());
    });
}

StoreResult<std::int64_t> HistoryStore::clear()
{
    return guarded([&]() -> std::int64_t {
        Connection& db = *m_db;
        std::int64_t drafts = 0;
        {
            // The block ends the transaction before the compacting below, as SQLite does not run
            // VACUUM inside one.
            Transaction transaction(db, "BEGIN IMMEDIATE");
            drafts = db.queryNumber("SELECT count(*) FROM drafts");
            // Rows that refer to others go first: figures before drafts, documents last.
            db.execute("DELETE FROM figures; DELETE FROM drafts; DELETE FROM sentence_texts; DELETE FROM documents;");
            transaction.commit();
        }
        // The sentences are gone from the tables; compacting takes them off the disk too.
        // Another program that reads it now keeps it as it is: the drafts are gone all the same.
        try {
            db.execute("VACUUM");
            // In WAL mode the compacted pages are first written to the log. The checkpoint moves
            // them into the file and cuts the log to nothing, so that old pages do not linger
            // there.
            db.queryText("PRAGMA wal_checkpoint(TRUNCATE)");
        } catch (const SqliteFailure& failure) {
            if (failure.primaryCode() != SQLITE_BUSY && failure.primaryCode() != SQLITE_LOCKED)
                throw;
        }
        return drafts;
    });
}

StoreResult<StoreTotals> HistoryStore::totals()
{
    return guarded([&] {
        Connection& db = *m_db;
        // One read transaction, so that the three numbers describe the same moment even while
        // another program records.
        Transaction transaction(db, "BEGIN");
        StoreTotals totals;
        totals.documents = db.queryNumber("SELECT count(*) FROM documents");
        totals.drafts = db.queryNumber("SELECT count(*) FROM drafts");
        // Counts the pages in use, the same measure applyBounds() holds against the size bound,
        // not the length of the file.
        totals.bytes = usedBytes(db);
        transaction.commit();
        return totals;
    });
}

} // namespace vorlane::history
