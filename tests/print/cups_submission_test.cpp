/*
 * Checks that a print job's settings become an ordered list of CUPS names and values, and that a
 * destination name is reduced to its queue. The lists are compared whole, so order and omissions
 * count: a plain job yields media and sides alone. The dialog's own options follow those derived
 * from the job's fields.
 */
#include "print/cups_submission.h"

#include <gtest/gtest.h>

namespace vorlane::print {
namespace {

TEST(CupsJobOptions, MirrorTheDialogsChoices)
{
    CupsJob single;
    single.media = "A4";
    EXPECT_EQ((std::vector<CupsOption>{{"media", "A4"}, {"sides", "one-sided"}}), cupsJobOptions(single));

    CupsJob several;
    several.media = "Letter";
    several.copies = 3;
    several.sides = CupsJob::Sides::TwoSidedShortEdge;
    several.landscape = true;
    several.dialogOptions = {{"page-ranges", "2-4"}, {"number-up", "2"}};
    EXPECT_EQ((std::vector<CupsOption>{{"media", "Letter"},
                                       {"copies", "3"},
                                       {"Collate", "True"},
                                       {"sides", "two-sided-short-edge"},
                                       {"landscape", ""},
                                       {"page-ranges", "2-4"},
                                       {"number-up", "2"}}),
              cupsJobOptions(several));

    several.collate = false;
    several.sides = CupsJob::Sides::TwoSidedLongEdge;
    // With collating off the Collate entry is left out, so sides moves from index 3 to 2.
    EXPECT_EQ(CupsOption("sides", "two-sided-long-edge"), cupsJobOptions(several)[2]);
}

TEST(CupsQueueName, AnInstancePrintsOnItsQueue)
{
    EXPECT_EQ("office", cupsQueueName("office"));
    EXPECT_EQ("office", cupsQueueName("office/draft"));
    EXPECT_EQ("", cupsQueueName(""));
}

} // namespace
} // namespace vorlane::print
