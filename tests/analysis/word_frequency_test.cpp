/*
 * Checks the A to Z and by-frequency word lists at three levels: the slot search in a sorted list
 * of "word|count" entries, buildWordLists on text in memory, and analyzeDocument on files in a
 * scratch folder. Fixed cases state the rules: a word counts only after a space and before a
 * terminator, letter case folds, and words counted once are left out. Random text is then compared
 * with referenceLists, a slow build that relies on the slot search, so a failure in the slot tests
 * should be looked at first.
 */
#include "analysis/word_frequency.h"

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/document_analysis.h"
#include "analysis/collation.h"
#include "analysis/file_error.h"
#include "analysis/text_search.h"
#include "tests/support/find_word_slot.h"
#include "tests/support/scratch_folder.h"

namespace vorlane {
namespace {

using testing::findWordSlot;
using testing::ScratchFolder;

TEST(FindWordSlot, EmptyListOrWord)
{
    // Both start with values that differ from the expected ones, so the test fails if the call
    // leaves either unwritten.
    std::size_t slot = 7;
    bool found = true;
    findWordSlot({}, "a", slot, found);
    EXPECT_EQ(0u, slot);
    EXPECT_FALSE(found);
    slot = 7;
    found = true;
    findWordSlot({"a|1"}, "", slot, found);
    EXPECT_EQ(0u, slot);
    EXPECT_FALSE(found);
}

TEST(FindWordSlot, PlacesOrFindsEveryWord)
{
    struct Case {
        std::vector<std::string> list;
        std::string word;
        std::size_t slot;
        bool found;
    };
    const std::vector<std::string> one = {"b|1"};
    const std::vector<std::string> two = {"b|1", "d|4"};
    const std::vector<std::string> four = {"b|1", "d|2", "f|1", "h|3"};
    // Only the part before "|" may be compared. "|" is a higher byte than any letter, so comparing
    // whole entries would put "ab|1" after "abc|12" and break the search.
    const std::vector<std::string> prefixes = {"ab|1", "abc|12"};
    const std::vector<Case> cases = {
        {one, "a", 0, false}, {one, "b", 0, true}, {one, "c", 1, false},
        {two, "a", 0, false}, {two, "b", 0, true}, {two, "c", 1, false}, {two, "d", 1, true}, {two, "e", 2, false},
        {four, "a", 0, false}, {four, "b", 0, true}, {four, "c", 1, false}, {four, "d", 1, true},
        {four, "e", 2, false}, {four, "f", 2, true}, {four, "g", 3, false}, {four, "h", 3, true},
        {four, "i", 4, false},
        {prefixes, "a", 0, false}, {prefixes, "ab", 0, true}, {prefixes, "abb", 1, false},
        {prefixes, "abc", 1, true}, {prefixes, "abd", 2, false}, {prefixes, "abcd", 2, false},
        // Byte order: apostrophe, hyphen, digits, backtick, letters.
        {{"'a|1", "-a|1", "1|1", "`a|1", "a|1"}, "0", 2, false},
        {{"'a|1", "-a|1", "1|1", "`a|1", "a|1"}, "`", 3, false},
    };
    for (const Case& c : cases) {
        std::size_t slot = 99;
        // Starts as the opposite of the expected answer, so an unwritten result cannot pass.
        bool found = !c.found;
        findWordSlot(c.list, c.word, slot, found);
        EXPECT_EQ(c.slot, slot) << c.word << " in a list of " << c.list.size();
        EXPECT_EQ(c.found, found) << c.word << " in a list of " << c.list.size();
    }
}

TEST(FindWordSlot, AgreesWithLowerBoundOnALongList)
{
    std::vector<std::string> list;
    std::vector<std::string> words;
    // The factor scatters the numbers over 0 to 99999, which gives words of different lengths.
    for (int i = 0; i < 1000; i += 2)
        words.push_back(std::to_string(i * 7919 % 100000));
    // Sorted as text, not as numbers, so "10" comes before "2"; the slot search expects the same
    // order.
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    for (const std::string& word : words)
        list.push_back(word + "|1");
    for (int i = 0; i < 100000; i += 37) {
        const std::string word = std::to_string(i);
        std::size_t slot = 0;
        bool found = false;
        findWordSlot(list, word, slot, found);
        // lower_bound gives the first word not below the one sought, which is both its place when
        // present and its insertion point when absent.
        const auto place = std::lower_bound(words.begin(), words.end(), word);
        ASSERT_EQ(static_cast<std::size_t>(place - words.begin()), slot) << word;
        ASSERT_EQ(place != words.end() && *place == word, found) << word;
    }
}

struct ListCase {
    const char* name;
    std::string text;
    std::string atoZ;
    std::string byFrequency;
};

TEST(BuildWordLists, WhatCountsAsAWordAndHowTheListsRead)
{
    // In "cat cat", CR LF, "cat x" only the second "cat" follows a space, so its count is 1 and
    // the list stays empty. The frequency list is the exact reverse of ascending count, then
    // ascending word, which is why tied words come out in descending order.
    const std::vector<ListCase> cases = {
        {"empty", "", "", ""},
        {"no word twice", " one two three\r\n", "", ""},
        {"letter case folds", " The the THE cat\r\n", "the - 3\r\n", "the - 3\r\n"},
        {"first word of a line is not counted", "cat cat\r\ncat x\r\n", "", ""},
        {"unless the line begins with a space", " cat cat\r\n", "cat - 2\r\n", "cat - 2\r\n"},
        {"ties: ascending, then descending", " b b a a c c c\r\n", "a - 2\r\nb - 2\r\nc - 3\r\n",
         "c - 3\r\nb - 2\r\na - 2\r\n"},
        {"every terminator", " w! w\" w, w. w: w; w? w w\r\n w\n", "w - 10\r\n", "w - 10\r\n"},
        {"bracket, slash, tab or high byte after: nothing", " x) x/ x\t x\xe9 x) x/\r\n", "", ""},
        {"quote or bracket before: nothing", " \"y \"y (y (y\r\n", "", ""},
        {"end of the text is no terminator", " z z", "", ""},
        {"single quotes made of apostrophes", " 'tis 'quoted' 'quoted'. 'tis\r\n", "'quoted' - 2\r\n'tis - 2\r\n",
         "'tis - 2\r\n'quoted' - 2\r\n"},
        {"a lone hyphen is a word", " a - b - c\r\n", "- - 2\r\n", "- - 2\r\n"},
        {"apostrophe, hyphen, digits, backtick, letters", " a a `q `q 1 1 -x -x 'y 'y 10 10\r\n",
         "'y - 2\r\n-x - 2\r\n1 - 2\r\n10 - 2\r\n`q - 2\r\na - 2\r\n",
         "a - 2\r\n`q - 2\r\n10 - 2\r\n1 - 2\r\n-x - 2\r\n'y - 2\r\n"},
        {"counts are compared as numbers", " b b b b b b b b b b a a a a a a a a a\r\n", "a - 9\r\nb - 10\r\n",
         "b - 10\r\na - 9\r\n"},
        {"a word and its prefix", " ab ab abc abc\r\n", "ab - 2\r\nabc - 2\r\n", "abc - 2\r\nab - 2\r\n"},
    };
    for (const ListCase& c : cases) {
        const WordLists lists = buildWordLists(c.text);
        EXPECT_EQ(c.atoZ, lists.atoZ) << c.name;
        EXPECT_EQ(c.byFrequency, lists.byFrequency) << c.name;
    }
}

TEST(BuildWordLists, HundredThousandSortsAboveSmallerCounts)
{
    // As text, "9" would rank above "20000" and "20000" above "100000". Counts of one, five and
    // six digits show that the order goes by value.
    std::string text;
    for (int i = 0; i < 100000; ++i)
        text += " big";
    for (int i = 0; i < 20000; ++i)
        text += " mid";
    for (int i = 0; i < 9; ++i)
        text += " tiny";
    text += "\r\n";
    const WordLists lists = buildWordLists(text);
    EXPECT_EQ("big - 100000\r\nmid - 20000\r\ntiny - 9\r\n", lists.atoZ);
    EXPECT_EQ("big - 100000\r\nmid - 20000\r\ntiny - 9\r\n", lists.byFrequency);
}

std::string lowerCased(std::string_view word)
{
    std::string lower(word);
    for (char& c : lower)
        c = asciiLower(c);
    return lower;
}

// The lists built the slow way: a counting list of "word|count" entries kept in order by
// binary search and insertion, then written from the last entry to the first, then ordered by
// count through keys of a zero-padded count, "|" and the word, read from the last.
WordLists referenceLists(std::string_view text)
{
    std::vector<std::string> counting;
    // Which words count is decided by forEachCountedWord, not here, so this reference checks the
    // counting, order and layout; the fixed cases above check the rule for what is a word.
    forEachCountedWord(text, [&](std::string_view written) {
        const std::string word = lowerCased(written);
        std::size_t slot = 0;
        bool found = false;
        findWordSlot(counting, word, slot, found);
        // A known word has its entry rewritten in place, for example "the|1" to "the|2". The word
        // part stays the same, so the order is kept.
        if (found) {
            std::string before;
            std::string after;
            splitAt(counting[slot], "|", before, after);
            counting[slot] = word + "|" + std::to_string(std::stoull(after) + 1);
        } else {
            // Inserting at the reported slot keeps the list sorted, which the next search depends
            // on.
            counting.insert(counting.begin() + static_cast<std::ptrdiff_t>(slot), word + "|1");
        }
    });
    // Runs from the last entry down because erasing shifts the later entries, and those are
    // already done; going upwards would skip the entry after each erased one. The index is tested
    // before it is decremented, so the unsigned value ends the loop correctly at 0.
    for (std::size_t i = counting.size(); i-- > 0;) {
        std::string word;
        std::string count;
        splitAt(counting[i], "|", word, count);
        if (count == "1")
            counting.erase(counting.begin() + static_cast<std::ptrdiff_t>(i));
        else
            counting[i] = word + " - " + count;
    }
    WordLists lists;
    std::vector<std::string> keys;
    for (const std::string& line : counting) {
        lists.atoZ += line + "\r\n";
        std::string word;
        std::string count;
        // A counted word holds no space, so the first " - " is the separator even when the word is
        // made of hyphens: "- - 2" splits into "-" and "2".
        splitAt(line, " - ", word, count);
        // Padding makes text order agree with numeric order: 9 and 10 become "…09" and "…10".
        // Twenty digits hold the largest 64-bit count, so the subtraction cannot go below zero.
        keys.push_back(std::string(20 - count.size(), '0') + count + "|" + word);
    }
    std::sort(keys.begin(), keys.end(), collateLess);
    // Reading backwards puts the highest count first and, among equal counts, the word that sorts
    // last.
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        std::string count;
        std::string word;
        splitAt(*key, "|", count, word);
        // Converting to a number and back drops the padding zeros.
        lists.byFrequency += word + " - " + std::to_string(std::stoull(count)) + "\r\n";
    }
    return lists;
}

TEST(BuildWordLists, AgreesWithTheSortedCountingListOnRandomText)
{
    static const std::vector<std::string> tokens = {
        " ", " ", " ", "\r\n", "the", "The", "THE", "a", "A", "it's", "'tis", "-", "--", "well-known", "1999",
        "10", "`x", ",", ".", "!", "?", ";", ":", "\"", "(", ")", "/", "\t", "\xe9", "caf\xe9", "b", "ab", "abc",
    };
    std::mt19937 random(99);
    std::uniform_int_distribution<std::size_t> pick(0, tokens.size() - 1);
    for (int round = 0; round < 300; ++round) {
        std::string text;
        // Round 0 adds no tokens, so its text is a bare line end; the last round joins 1196
        // tokens.
        for (int i = 0; i < round * 4; ++i)
            text += tokens[pick(random)];
        // Gives a word at the very end its terminator; without one it would not count.
        text += "\r\n";
        const WordLists expected = referenceLists(text);
        const WordLists lists = buildWordLists(text);
        ASSERT_EQ(expected.atoZ, lists.atoZ) << text;
        ASSERT_EQ(expected.byFrequency, lists.byFrequency) << text;
    }
}

TEST(BuildWordLists, ManyDistinctWordsGrowTheCounterCorrectly)
{
    // 200,000 distinct words, a third of them twice, mixed case: checked against a std::map.
    std::string text;
    std::map<std::string, int> counts;
    std::mt19937 random(5);
    for (int i = 0; i < 200000; ++i) {
        // A number can be drawn more than once, so the expected counts are taken from the map and
        // not from the value of i.
        std::string word = "w" + std::to_string(random() % 1000000);
        const int times = i % 3 == 0 ? 2 : 1;
        for (int t = 0; t < times; ++t) {
            text += ' ';
            // The second copy is written with a capital W but is counted under the same lower-case
            // key, so both must fold into one entry.
            text += t == 0 ? word : "W" + word.substr(1);
            counts[word] += 1;
        }
    }
    text += ".\r\n";
    std::string expected;
    // The map yields its keys in ascending byte order, which for these words of one letter and
    // digits is the order of the A to Z list.
    for (const auto& [word, count] : counts) {
        if (count >= 2)
            expected += word + " - " + std::to_string(count) + "\r\n";
    }
    EXPECT_EQ(expected, buildWordLists(text).atoZ);
}

// Runs the whole path from a file on disk to the lists. Each test gets its own folders and
// analysis object, and every call to analyse replaces the whole result, so nothing from an earlier
// document remains in it. The text limit is set to the maximum because the tests also read
// analysis.text.
class WordListsOfADocumentTest : public ::testing::Test {
protected:
    ScratchFolder appDir;
    ScratchFolder docs;
    DocumentAnalysis analysis;

