/*
 * Keeps one row for each distinct sentence hash of a document, instead of one per draft. A row
 * whose last_draft is NULL is held by the newest draft; otherwise last_draft names the last draft
 * that held it. keepSentenceTexts() moves rows between these two states as drafts are added, and
 * dropUnheldSentenceTexts() deletes rows by comparing last_draft with a draft id. That comparison
 * needs ids that grow with each draft, and drafts handed over oldest first.
 */
#include "sentence_texts.h"

#include <unordered_map>

namespace vorlane::history {

std::uint64_t keepSentenceTexts(Connection& db, std::int64_t document, std::int64_t previousDraftId,
    const std::vector<DraftSentence>& sentences, bool keepTexts)
{
    // A row added during this call gets id 0, as its real id is not looked up; it is marked
    // stillHeld, so the release loop does not use that 0.
    struct Held {
        std::int64_t id;
        bool hasText;
        bool stillHeld;
    };
    // Starts as what the previous draft held. With A and B held by draft 4 and a new draft of B
    // and C, A gets last_draft 4, B stays as it is and C is added.
    std::unordered_map<std::uint64_t, Held> held;
    Statement open
        = db.prepare("SELECT id, hash, text IS NOT NULL FROM sentence_texts WHERE document = ? AND last_draft IS NULL");
    open.bind(1, document);
    while (open.step())
        held.emplace(static_cast<std::uint64_t>(open.number(1)), Held{open.number(0), open.number(2) != 0, false});

    std::uint64_t textBytes = 0;
    Statement fillText = db.prepare("UPDATE sentence_texts SET text = ? WHERE id = ?");
    // A sentence that comes back after it left is held again, its text kept as it was.
    Statement add = db.prepare("INSERT INTO sentence_texts(document, hash, text, last_draft) VALUES(?, ?, ?, NULL) "
                               "ON CONFLICT(document, hash) DO UPDATE SET last_draft = NULL, "
                               "text = coalesce(text, excluded.text)");
    for (const DraftSentence& sentence : sentences) {
        const bool withText = keepTexts && sentence.text.has_value();
        const auto found = held.find(sentence.hash);
        if (found != held.end()) {
            // The row may have been stored while texts were not kept; its text is filled in as
            // soon as a draft brings one.
            if (withText && !found->second.hasText) {
                fillText.bindBlob(1, *sentence.text).bind(2, found->second.id).run();
                found->second.hasText = true;
                textBytes += sentence.text->size();
            }
            found->second.stillHeld = true;
            continue;
        }
        // SQLite integers are signed, so the hash is stored as the same 64 bits and cast back when
        // the rows are read.
        add.bind(1, document).bind(2, static_cast<std::int64_t>(sentence.hash));
        if (withText) {
            add.bindBlob(3, *sentence.text);
            textBytes += sentence.text->size();
        } else {
            add.bindNull(3);
        }
        add.run();
        // Entered at once, so that the same sentence later in this draft finds it and is not
        // inserted again.
        held.emplace(sentence.hash, Held{0, withText, true});
    }

    Statement release = db.prepare("UPDATE sentence_texts SET last_draft = ? WHERE id = ?");
    for (const auto& [hash, sentence] : held) {
        if (!sentence.stillHeld)
            release.bind(1, previousDraftId).bind(2, sentence.id).run();
    }
    return textBytes;
}

// NULL compares as neither smaller nor larger, so rows the newest draft holds stay. With 5 as the
// oldest kept draft, a row last held by 4 goes and one last held by 5 stays.
void dropUnheldSentenceTexts(Connection& db, std::int64_t document, std::int64_t oldestKeptDraft)
{
    db.prepare("DELETE FROM sentence_texts WHERE document = ? AND last_draft < ?")
        .bind(1, document)
        .bind(2, oldestKeptDraft)
        .run();
}

// For example, a list of 1400 bytes, 10 figures and 900 bytes of new text give 1400 + 400 + 900 +
// 120 = 2820.
std::uint64_t draftBytes(std::uint64_t sentenceListBytes, std::size_t figures, std::uint64_t textBytes)
{
    // A figure's row holds its key, value and draft (about 40 bytes); a text's row adds about
    // 30 to its text; a draft's own row about 120.
    return sentenceListBytes + 40 * figures + textBytes + 120;
}

} // namespace vorlane::history
