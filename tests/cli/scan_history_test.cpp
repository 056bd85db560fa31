/*
 * These tests run the scan command against a history database kept in a folder of the test's own,
 * and check what recording, listing and forgetting drafts do to it. A test writes documents,
 * records them in one run and reads the drafts back in a later one, so the database file carries
 * state between runs. The fixture points the data folder at a fresh place before each test body.
 * Other cases cover a history that cannot be written and option mixes that are bad usage.
 */
#include "scan_history.h"

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/cli/scan_run.h"
#include "tests/support/scratch_folder.h"

namespace vorlane::cli {
namespace {

using vorlane::cli::testing::Result;
using vorlane::cli::testing::scan;
using vorlane::testing::ScratchFolder;

// Each test with a history of its own: XDG_DATA_HOME in a fresh folder.
class ScanHistory : public ::testing::Test {
protected:
    // The members are built before this body runs, so m_data's folder already exists when the
    // variable names it. The setting is process-wide: two of these tests must not run at once in
    // one process.
    ScanHistory() { ::setenv("XDG_DATA_HOME", m_data.path().c_str(), 1); }
    // Runs before m_data is destroyed, so the variable does not outlive the folder it names.
    ~ScanHistory() override { ::unsetenv("XDG_DATA_HOME"); }

    std::string historyFile() const { return m_data.path() + "Vorlane/history.sqlite"; }
    const ScratchFolder& docs() const { return m_docs; }

private:
    ScratchFolder m_data;
    ScratchFolder m_docs;
};

// 18 words in 3 sentences, six words each; the expected figures below rest on these counts.
const std::string Text = "The cat sat on the mat. The dog ran to the park. We had fun in the sun.";

TEST_F(ScanHistory, WithoutRecordTheHistoryIsLeftAlone)
{
    const std::string file = docs().write("a.txt", Text);
    EXPECT_EQ(0, scan({"--json", "--standard", file}).code);
    EXPECT_FALSE(std::filesystem::exists(historyFile()));
}

TEST_F(ScanHistory, RecordsEachNewDraftAndListsThemOldestFirst)
{
    // Four recording runs see only two different texts, so two drafts are expected: the same text
    // again adds none, whatever the output format, the number of jobs or a file named twice.
    const std::string file = docs().write("a.txt", Text);
    const Result first = scan({"--record", file});
    EXPECT_EQ(0, first.code);
    EXPECT_EQ("", first.err);
    // The output is what it is without --record: no standard figures unless asked for.
    EXPECT_EQ(scan({file}).out, first.out);
    EXPECT_EQ(0, scan({"--record", "--json", file}).code); // the same draft again
    docs().write("a.txt", Text + " Then everybody went home, tired and happy.");
    EXPECT_EQ(0, scan({"--record", "--csv", file}).code);
    EXPECT_EQ(0, scan({"--record", "--jobs", "2", file, file}).code);

    const Result json = scan({"--history", "--json", file});
    EXPECT_EQ(0, json.code);
    std::istringstream lines(json.out);
    std::string line;
    std::vector<std::string> drafts;
    while (std::getline(lines, line))
        drafts.push_back(line);
    // An assertion that stops the test, because both elements are indexed below.
    ASSERT_EQ(2u, drafts.size());
    // Groups 1 to 4 are words, sentences, consensus grade and reading ease. The last two take only
    // numbers, so a null fails the match.
    const std::regex shape(
        R"(\{"file":"[^"]+/a\.txt","time":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ","words":(\d+),)"
        R"("sentences":(\d+),"consensus_grade":(-?[0-9.e+-]+),"flesch_reading_ease":(-?[0-9.e+-]+)\})");
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(drafts[0], parts, shape)) << drafts[0];
    EXPECT_EQ("18", parts[1].str());
    EXPECT_EQ("3", parts[2].str());
    // From here parts holds the second draft, the text now in the file, which is what the
    // --standard run below measures.
    ASSERT_TRUE(std::regex_match(drafts[1], parts, shape)) << drafts[1];
    EXPECT_EQ("4", parts[2].str());

    // The figures are those of --standard, its consensus grade the verdict grade.
    const Result standard = scan({"--standard", file});
    const auto value = [&](const std::string& key) {
        const std::regex keyLine(key + ": (-?[0-9.]+)\n");
        std::smatch found;
        std::regex_search(standard.out, found, keyLine);
        return std::stod(found[1].str());
    };
    // A figure rounded to two decimals is off by at most 0.005, which this tolerance admits.
    EXPECT_NEAR(value("consensus_grade"), std::stod(parts[3].str()), 0.006);
    EXPECT_NEAR(value("flesch_reading_ease"), std::stod(parts[4].str()), 0.006);

    const Result labels = scan({"--history", file});
    EXPECT_EQ(0, labels.code);
    // The whole output has to match: the name, exactly two draft lines, then an empty line.
    EXPECT_TRUE(std::regex_match(labels.out,
        std::regex(file
            + "\n(\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ  words \\d+  sentences \\d+  "
              "grade -?\\d+\\.\\d\\d  reading ease -?\\d+\\.\\d\\d\n){2}\n")))
        << labels.out;
}

TEST_F(ScanHistory, ADocumentWithoutWordsHasNoGrade)
{
    const std::string file = docs().write("empty.txt", "");
    EXPECT_EQ(0, scan({"--record", file}).code);
    const Result json = scan({"--history", "--json", file});
    EXPECT_NE(std::string::npos,
        json.out.find("\"words\":0,\"sentences\":0,\"consensus_grade\":null,"
                      "\"flesch_reading_ease\":null}\n"));
    // This file is not created: listing asks the history about a name, not the disk.
    const std::string never = docs().path() + "never.txt";
    EXPECT_EQ(never + "\nno recorded drafts\n\n", scan({"--history", never}).out);
}

// As in every plain output, control characters in the names are escaped.
TEST_F(ScanHistory, TheListingEscapesControlCharactersInTheName)
{
    const std::string file = docs().write("bell\x1b[31m\nred.txt", Text);
    EXPECT_EQ(0, scan({"--record", file}).code);
    const Result listed = scan({"--history", file});
    EXPECT_EQ(0u, listed.out.find(docs().path() + "bell\\x1B[31m\\x0Ared.txt\n")) << listed.out;
    // The draft is found although its name holds an escape character and a line break, so only the
    // display is escaped.
    EXPECT_NE(std::string::npos, listed.out.find("words 18")) << listed.out;
}

TEST_F(ScanHistory, ForgetsAFileOrAll)
{
    const std::string a = docs().write("a.txt", Text);
    const std::string b = docs().write("b.txt", "Another text altogether.");
    EXPECT_EQ(0, scan({"--record", a, b}).code);
    EXPECT_EQ(0, scan({"--forget", a}).code);
    EXPECT_EQ(a + "\nno recorded drafts\n\n", scan({"--history", a}).out);
    EXPECT_NE(std::string::npos, scan({"--history", b}).out.find("words 3"));
    const Result all = scan({"--forget-all"});
    EXPECT_EQ(0, all.code);
    EXPECT_EQ("", all.out + all.err);
    EXPECT_EQ(b + "\nno recorded drafts\n\n", scan({"--history", b}).out);
}

TEST_F(ScanHistory, AHistoryThatCannotBeWrittenIsSaidAndExitsOne)
{
    ::setenv("XDG_DATA_HOME", docs().write("not-a-folder", "").c_str(), 1);
    // The data folder is now a regular file, so no folder or database can be created beneath it.
    const std::string file = docs().write("a.txt", Text);
    const Result r = scan({"--record", file});
    EXPECT_EQ(1, r.code);
    EXPECT_EQ(scan({file}).out, r.out); // the analysis is printed all the same
    // Only the start is compared, since the reason after the colon is left open.
    EXPECT_EQ(0u,
        r.err.rfind(
            "vorlane-scan: Cannot write the history file " + docs().path() + "not-a-folder/Vorlane/history.sqlite: ",
            0))
        << r.err;
    EXPECT_EQ(1, scan({"--history", file}).code);
}

TEST_F(ScanHistory, BadUsage)
{
    const struct {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--history", "--standard", "a.txt"}, "--history cannot be combined with --standard"},
        {{"--forget", "--json", "a.txt"}, "--forget cannot be combined with --json"},
        {{"--history", "--forget", "a.txt"}, "--history, --forget and --forget-all exclude each other"},
        {{"--forget-all", "a.txt"}, "--forget-all takes no FILE"},
        {{"--history", "--record", "a.txt"}, "--history cannot be combined with --record"},
        {{"--history"}, "no FILE given"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        const Result r = scan(c.args);
        EXPECT_EQ(2, r.code);
        EXPECT_EQ(0u, r.err.rfind("vorlane-scan: " + c.error + "\n", 0)) << r.err;
    }
    // None of the refused command lines got as far as creating the database.
    EXPECT_FALSE(std::filesystem::exists(historyFile()));
}

} // namespace
} // namespace vorlane::cli
