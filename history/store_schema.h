#pragma once
// The tables of the history file, their version, and the steps from every earlier version.
//
// Version 2 (this one):
//   documents(id, path, renamed_from): one row per document, by its absolute, resolved path;
//     renamed_from is the path whose history it took over when it was renamed or moved.
//   drafts(id, document, content_hash, size, recorded_at, options, sentences, bytes): one row
//     per recorded draft; ids only grow, so a document's drafts in id order are oldest first.
//     sentences is the packed sentence list (sentence_list.h), NULL when not kept; bytes is
//     about what the draft takes in the file (for the size bound).
//   figures(draft, position, measure, value): a draft's figures by measure key, in its order;
//     value NULL where the measure is undefined. A new measure is a new key, not a new column.
//   sentence_texts(id, document, hash, text, last_draft): each sentence text of a document
//     once, by fingerprint; text NULL when texts were not kept; last_draft NULL while the
//     document's newest draft holds the sentence, otherwise the last draft that held it (it
//     goes when that draft goes).
// Version 1: one row per sentence and draft with its text, and a fixed column per figure. It
//   took about 8 times the room: some 460 MB for the 10,000 drafts of 5,000 words that the
//   size benchmark makes, against 57 MB.
//
// PRAGMA application_id marks the file as the history of Vorlane; PRAGMA user_version holds
// the version.

#include <cstdint>

#include "history/sqlite_connection.h"

namespace vorlane::history {

inline constexpr std::int64_t HistoryApplicationId = 0x566f726c; // "Vorl"
inline constexpr std::int64_t HistorySchemaVersion = 2;

enum class SchemaState {
    Current, // ready
    Newer,   // written by a newer program: to be left alone
    Foreign, // not a history file (another program's database at this name)
};

// Brings the file to the current version inside one transaction of its own: creates the
// tables of an empty file, or migrates an older version. Throws SqliteFailure.
SchemaState prepareSchema(Connection& db);

} // namespace vorlane::history