    void analyse(const std::string& path) { analysis = analyzeDocument(path, {.wordLists = true, .keptTextLimit = SIZE_MAX}); }
};

TEST_F(WordListsOfADocumentTest, ListsAreBuiltFromTheCrLfLines)
{
    // Lone LF and CR end lines as CR LF does.
    analyse(docs.write("lines.txt", "x a a\nb b\rc c"));
    // With position 0, rfind can match only at the very start, so this is a prefix test and the
    // text may go on after the last line. "b" and "c" each count once, as the first on a line has
    // no space before it, and so they are not listed.
    EXPECT_EQ(0u, analysis.text.rfind("x a a\r\nb b\r\nc c\r\n", 0)) << analysis.text;
    EXPECT_EQ("a - 2\r\n", analysis.wordsAtoZ);
    EXPECT_EQ("a - 2\r\n", analysis.wordsByFrequency);

    analyse(docs.write("empty.txt", ""));
    EXPECT_EQ("", analysis.wordsAtoZ);
    EXPECT_EQ("", analysis.wordsByFrequency);
}

// Nothing reads a working file back: a document that is gone gives empty lists, not an error.
TEST_F(WordListsOfADocumentTest, AMissingDocumentGivesEmptyListsAndNoError)
{
    // A document with a real list comes first, so the empty results below show that the old ones
    // were replaced.
    analyse(docs.write("a.txt", " a a\r\n"));
    EXPECT_EQ("a - 2\r\n", analysis.wordsAtoZ);
    std::filesystem::remove(docs.path() + "a.txt");
    EXPECT_NO_THROW(analyse(docs.path() + "a.txt"));
    EXPECT_EQ("", analysis.wordsAtoZ);
    EXPECT_TRUE(analysis.wordCounts.empty());
}

TEST_F(WordListsOfADocumentTest, PlainTextDocumentFromFileToLists)
{
    // LF-only lines, read in pieces; the working file is replaced through a temporary file.
    std::string text;
    for (int i = 0; i < 50000; ++i)
        text += "Line " + std::to_string(i % 7) + " of the text.\n";
    analyse(docs.write("long.txt", text));
    EXPECT_FALSE(analysis.fileTooLarge);
    writeWorkingFile(appDir.path() + "rawdoc.txt", analysis.text);
    // The folder must hold the finished file alone; a temporary file left behind would appear as a
    // second name.
    EXPECT_EQ(std::vector<std::string>{"rawdoc.txt"}, [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(appDir.path()))
            names.push_back(entry.path().filename().string());
        return names;
    }());
    // "Line" begins every line and never counts.
    EXPECT_EQ("0 - 7143\r\n1 - 7143\r\n2 - 7143\r\n3 - 7143\r\n4 - 7143\r\n5 - 7143\r\n6 - 7142\r\n"
              "of - 50000\r\ntext - 50000\r\nthe - 50000\r\n",
              analysis.wordsAtoZ);
    // 50000 is 7 * 7142 + 6, so the digits 0 to 5 occur 7143 times and 6 occurs 7142 times. That
    // puts 6 last, while the tied words above it run in descending order.
    EXPECT_EQ("the - 50000\r\ntext - 50000\r\nof - 50000\r\n5 - 7143\r\n4 - 7143\r\n3 - 7143\r\n2 - 7143\r\n"
              "1 - 7143\r\n0 - 7143\r\n6 - 7142\r\n",
              analysis.wordsByFrequency);
}

} // namespace
} // namespace vorlane
