/*
 * Checks the search for a word in a working text, which returns the number of matching lines and a
 * text block for each of them up to a limit. The fixture's find runs one search and keeps both
 * results in its members, which the tests then compare. The last test takes the longer way: an
 * HTML page is analysed, its text is written out as the working file and compared, and the same
 * text feeds the word lists and the search.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/document_analysis.h"
#include "analysis/occurrence_finder.h"
#include "tests/support/scratch_folder.h"

namespace vorlane {
namespace {

using testing::ScratchFolder;

class FindOccurrencesTest : public ::testing::Test {
protected:
    // Neither starting value is a result the tests expect, so a search that left a member unset
    // would show up in the comparisons.
    int count = -1;
    std::string text = "previous";

    void find(const std::string& workingText, const std::string& word, int limit)
    {
        Occurrences found = findOccurrences(workingText, word, limit);
        count = found.count;
        text = std::move(found.text);
    }
};

TEST_F(FindOccurrencesTest, WhichLinesMatchAndWhereTheirBlockStarts)
{
    struct Case {
        const char* name;
        std::string line;
        std::string fromMatch; // "" when the line does not match
    };
    // A match may be capitalised and must stand alone: letters, digits, a hyphen, an apostrophe or
    // a backtick next to it rule it out, while a blank, comma, full stop, bracket or line end does
    // not. The rows with "embedded" words check that the search goes on along the line after a
    // rejected hit, as in "cats bobcat, and cat too", where only the third hit counts.
    const std::vector<Case> cases = {
        {"at the very start of the line", "cat sat", "cat sat"},
        {"capitalised", "The Cat sat", "Cat sat"},
        {"followed by a comma", "a cat, a dog", "cat, a dog"},
        {"followed by a bracket", "(cat)", "cat)"},
        {"at the end of the line", "a cat", "cat"},
        {"only inside longer words", "concat cats cat's cat-like 2cat cat9 `cat", ""},
        {"embedded, then alone before a space", "cats and cat too", "cat too"},
        {"embedded, then alone before a full stop", "cats and a cat.", "cat."},
        {"embedded, then alone before a comma", "cats and cat, and cat too", "cat, and cat too"},
        {"embedded, then alone before a bracket", "cats (cat)", "cat)"},
        {"embedded, then embedded again before a space", "cats bobcat and cat too", "cat too"},
        {"embedded, then embedded again before a comma, then alone", "cats bobcat, and cat too", "cat too"},
        {"embedded, then alone at the end", "cats and cat", "cat"},
        {"embedded every time", "cats bobcat concat", ""},
        {"several whole words: the first", "cat and cat", "cat and cat"},
        {"no occurrence", "dog", ""},
    };
    for (const Case& c : cases) {
        find(c.line + "\r\n", "cat", 5);
        if (c.fromMatch.empty()) {
            EXPECT_EQ(0, count) << c.name;
            EXPECT_EQ("", text) << c.name;
        } else {
            EXPECT_EQ(1, count) << c.name;
            // A block is the line number, the line from its first match to its end, and an empty
            // line. A line counts once however often it holds the word: "cat and cat" gives 1.
            EXPECT_EQ("Line 1:\r\n" + c.fromMatch + "\r\n\r\n", text) << c.name;
        }
    }
}

TEST_F(FindOccurrencesTest, AShortWordIsFoundAfterLongerWordsThatHoldIt)
{
    // "a" stands inside "Marta" and "at" before it stands alone, followed by a comma.
    find("Marta sat at a, b\r\nMarta at a desk\r\nat Marta's\r\na\r\n", "a", 7);
    EXPECT_EQ(3, count);
    EXPECT_EQ("Line 1:\r\na, b\r\n\r\nLine 2:\r\na desk\r\n\r\nLine 4:\r\na\r\n\r\n", text);
}

TEST_F(FindOccurrencesTest, LineNumbersCountEveryLineAndTheLimitCutsOnlyTheText)
{
    const std::string workingFile = "the cat\r\n\r\nno\nA cat here\ra cat there\r\n";
    find(workingFile, "cat", 3);
    EXPECT_EQ(3, count);
    EXPECT_EQ("Line 1:\r\ncat\r\n\r\nLine 4:\r\ncat here\r\n\r\nLine 5:\r\ncat there\r\n\r\n", text);

    find(workingFile, "cat", 2);
    EXPECT_EQ(3, count);
    EXPECT_EQ("Line 1:\r\ncat\r\n\r\nLine 4:\r\ncat here\r\n\r\n", text);

    // With a limit of 0 there is no block at all, but the count still covers the three matching
    // lines.
    find(workingFile, "cat", 0);
    EXPECT_EQ(3, count);
    EXPECT_EQ("", text);
}

TEST_F(FindOccurrencesTest, MissingOrEmptyWorkingFileOrEmptyWord)
{
    // A document without text.
    find(DocumentAnalysis{}.text, "cat", 5);
    EXPECT_EQ(0, count);
    EXPECT_EQ("", text);

    // The window's finder searches the text the working file holds.
    find("a cat\r\n\r\nthe cat", "cat", 1);
    // The last line has no line break and is still searched, so two lines match although the limit
    // lets only one block through.
    EXPECT_EQ(2, count);
    EXPECT_EQ("Line 1:\r\ncat\r\n\r\n", text);

    // Puts the starting values back, so that the zero and the empty text below must come from the
    // next search.
    count = -1;
    text = "previous";
    find("", "cat", 5);
    EXPECT_EQ(0, count);
    EXPECT_EQ("", text);

    find("cat\r\n", "", 5);
    EXPECT_EQ(0, count);
    EXPECT_EQ("", text);
}

TEST_F(FindOccurrencesTest, WorkingFileEndsAtItsFirstNul)
{
    // The length is given because the literal holds a NUL: 5 + 3 + 1 + 5 + 5 = 19 bytes. Of the
    // four "cat", only the two before the NUL are counted.
    find(std::string("cat\r\ncat\0cat\r\ncat\r\n", 19), "cat", 9);
    EXPECT_EQ(2, count);
}

TEST_F(FindOccurrencesTest, WordsOfOtherCharacters)
{
    // The word may consist of or begin with a character that is no letter. The same standing-alone
    // rule holds: "'tis" right after the "t" of "it" is refused below.
    find(" - a - b\r\n'tis 'tis\r\n", "-", 9);
    EXPECT_EQ(1, count);
    EXPECT_EQ("Line 1:\r\n- a - b\r\n\r\n", text);
    find("it'tis\r\n", "'tis", 9);
    EXPECT_EQ(0, count);
    find("'tis\r\n", "'tis", 9);
    EXPECT_EQ(1, count);
}

// The whole road of an HTML document: body cut and converted, working file written, word
// lists built from its text and a listed word's lines found.
TEST(HtmlDocument, FromFileToWordListsAndOccurrences)
{
    // The source page and the working file go to separate folders, so neither can overwrite the
    // other.
    ScratchFolder docs;
    ScratchFolder appDir;
    const std::string page = "<HTML><HEAD><TITLE>t</TITLE></HEAD>\n<BODY BGCOLOR=white>\n"
                             "<P>The keeper climbed the stairs.<BR>\n"
                             "  She wrote&nbsp;about the sea&#151;-and the keeper&#8217;s boat.\n"
                             "<p>The end&hellip;</p>\n"
                             "</BODY></HTML>\n";
    const DocumentAnalysis analysis =
        analyzeDocument(docs.write("page.HTM", page), {.wordLists = true, .keptTextLimit = SIZE_MAX});
    writeWorkingFile(appDir.path() + "rawdoc.txt", analysis.text);
    EXPECT_EQ(" \r\n\r\nThe keeper climbed the stairs.\r\nShe wrote about the sea - and the keeper\"s boat. "
              "\r\n\r\nThe end&hellip;\r\n",
              appDir.read("rawdoc.txt"));
    EXPECT_GT(analysis.record.words, 0);

    // "The" begins its line each time, and "end" is followed by an '&': neither counts.
    EXPECT_EQ("keeper - 2\r\nthe - 3\r\n", analysis.wordsAtoZ);
    // The same two entries in the other order: the higher count comes first here, while the list
    // above is alphabetical.
    EXPECT_EQ("the - 3\r\nkeeper - 2\r\n", analysis.wordsByFrequency);

    const Occurrences found = findOccurrences(analysis.text, "keeper", 2);
    EXPECT_EQ(2, found.count);
    EXPECT_EQ("Line 3:\r\nkeeper climbed the stairs.\r\n\r\n"
              "Line 4:\r\nkeeper\"s boat. \r\n\r\n",
              found.text);
}

} // namespace
} // namespace vorlane
