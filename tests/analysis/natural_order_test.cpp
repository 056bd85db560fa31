#include "analysis/natural_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vorlane {
namespace {

using Names = std::vector<std::string>;

Names sorted(Names names, const char* locale)
{
    const NaturalOrder order(locale);
    std::sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) { return order(a, b); });
    return names;
}

// The C locale (what LANG=C.UTF-8 gives) and a German one agree on file names: digits by value,
// letter case aside, ties by the exact bytes.
TEST(NaturalOrder, ChaptersByNumberAndLettersWithoutRegardToCase)
{
    const Names names = {"chapter-10.txt", "chapter-2.txt", "Chapter-1.txt", "chapter-1.txt", "chapter-19.txt",
                         "Zebra.txt", "apple.txt", "chapter-02.txt", "notes.md", "Notes.md", "\xc3\xa4pfel.txt"};
    const Names expected = {"\xc3\xa4pfel.txt", "apple.txt", "Chapter-1.txt", "chapter-1.txt", "chapter-02.txt",
                            "chapter-2.txt", "chapter-10.txt", "chapter-19.txt", "Notes.md", "notes.md", "Zebra.txt"};
    for (const char* locale : {"C", "POSIX", "", "C.UTF-8", "de_DE", "de_DE.UTF-8", "en_US"})
        EXPECT_EQ(expected, sorted(names, locale)) << locale;
}

TEST(NaturalOrder, IsATotalOrderEvenForBytesThatAreNotUtf8)
{
    const NaturalOrder order("C");
    EXPECT_EQ(0, order.compare("same", "same"));
    EXPECT_NE(0, order.compare("caf\xe9", "caf\xe8")); // both not UTF-8: told apart by their bytes
    EXPECT_GT(0, order.compare("a2", "a10"));
    EXPECT_LT(0, order.compare("a10", "a2"));
    EXPECT_GT(0, order.compare("", "a"));
    // An unknown locale takes the root collation.
    EXPECT_EQ(sorted({"b10", "B2", "a"}, "C"), sorted({"b10", "B2", "a"}, "xx_YY"));
}

} // namespace
} // namespace vorlane
