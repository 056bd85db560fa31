/*
 * Checks the order that collateLess and collateCompare give to words and settings lines.
 */
#include "analysis/collation.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vorlane {
namespace {

TEST(Collation, IgnoresLetterCaseAndPutsDigitsBeforeLetters)
{
    // std::sort may reorder equal items, so the comparison itself has to rank "Apple" before
    // "apple" for this result to be certain.
    std::vector<std::string> words = {"zebra", "Apple", "42", "banana", "apple", "Cherry", "7up"};
    std::sort(words.begin(), words.end(), collateLess);
    EXPECT_EQ((std::vector<std::string>{"42", "7up", "Apple", "apple", "banana", "Cherry", "zebra"}), words);
    EXPECT_EQ(0, collateCompare("same", "same"));
    EXPECT_LT(collateCompare("ab", "abc"), 0);
}

TEST(Collation, SortsSettingsLinesByKey)
{
    // In plain byte order "isLBsentence" would come last, after the capitals.
    std::vector<std::string> lines = {"PrintSize=10", "isLBsentence=True", "OpenDir=/x/", "FormTop=3"};
    std::sort(lines.begin(), lines.end(), collateLess);
    EXPECT_EQ((std::vector<std::string>{"FormTop=3", "isLBsentence=True", "OpenDir=/x/", "PrintSize=10"}), lines);
}

} // namespace
} // namespace vorlane
