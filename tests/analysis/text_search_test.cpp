/*
 * Pins the contracts of the two string searches. findFrom counts positions from 1, so 0 is free to
 * mean "not found"; its last argument selects folding (0) or exact comparison (1). splitAt reports
 * a miss only by leaving its outputs alone.
 */
#include "analysis/text_search.h"

#include <gtest/gtest.h>

namespace vorlane {
namespace {

TEST(FindFrom, FindsFromStartFoldingOnlyAsciiLetters)
{
    EXPECT_EQ(3, findFrom("ab", "xxAB", 1, 0));
    EXPECT_EQ(0, findFrom("ab", "xxAB", 1, 1));
    EXPECT_EQ(3, findFrom("AB", "xxAB", 1, 1));
    EXPECT_EQ(0, findFrom("\xe9", "\xc9", 1, 0)); // accented capital does not fold
    EXPECT_EQ(0, findFrom("ab", "xxab", 1, 7));   // unknown mode
}

TEST(FindFrom, StartIsClampedToTheSearchableRange)
{
    // The last position tried is text length minus pattern length plus one, here 4 - 1 + 1 = 4.
    EXPECT_EQ(4, findFrom("x", "abcx", 10, 0)); // pulled back to the last position
    EXPECT_EQ(0, findFrom("x", "xbcd", 10, 0)); // only position 4 is tried
    EXPECT_EQ(1, findFrom("x", "xbcd", 0, 0));
    EXPECT_EQ(1, findFrom("x", "xbcd", -5, 0));
    // A loop over all matches therefore needs its own check for the end of the text, or it would
    // not stop.
    EXPECT_EQ(4, findFrom("x", "abcx", 5, 0)); // a loop's "found + 1" finds the last match again
}

TEST(FindFrom, EmptyOrTooLongPatternsAreNotFound)
{
    // An empty pattern does not match at the start position, as it would with std::string::find.
    EXPECT_EQ(0, findFrom("", "abc", 1, 0));
    EXPECT_EQ(0, findFrom("abc", "", 1, 0));
    EXPECT_EQ(0, findFrom("abcd", "abc", 1, 0));
    EXPECT_EQ(0, findFrom("abcd", "abc", 1, 1));
    EXPECT_EQ(1, findFrom("abc", "abc", 1, 1));
}

TEST(SplitAt, SplitsAtTheFirstSeparator)
{
    struct Case {
        const char* text;
        const char* separator;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"a - b - c", " - ", "a", "b - c"},
        {"|abc", "|", "", "abc"},
        {"abc|", "|", "abc", ""},
        {"abc", "|", "old-before", "old-after"}, // not found: untouched
        {"", "|", "old-before", "old-after"},
        {"abc", "", "old-before", "old-after"},
    };
    for (const Case& c : cases) {
        // Filled beforehand so that an output left untouched can be told from one set to an empty
        // string, as in "|abc".
        std::string before = "old-before";
        std::string after = "old-after";
        splitAt(c.text, c.separator, before, after);
        EXPECT_EQ(c.before, before) << c.text;
        EXPECT_EQ(c.after, after) << c.text;
    }
}

} // namespace
} // namespace vorlane
