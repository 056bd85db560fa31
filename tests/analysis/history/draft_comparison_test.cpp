/*
 * Runs compareDrafts on pairs of small drafts and checks the sentence changes, the count of moved
 * sentences and the figure changes it gives back. Most drafts come from draftOf, so their
 * sentences and grades are those of the standard text model; the long document is built by hand.
 * The describe functions turn a comparison into lines of text, so that one table of edits can
 * state kind, sentences and order together. The other tests cover what that table leaves out:
 * grades, figures, drafts without texts or without sentences, and length.
 */
#include "analysis/history/draft_comparison.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/analysis/history/history_test_drafts.h"

namespace vorlane::history {
namespace {

using testing::draftOf;

// A change as one line: its kind, then the sentences before and after it.
std::string describe(const SentenceChange& change)
{
    // Indexed by the numeric value of SentenceChangeKind, so the names must stand in the order of
    // the enum; a value past 2 would read beyond the array.
    const char* kinds[] = {"added", "removed", "changed"};
    std::string line = kinds[static_cast<int>(change.kind)];
    // Sentences are joined without a separator, so the two halves of a split read "[The dog ran to
    // the park.][We had fun in the sun.]". A sentence without a text shows as "[?]".
    const auto texts = [](const std::vector<DraftSentence>& sentences) {
        std::string joined;
        for (const DraftSentence& sentence : sentences)
            joined += "[" + sentence.text.value_or("?") + "]";
        return joined;
    };
    if (!change.before.empty())
        line += " " + texts(change.before);
    // The arrow belongs to the after side: an added sentence reads "added -> [Yes.]", while a
    // removed one has no arrow at all.
    if (!change.after.empty())
        line += " -> " + texts(change.after);
    return line;
}

std::vector<std::string> describe(const DraftComparison& comparison)
{
    std::vector<std::string> lines;
    for (const SentenceChange& change : comparison.sentences)
        lines.push_back(describe(change));
    return lines;
}

struct Edit {
    const char* name;
    std::string older;
    std::string newer;
    std::vector<std::string> changes; // hardest first
    // A sentence that only changed its place is counted here and gives no line in changes.
    std::size_t moved;
};

// Must stay above Edits: both are initialized at run time in the order they stand here, and the
// rows copy this string.
const std::string Three = "The cat sat on the mat. The dog ran to the park. We had fun in the sun.";

// Splits and joins count as one change with two sentences on one side. A replacement that shares
// no words with the old sentence is an addition and a removal instead, and the addition leads
// because its long words grade harder. In the repeated row the old "Yes." pairs with one of the
// two new ones, which leaves a single addition.
const Edit Edits[] = {
    {"unchanged", Three, Three, {}, 0},
    {"a sentence changed", Three, "The cat sat on the mat. The old dog ran quickly to the park. We had fun in the sun.",
        {"changed [The dog ran to the park.] -> [The old dog ran quickly to the park.]"}, 0},
    {"a sentence split", "The cat sat on the mat. The dog ran to the park, and we had fun in the sun.",
        "The cat sat on the mat. The dog ran to the park. We had fun in the sun.",
        {"changed [The dog ran to the park, and we had fun in the sun.] -> [The dog ran to the park.][We had fun in "
         "the sun.]"},
        0},
    {"two sentences joined", Three, "The cat sat on the mat. The dog ran to the park and we had fun in the sun.",
        {"changed [The dog ran to the park.][We had fun in the sun.] -> [The dog ran to the park and we had fun in "
         "the sun.]"},
        0},
    {"a sentence moved", Three, "We had fun in the sun. The cat sat on the mat. The dog ran to the park.", {}, 1},
    {"a sentence deleted", Three, "The cat sat on the mat. We had fun in the sun.",
        {"removed [The dog ran to the park.]"}, 0},
    {"a sentence added", Three, Three + " Then everybody went home.", {"added -> [Then everybody went home.]"}, 0},
    {"a sentence replaced by another", Three,
        "The cat sat on the mat. Photosynthesis converts light. We had fun in the sun.",
        {"added -> [Photosynthesis converts light.]", "removed [The dog ran to the park.]"}, 0},
    {"a sentence repeated", "Yes. The cat sat on the mat.", "Yes. The cat sat on the mat. Yes.", {"added -> [Yes.]"},
        0},
    // Grades alike: in text order.
    {"all gone", Three, "",
        {"removed [The cat sat on the mat.]", "removed [The dog ran to the park.]", "removed [We had fun in the sun.]"},
        0},
};

TEST(DraftComparison, TableOfEdits)
{
    for (const Edit& edit : Edits) {
        SCOPED_TRACE(edit.name);
        const DraftComparison comparison = compareDrafts(draftOf(edit.older), draftOf(edit.newer));
        // Holds for the "all gone" row too: an empty text has no sentences, yet it still counts as
        // compared, unlike a draft whose sentences were not kept.
        EXPECT_TRUE(comparison.sentencesCompared);
        EXPECT_EQ(edit.changes, describe(comparison));
        EXPECT_EQ(edit.moved, comparison.movedSentences);
    }
}

TEST(DraftComparison, HardestChangeFirstWithGradesBeforeAndAfter)
{
    const std::string older = "The cat sat on the mat. The dog ran to the park. We had fun in the sun.";
    // The third sentence keeps "We had" and "in the sun", enough to pair it with the old one as a
    // change. The fourth has no counterpart and is an addition.
    const std::string newer = "The cat sat on the mat. The dog ran to the park. We had considerable, unexpectedly "
                              "extraordinary entertainment in the sun. Consequently, administrative "
                              "responsibilities accumulated unpredictably.";
    const DraftComparison comparison = compareDrafts(draftOf(older), draftOf(newer));
    ASSERT_EQ(2u, comparison.sentences.size());
    for (std::size_t k = 1; k < comparison.sentences.size(); ++k)
        EXPECT_GE(hardestGrade(comparison.sentences[k - 1]), hardestGrade(comparison.sentences[k]));
    // The addition stands last in the text but first here, which shows that the order comes from
    // the grades and not from the position.
    const SentenceChange& added = comparison.sentences[0];
    EXPECT_EQ(SentenceChangeKind::Added, added.kind);
    EXPECT_EQ("Consequently, administrative responsibilities accumulated unpredictably.", added.after.at(0).text);
    const SentenceChange& changed = comparison.sentences[1];
    EXPECT_EQ(SentenceChangeKind::Changed, changed.kind);
    EXPECT_LT(changed.before.at(0).grade, changed.after.at(0).grade);
}

TEST(DraftComparison, EachFiguresChange)
{
    DraftRecord older = draftOf(Three);
    DraftRecord newer = draftOf(Three + " Then everybody went home.");
    older.figures.push_back({"retired_measure", 5.0});
    newer.figures.push_back({"new_measure", 2.0});
    const DraftComparison comparison = compareDrafts(older, newer);
    // Each figure of the newer draft has an entry, in that draft's order; the one figure that only
    // the older draft has follows at the end.
    ASSERT_EQ(newer.figures.size() + 1, comparison.figures.size());
    const FigureChange& sentences = comparison.figures.front();
    EXPECT_EQ((FigureChange{"sentences", 3.0, 4.0, 1.0}), sentences);
    // A figure missing on one side has no difference, so the change is empty as well, rather than
    // 2.0 counted from zero.
    EXPECT_EQ(
        (FigureChange{"new_measure", std::nullopt, 2.0, std::nullopt}), comparison.figures[newer.figures.size() - 1]);
    EXPECT_EQ((FigureChange{"retired_measure", 5.0, std::nullopt, std::nullopt}), comparison.figures.back());
}

TEST(DraftComparison, WithoutTextsSentencesPairInOrder)
{
    const std::string newer = "The cat sat on the mat. A dog ran. We had fun in the sun. Home.";
    // The last argument drops the texts but leaves the hashes. The first and third sentences still
    // match by hash, so "A dog ran." pairs with the old second sentence between them, and "Home."
    // is left over as added.
    const DraftComparison comparison
        = compareDrafts(draftOf(Three, "/d.txt", 0, false), draftOf(newer, "/d.txt", 0, false));
    ASSERT_EQ(2u, comparison.sentences.size());
    std::vector<SentenceChangeKind> kinds;
    for (const SentenceChange& change : comparison.sentences)
        kinds.push_back(change.kind);
    // Kinds are counted without regard to order, since the order depends on the grades of these
    // sentences.
    EXPECT_EQ(1, std::count(kinds.begin(), kinds.end(), SentenceChangeKind::Changed));
    EXPECT_EQ(1, std::count(kinds.begin(), kinds.end(), SentenceChangeKind::Added));
}

TEST(DraftComparison, ADraftWithoutSentencesComparesFiguresAlone)
{
    DraftRecord older = draftOf(Three);
    // Only the older draft lacks its sentences; one such side is enough to leave the sentences
    // uncompared, though the newer draft has all of its own.
    older.sentencesKept = false;
    older.sentences.clear();
    const DraftComparison comparison = compareDrafts(older, draftOf(Three));
    EXPECT_FALSE(comparison.sentencesCompared);
    EXPECT_TRUE(comparison.sentences.empty());
    EXPECT_FALSE(comparison.figures.empty());
}

TEST(DraftComparison, ALongDocumentWithFewEdits)
{
    // 20,000 sentences, every hundredth changed: matched by fingerprint, aligned stretch by stretch.
    const auto sentenceOf = [](const std::string& text, std::uint64_t offset) {
        // Word count and grade are the same for all sentences, so only hash, text and place tell
        // them apart.
        return DraftSentence{sentenceHashOf(text), offset, text.size(), 5, 4.0, text};
    };
    DraftRecord older;
    DraftRecord newer;
    for (int k = 0; k < 20000; ++k) {
        // The number makes each text, and so each sentence, distinct; no sentence can match a
        // repeat elsewhere in the document.
        const std::string same = "Sentence " + std::to_string(k) + " tells its story plainly.";
        older.sentences.push_back(sentenceOf(same, static_cast<std::uint64_t>(k) * 50));
        newer.sentences.push_back(
            sentenceOf(k % 100 == 0 ? "Sentence " + std::to_string(k) + " tells its story differently." : same,
                static_cast<std::uint64_t>(k) * 50));
    }
    const DraftComparison comparison = compareDrafts(older, newer);
    // 20,000 / 100 = 200, with k = 0 among them, so the very first sentence differs too. Each edit
    // must come out as one pair; a removal and an addition for each would make 400.
    EXPECT_EQ(200u, comparison.sentences.size());
    EXPECT_TRUE(std::all_of(comparison.sentences.begin(), comparison.sentences.end(),
        [](const SentenceChange& change) { return change.kind == SentenceChangeKind::Changed; }));
}

} // namespace
} // namespace vorlane::history
