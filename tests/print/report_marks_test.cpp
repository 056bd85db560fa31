#include "print/report_marks.h"

#include <gtest/gtest.h>

namespace vorlane::print {
namespace {

TEST(ReportMarks, ABlockOfCountsInTheReportsMarkUp)
{
    MarkCounts counts;
    counts.byKind = {4, 120, 6, 12, 9, 3, 40, 15};
    counts.sentences = 38;
    EXPECT_EQ("<b/><u/>|Marks\r\nHard sentences: 4 of 38\r\nLong words: 120\r\nPassive voice: 6\r\nAdverbs: 12\r\n"
              "Qualifiers: 9\r\nWordy phrases: 3\r\nRepeated words and phrases: 40\r\nEchoes: 15\r\n\r\n\r\n\r\n",
        markCountsBlock(counts, {}));
    MarkOptions french;
    french.language = "fr";
    french.target = GradeTarget{5, 6.5};
    counts.byKind[0] = 9; // with a target, the sentences above it are marked too
    counts.sentencesAboveTarget = 7;
    EXPECT_EQ("<b/><u/>|Marks\r\nHard sentences: 9 of 38 (7 above your target of 5 to 6.5)\r\nLong words: 120\r\n"
              "Repeated words and phrases: 40\r\nEchoes: 15\r\n\r\n\r\n\r\n",
        markCountsBlock(counts, french));
}

} // namespace
} // namespace vorlane::print
