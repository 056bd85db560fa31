/*
 * Runs the draft history against a real SQLite file, from the first record to its limits, deletion
 * and the upgrade of an older file. Tests build a draft with draftOf from a text, a path and a
 * time and pass it to record(), which stores it unless it matches the document's last draft.
 * history() then lists a document's entries, oldest first, and draft() loads one of them in full
 * by its id. Direct SQL counts cover what these calls don't show, such as sentence texts that no
 * draft uses any more.
 */
#include "history/history_store.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/history/draft_comparison.h"
#include "analysis/history/draft_record.h"
#include "tests/history/store_fixture.h"

namespace vorlane::history {
namespace {

using testing::draftOf;
using testing::StoreFixture;

const std::string First = "The cat sat on the mat. The dog ran to the park. We had fun in the sun.";
// Differs from First in the middle sentence alone, so a comparison of the two must report exactly
// one change.
const std::string Second = "The cat sat on the mat. The old dog ran quickly to the park. We had fun in the sun.";

// Keeps the order in which the store returned the drafts, without sorting, so comparing the result
// checks the order too.
std::vector<std::int64_t> timesOf(const DocumentHistory& history)
{
    std::vector<std::int64_t> times;
    for (const DraftEntry& entry : history.drafts)
        times.push_back(entry.time);
    return times;
}

using HistoryStoreTest = StoreFixture;

// A draft is compared with the last recorded one only, not with the whole history, and its options
// count as much as its text.
TEST_F(HistoryStoreTest, RecordsEachDraftThatDiffersFromTheLastOne)
{
    auto store = openStore();
    ASSERT_TRUE(store);
    const auto first = store->record(draftOf(First, "/docs/a.txt", 1000));
    ASSERT_TRUE(first.ok());
    EXPECT_TRUE(first->recorded);
    // The same text gives back the id of the draft already there, and its later time is dropped:
    // 2000 is missing from the list below.
    const auto again = store->record(draftOf(First, "/docs/a.txt", 2000));
    EXPECT_FALSE(again->recorded);
    EXPECT_EQ(first->draftId, again->draftId);
    EXPECT_TRUE(store->record(draftOf(Second, "/docs/a.txt", 3000))->recorded);
    // Back to the first text: it differs from the last recorded draft.
    EXPECT_TRUE(store->record(draftOf(First, "/docs/a.txt", 4000))->recorded);
    // The same text analysed with other options is another draft.
    DraftRecord otherOptions = draftOf(First, "/docs/a.txt", 5000);
    otherOptions.options = "line_breaks_are_sentences=true\n";
    EXPECT_TRUE(store->record(otherOptions)->recorded);
    // Another document's history is its own.
    EXPECT_TRUE(store->record(draftOf("Another text.", "/docs/b.txt", 6000))->recorded);

    const auto history = store->history("/docs/a.txt");
    ASSERT_TRUE(history.ok());
    EXPECT_EQ((std::vector<std::int64_t>{1000, 3000, 4000, 5000}), timesOf(*history));
    EXPECT_FALSE(history->renamedFrom.has_value());
    EXPECT_EQ(draftOf(First).figures, history->drafts.front().figures);
    // An unknown path is an empty history and not an error, unlike an unknown draft id.
    EXPECT_TRUE(store->history("/docs/never.txt")->drafts.empty());
    EXPECT_EQ("ok", integrity());
}

TEST_F(HistoryStoreTest, ADraftReadsBackWhole)
{
    auto store = openStore();
    DraftRecord recorded = draftOf(Second, "/docs/a.txt", 1234);
    // A size that doesn't fit the text shows that it is stored as given and not worked out again
    // when read.
    recorded.size = 4321;
    // A figure under a name the measure table doesn't know must survive as well.
    recorded.figures.push_back({"a_measure_of_tomorrow", 0.25});
    store->record(draftOf(First, "/docs/a.txt", 1000));
    const auto id = store->record(recorded)->draftId;
    const auto back = store->draft(id);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(recorded, *back);
    EXPECT_FALSE(store->draft(id + 100).ok());

    // What changed between the two, from the store as the window asks for it.
    const auto history = store->history("/docs/a.txt");
    // The older draft comes first; "after" below is the side of the second argument.
    const DraftComparison comparison
        = compareDrafts(*store->draft(history->drafts[0].id), *store->draft(history->drafts[1].id));
    ASSERT_EQ(1u, comparison.sentences.size());
    EXPECT_EQ("The old dog ran quickly to the park.", comparison.sentences[0].after.at(0).text);
}

// The hash stays when the text is left out, so drafts can still be told apart and compared by
// sentence.
TEST_F(HistoryStoreTest, WithTextsOffOnlyFingerprintsAreKept)
{
    StoreSettings settings;
    settings.keepSentenceTexts = false;
    auto store = openStore(settings);
    const auto id = store->record(draftOf(First, "/docs/a.txt"))->draftId;
    const auto back = store->draft(id);
    ASSERT_EQ(3u, back->sentences.size());
    for (const DraftSentence& sentence : back->sentences)
        EXPECT_FALSE(sentence.text.has_value());
    EXPECT_EQ(draftOf(First).sentences[1].hash, back->sentences[1].hash);
    // Counts texts that are not null, since a row may exist for a sentence without its text.
    EXPECT_EQ(0, count("SELECT count(*) FROM sentence_texts WHERE text IS NOT NULL"));
    // Turned on again, the next draft keeps its texts, those it shares with the last one too.
    settings.keepSentenceTexts = true;
    store->setSettings(settings);
    // Second shares its first and last sentence with the draft stored without texts, so recording
    // it has to fill in those two as well as add the new one.
    const auto next = store->draft(store->record(draftOf(Second, "/docs/a.txt"))->draftId);
    for (const DraftSentence& sentence : next->sentences)
        EXPECT_TRUE(sentence.text.has_value());
}

// Drafts of one document whose every draft changes one sentence of ten.
std::string draftText(int draft)
{
    // In draft 4 sentence 4 ends in "draft 4" and the other nine in "draft 0". Draft 5 puts
    // sentence 4 back and changes sentence 5, so neighbouring drafts always differ.
    std::string text;
    for (int k = 0; k < 10; ++k)
        text += "Sentence " + std::to_string(k) + " of draft " + std::to_string(k == draft % 10 ? draft : 0) + ". ";
    return text;
}

// The limit holds per document: a.txt loses its oldest drafts while other.txt, older than them
// all, keeps its one.
TEST_F(HistoryStoreTest, KeepsSoManyDraftsOfADocumentTheOldestGoingFirst)
{
    StoreSettings settings;
    settings.bounds.maxDraftsPerDocument = 3;
    auto store = openStore(settings);
    store->record(draftOf(First, "/docs/other.txt", 1));
    for (int k = 1; k <= 6; ++k) {
        const auto outcome = store->record(draftOf(draftText(k), "/docs/a.txt", 100 + k));
        // Drafts 1 to 3 fit. From the 4th on, each new draft pushes out one, which leaves 4, 5 and
        // 6.
        EXPECT_EQ(k > 3 ? 1u : 0u, outcome->draftsDropped);
    }
    const auto history = store->history("/docs/a.txt");
    EXPECT_EQ((std::vector<std::int64_t>{104, 105, 106}), timesOf(*history));
    EXPECT_EQ(1u, store->history("/docs/other.txt")->drafts.size());
    // Every kept draft keeps its texts; texts only the deleted drafts held are gone.
    for (const DraftEntry& entry : history->drafts) {
        const auto draft = store->draft(entry.id);
        for (const DraftSentence& sentence : draft->sentences)
            EXPECT_TRUE(sentence.text.has_value());
    }
    // 3 sentences of other.txt, plus 13 for drafts 4 to 6: the ten "draft 0" sentences, each still
    // used by at least two of them, and the three changed ones.
    EXPECT_EQ(3 + 13, count("SELECT count(*) FROM sentence_texts"));
    // Each of the 4 drafts keeps a figure per row of the measure table (and the verdict grade).
    EXPECT_EQ(4 * static_cast<int>(standardDraftFigures(StandardFigures{}).size()),
        count("SELECT count(*) FROM figures"));
}

// This limit covers the whole store, so drafts are dropped across the four documents and not per
// document.
TEST_F(HistoryStoreTest, KeepsSoManyBytesTheOldestGoingFirst)
{
    StoreSettings settings;
    settings.bounds.maxStoreBytes = 96 * 1024;
    auto store = openStore(settings);
    std::string longText;
    for (int k = 0; k < 300; ++k)
        longText += "This is sentence " + std::to_string(k) + " of a longer document. ";
    for (int k = 0; k < 40; ++k)
        store->record(draftOf(longText + draftText(k), "/docs/doc" + std::to_string(k % 4) + ".txt", k));
    const auto totals = store->totals();
    // The file may exceed the limit by a small margin of 16 KiB; the next check shows that drafts
    // really were dropped.
    EXPECT_LE(totals->bytes, settings.bounds.maxStoreBytes + 16 * 1024);
    EXPECT_LT(totals->drafts, 40);
    // The newest drafts stayed.
    EXPECT_EQ(39, store->history("/docs/doc3.txt")->drafts.back().time);
    EXPECT_EQ("ok", integrity());
}

// Uses real files, because a rename is told from a copy by whether the old path still exists.
TEST_F(HistoryStoreTest, ARenamedDocumentKeepsItsHistory)
{
    const std::string old = folder().write("chapter.txt", First);
    const std::string renamed = folder().path() + "chapter-one.txt";
    auto store = openStore();
    store->record(draftOf(Second, old, 1));
    store->record(draftOf(First, old, 2));
    // The move must come before the next record(): while the old file is there, the same text
    // under a new name counts as a copy.
    std::filesystem::rename(old, renamed);

    const auto outcome = store->record(draftOf(First, renamed, 3));
    // The old path is reported twice, in the outcome of this call and later in the history, which
    // now belongs to the new path.
    EXPECT_EQ(old, outcome->renamedFrom);
    EXPECT_FALSE(outcome->recorded); // the same text as the last draft
    const auto history = store->history(renamed);
    EXPECT_EQ((std::vector<std::int64_t>{1, 2}), timesOf(*history));
    EXPECT_EQ(old, history->renamedFrom);
    EXPECT_TRUE(store->history(old)->drafts.empty());

    // A copy is no rename: the original still exists, and keeps its history.
    const std::string copy = folder().write("copy.txt", First);
    // The copy begins a history of its own, although its text equals the last draft of the other
    // document.
    const auto copied = store->record(draftOf(First, copy, 4));
    EXPECT_TRUE(copied->recorded);
    EXPECT_FALSE(copied->renamedFrom.has_value());
    EXPECT_EQ(2u, store->history(renamed)->drafts.size());
}

TEST_F(HistoryStoreTest, ForgetsOneDocumentOrAll)
{
    auto store = openStore();
    store->record(draftOf(First, "/docs/a.txt", 1));
    store->record(draftOf(Second, "/docs/a.txt", 2));
    store->record(draftOf("Another text.", "/docs/b.txt", 3));
    // The value is the number of drafts deleted; forgetting a document that has none left gives 0
    // and is no error.
    EXPECT_EQ(2, store->forget("/docs/a.txt").value());
    EXPECT_EQ(0, store->forget("/docs/a.txt").value());
    EXPECT_TRUE(store->history("/docs/a.txt")->drafts.empty());
    EXPECT_EQ(1u, store->history("/docs/b.txt")->drafts.size());
    // The one sentence of b.txt remains: a text goes once the last draft using it is gone.
    EXPECT_EQ(1, count("SELECT count(*) FROM sentence_texts"));

    for (int k = 0; k < 30; ++k)
        store->record(draftOf(draftText(k), "/docs/c.txt", 10 + k));
    // SQLite's write-ahead log can hold recent pages not yet in the main file, so both are added.
    // file_size throws when a file is missing, so this needs the log to exist, which it does while
    // the store is open.
    const auto onDisk
        = [&] { return std::filesystem::file_size(file()) + std::filesystem::file_size(file() + "-wal"); };
    const auto before = onDisk();
    // The 30 drafts of c.txt and the one left of b.txt.
    EXPECT_EQ(31, store->clear().value());
    const auto totals = store->totals();
    EXPECT_EQ(0, totals->documents);
    EXPECT_EQ(0, totals->drafts);
    EXPECT_EQ(0, count("SELECT count(*) FROM sentence_texts"));
    // Deleting rows alone leaves free pages inside an SQLite file, so this checks that the space
    // goes back to the disk.
    EXPECT_LT(onDisk(), before / 4);
    EXPECT_EQ("ok", integrity());
    // And it records again.
    EXPECT_TRUE(store->record(draftOf(First, "/docs/a.txt", 99))->recorded);
}

// Starts from a stored file of the older layout and checks that opening it converts the schema
// without losing drafts, texts or figures.
TEST_F(HistoryStoreTest, AVersionOneFileIsBroughtUpToDate)
{
    std::filesystem::create_directories(std::filesystem::path(file()).parent_path());
    // The copy has to be in place before openStore(), as opening is what upgrades it, and working
    // on a copy keeps the test data unchanged.
    std::filesystem::copy_file(VORLANE_TEST_DATA_DIR "/history/version-1.sqlite", file());
    auto store = openStore();
    ASSERT_TRUE(store);
    EXPECT_EQ(2, count("PRAGMA user_version"));

    const auto essay = store->history("/docs/essay.txt");
    ASSERT_EQ(2u, essay->drafts.size());
    const DraftEntry& first = essay->drafts[0];
    EXPECT_EQ(1700000000000, first.time);
    EXPECT_EQ(48u, first.size);
    EXPECT_EQ("line_breaks_are_sentences=true\n", first.options);
    EXPECT_EQ(116.15, figureValue(first.figures, "flesch_reading_ease"));
    EXPECT_EQ(12.0, figureValue(first.figures, "words"));
    // The verdict grade, which version 1 did not keep, from the five grades it did.
    EXPECT_EQ(-1.45, figureValue(first.figures, "consensus_grade"));
    EXPECT_EQ(1u, store->history("/docs/notes.txt")->drafts.size());

    const auto older = store->draft(first.id);
    const auto newer = store->draft(essay->drafts[1].id);
    ASSERT_EQ(2u, newer->sentences.size());
    EXPECT_EQ("The old dog ran quickly to the park.", newer->sentences[1].text);
    // "The cat sat on the mat." takes 23 characters and the blank one more, so the second sentence
    // starts at 24.
    EXPECT_EQ(24u, newer->sentences[1].offset);
    EXPECT_EQ(2.08, newer->sentences[1].grade);
    const DraftComparison comparison = compareDrafts(*older, *newer);
    ASSERT_EQ(1u, comparison.sentences.size());
    EXPECT_EQ(SentenceChangeKind::Changed, comparison.sentences[0].kind);
    // Each text once: the sentence both drafts of the essay share is kept once.
    EXPECT_EQ(4, count("SELECT count(*) FROM sentence_texts"));

    // New drafts follow the old ones, and the same text is still the same draft.
    DraftRecord again = draftOf("The cat sat on the mat. The old dog ran quickly to the park.", "/docs/essay.txt");
    // The options must equal those stored in the old file, or the same text would be recorded as
    // another draft.
    again.options = "line_breaks_are_sentences=true\n";
    EXPECT_FALSE(store->record(again)->recorded);
    // First has a third sentence, so it differs from the last draft and becomes the third entry of
    // the upgraded history.
    EXPECT_TRUE(store->record(draftOf(First, "/docs/essay.txt", 1800000000000))->recorded);
    EXPECT_EQ(3u, store->history("/docs/essay.txt")->drafts.size());
    EXPECT_EQ("ok", integrity());
}

} // namespace
} // namespace vorlane::history
