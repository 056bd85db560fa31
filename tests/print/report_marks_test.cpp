/*
 * Checks how counts of marks become report lines, and how language and target change them.
 */
#include "print/report_marks.h"

#include <gtest/gtest.h>

namespace vorlane::print {
namespace {

TEST(ReportMarks, ABlockOfCountsPerKindTheLanguageGets)
{
    MarkCounts counts;
    // The order is that of the lines expected below, from hard sentences to echoes.
    counts.byKind = {4, 120, 6, 12, 9, 3, 40, 15};
    counts.sentences = 38;
    const ReportBlock english = markCountsBlock(counts, {});
    EXPECT_EQ("Marks", english.heading);
    EXPECT_EQ(std::vector<std::string>({"Hard sentences: 4 of 38", "Long words: 120", "Passive voice: 6", "Adverbs: 12",
                  "Qualifiers: 9", "Wordy phrases: 3", "Repeated words and phrases: 40", "Echoes: 15"}),
        english.lines);
    MarkOptions french;
    // Passive voice, adverbs, qualifiers and wordy phrases drop out for French, although their
    // counts are not zero.
    french.language = "fr";
    french.target = GradeTarget{5, 6.5};
    counts.byKind[0] = 9; // with a target, the sentences above it are marked too
    // These 7 are part of the 9, not added to them.
    counts.sentencesAboveTarget = 7;
    EXPECT_EQ(std::vector<std::string>({"Hard sentences: 9 of 38 (7 above your target of 5 to 6.5)", "Long words: 120",
                  "Repeated words and phrases: 40", "Echoes: 15"}),
        markCountsBlock(counts, french).lines);
}

} // namespace
} // namespace vorlane::print
