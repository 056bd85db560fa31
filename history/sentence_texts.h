#pragma once
// Keeping the sentence texts of a document's drafts once each (the sentence_texts table, see
// store_schema.h), as a new draft of it is written.

#include <cstdint>
#include <vector>

#include "analysis/history/draft_record.h"
#include "history/sqlite_connection.h"

namespace vorlane::history {

// Updates the texts of `document` for its new draft `draftId` after `previousDraftId` (0 when
// it has none): the sentences of the new draft are marked as held by the newest draft (their
// texts stored when `keepTexts` and not there yet), those of the previous draft that the new
// one no longer holds as last held by the previous one. Returns the bytes of text added.
std::uint64_t keepSentenceTexts(Connection& db, std::int64_t document, std::int64_t previousDraftId,
    const std::vector<DraftSentence>& sentences, bool keepTexts);

// Deletes the texts of `document` that no draft from `oldestKeptDraft` on holds.
void dropUnheldSentenceTexts(Connection& db, std::int64_t document, std::int64_t oldestKeptDraft);

// About what a draft takes in the file: its sentence list, figures, new texts and row.
std::uint64_t draftBytes(std::uint64_t sentenceListBytes, std::size_t figures, std::uint64_t textBytes);

} // namespace vorlane::history
