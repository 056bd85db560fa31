/*
 * Brings a history file to the current tables, or reports that it belongs to something else or to
 * a newer version. prepareSchema() first looks without a write lock; if the file is not current,
 * it takes the lock and lets prepareLocked() look again and create or migrate. The application id
 * and the schema version, both kept in the file's header, decide which case applies. Tables,
 * migrated rows and both marks are written in one transaction, so a failure on the way leaves the
 * file as it was.
 */
#include "store_schema.h"

#include <string>
#include <vector>

#include "analysis/history/draft_record.h"
#include "analysis/standard/verdict.h"
#include "history/sentence_list.h"
#include "history/sentence_texts.h"

namespace vorlane::history {

namespace {

// Used whole for a new file, and from "CREATE TABLE drafts(" on by the migration, so `documents`
// must stay first and that text unchanged. AUTOINCREMENT keeps the id of a deleted draft from
// being given out again; last_draft relies on ids that only grow. UNIQUE(document, hash) is what
// the upsert in keepSentenceTexts() conflicts on.
constexpr const char* CurrentTables = R"sql(
CREATE TABLE documents(
  id INTEGER PRIMARY KEY,
  path TEXT NOT NULL UNIQUE,
  renamed_from TEXT);
CREATE TABLE drafts(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  document INTEGER NOT NULL,
  content_hash BLOB NOT NULL,
  size INTEGER NOT NULL,
  recorded_at INTEGER NOT NULL,
  options TEXT NOT NULL,
  sentences BLOB,
  bytes INTEGER NOT NULL);
CREATE INDEX drafts_of_document ON drafts(document, id);
CREATE INDEX drafts_by_content ON drafts(content_hash);
CREATE TABLE figures(
  draft INTEGER NOT NULL,
  position INTEGER NOT NULL,
  measure TEXT NOT NULL,
  value REAL,
  PRIMARY KEY(draft, position)) WITHOUT ROWID;
CREATE TABLE sentence_texts(
  id INTEGER PRIMARY KEY,
  document INTEGER NOT NULL,
  hash INTEGER NOT NULL,
  text BLOB,
  last_draft INTEGER,
  UNIQUE(document, hash));
)sql";

void markCurrent(Connection& db)
{
    db.execute("PRAGMA application_id = " + std::to_string(HistoryApplicationId) + ";");
    db.execute("PRAGMA user_version = " + std::to_string(HistorySchemaVersion) + ";");
}

// Version 1 kept each draft's sentences as rows with their texts, and its figures in columns:
// the drafts are written again as version 2 keeps them, oldest first, so that each
// document's texts are kept once as a new draft would keep them.
void migrateFromVersion1(Connection& db)
{
    // A renamed table keeps its indexes under their old names, so the old index is dropped first
    // or creating the new drafts_of_document would fail.
    db.execute("ALTER TABLE documents ADD COLUMN renamed_from TEXT;"
               "DROP INDEX IF EXISTS drafts_of_document;"
               "ALTER TABLE drafts RENAME TO drafts_v1;");
    // `documents` is kept with its rows and only gained a column above, so its CREATE is skipped.
    db.execute(std::string(CurrentTables).substr(std::string(CurrentTables).find("CREATE TABLE drafts(")));

    // The figures version 1 kept, under their keys, in the order the measures are listed.
    const char* const keys[] = {"sentences", "words", "flesch_reading_ease", "flesch_kincaid_grade", "gunning_fog",
        "smog", "coleman_liau", "ari", "lix"};
    // The column order matters: 6 to 14 are the nine figures in the order of `keys`, which the
    // loop below reads by position.
    Statement old = db.prepare("SELECT id, document, content_hash, size, recorded_at, line_breaks_are_sentences, "
                               "sentences, words, flesch_reading_ease, flesch_kincaid_grade, gunning_fog, smog, "
                               "coleman_liau, ari, lix FROM drafts_v1 ORDER BY id");
    Statement oldSentences = db.prepare("SELECT hash, offset, length, words, grade, text FROM sentences "
                                        "WHERE draft = ? ORDER BY position");
    Statement insertDraft = db.prepare("INSERT INTO drafts(id, document, content_hash, size, recorded_at, options, "
                                       "sentences, bytes) VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
    Statement insertFigure = db.prepare("INSERT INTO figures(draft, position, measure, value) VALUES(?, ?, ?, ?)");
    Statement previousOf = db.prepare("SELECT max(id) FROM drafts WHERE document = ?");
    while (old.step()) {
        const std::int64_t id = old.number(0);
        const std::int64_t document = old.number(1);

        std::vector<DraftFigure> figures;
        for (int k = 0; k < 9; ++k)
            figures.push_back({keys[k], old.optionalReal(6 + k)});
        // Stored tenth, at position 9. It is worked out from columns 9 to 13, the five grade
        // formulas; the reading ease in 8 and lix in 14 are left out.
        figures.push_back({"consensus_grade",
            medianGrade({old.optionalReal(9), old.optionalReal(10), old.optionalReal(11), old.optionalReal(12),
                old.optionalReal(13)})});

        std::vector<DraftSentence> sentences;
        oldSentences.bind(1, id);
        while (oldSentences.step()) {
            DraftSentence sentence;
            sentence.hash = static_cast<std::uint64_t>(oldSentences.number(0));
            sentence.offset = static_cast<std::uint64_t>(oldSentences.number(1));
            sentence.length = static_cast<std::uint64_t>(oldSentences.number(2));
            sentence.words = static_cast<std::int32_t>(oldSentences.number(3));
            sentence.grade = oldSentences.real(4);
            if (!oldSentences.isNull(5))
                sentence.text = oldSentences.bytes(5);
            sentences.push_back(std::move(sentence));
        }
        // Needed although the rows are used up: without it the next draft's bind() would fail.
        oldSentences.reset();

        // Must come before this draft is inserted, or it would find itself. max() gives one row
        // even without drafts, and its NULL reads as 0: for a document with drafts 3 and 5, draft
        // 3 gets 0 and draft 5 gets 3.
        previousOf.bind(1, document);
        const std::int64_t previous = previousOf.step() ? previousOf.number(0) : 0;
        // Just one row was stepped, so the query is still active; left so, it would block the next
        // bind() and the DROP TABLE at the end.
        previousOf.reset();
        // Runs before the insert because the draft's row records its size, which includes the text
        // bytes added here.
        const std::uint64_t textBytes = keepSentenceTexts(db, document, previous, sentences, true);
        const std::string list = packSentences(sentences);
        // The old id is kept, so drafts stay in their order and ids held elsewhere still match.
        insertDraft.bind(1, id)
            .bind(2, document)
            .bindBlob(3, old.bytes(2))
            .bind(4, old.number(3))
            .bind(5, old.number(4))
            .bindText(6, optionsText({{"line_breaks_are_sentences", old.number(5) != 0 ? "true" : "false"}}))
            .bindBlob(7, list)
            .bind(8, static_cast<std::int64_t>(draftBytes(list.size(), figures.size(), textBytes)))
            .run();
        for (std::size_t k = 0; k < figures.size(); ++k) {
            insertFigure.bind(1, id)
                .bind(2, static_cast<std::int64_t>(k))
                .bindText(3, figures[k].measure)
                .bind(4, figures[k].value)
                .run();
        }
    }
    // SQLite refuses to drop a table while a query is reading; by now `old` has run to its end and
    // the other two queries are reset.
    db.execute("DROP TABLE sentences; DROP TABLE drafts_v1;");
}

SchemaState prepareLocked(Connection& db)
{
    const std::int64_t applicationId = db.queryNumber("PRAGMA application_id");
    const std::int64_t version = db.queryNumber("PRAGMA user_version");
    const std::int64_t tables = db.queryNumber("SELECT count(*) FROM sqlite_schema WHERE type = 'table'");
    // Another program may have made it current since the look without a lock.
    if (applicationId == HistoryApplicationId && version == HistorySchemaVersion)
        return SchemaState::Current;
    // Without marks and without tables the file is new and empty. One with tables but no marks
    // falls through to Foreign and is left untouched.
    if (version == 0 && applicationId == 0 && tables == 0) {
        db.execute(CurrentTables);
        markCurrent(db);
        return SchemaState::Current;
    }
    // Comes before the version tests, since a version number means something only under this
    // application id.
    if (applicationId != HistoryApplicationId || version < 1)
        return SchemaState::Foreign;
    if (version > HistorySchemaVersion)
        return SchemaState::Newer;
    if (version == 1)
        migrateFromVersion1(db);
    markCurrent(db);
    return SchemaState::Current;
}

} // namespace

SchemaState prepareSchema(Connection& db)
{
    // Reading the version needs no lock: most opens find the file current and go on.
    if (db.queryNumber("PRAGMA application_id") == HistoryApplicationId
        && db.queryNumber("PRAGMA user_version") == HistorySchemaVersion)
        return SchemaState::Current;
    // IMMEDIATE takes the write lock at the start, so what prepareLocked() reads cannot be changed
    // by another program before it writes. It stands outside the try: if it fails, there is no
    // transaction to end.
    db.execute("BEGIN IMMEDIATE");
    try {
        const SchemaState state = prepareLocked(db);
        // For Foreign and Newer nothing was written, and the rollback just releases the lock. A
        // COMMIT that fails throws into the handler below, which ends the transaction and passes
        // the failure on.
        db.execute(state == SchemaState::Current ? "COMMIT" : "ROLLBACK");
        return state;
    } catch (...) {
        db.rollbackQuietly();
        throw;
    }
}

} // namespace vorlane::history
