// vorlane-scan --marks: the JSON keys and their order, the lines, and --csv refused.

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/cli/scan_run.h"
#include "tests/support/scratch_folder.h"

namespace vorlane::cli {
namespace {

using vorlane::cli::testing::Result;
using vorlane::cli::testing::scan;
using vorlane::testing::ScratchFolder;

TEST(VorlaneScanMarks, JsonKeysAfterTheRepetitionAndBeforeTheText)
{
    ScratchFolder docs;
    const std::string file = docs.write("fired.txt", "She got fired in order to save money.\n");
    const Result r = scan({"--json", "--repetition", "--marks", "--text", file});
    EXPECT_EQ(0, r.code) << r.err;
    EXPECT_NE(std::string::npos,
        r.out.find("\"echoes\":[]},\"marks\":[{\"kind\":\"passive\",\"start\":4,\"length\":9,"
                   "\"reason\":\"Passive voice: it says what was done, not who did it\",\"suggestion\":null},"
                   "{\"kind\":\"wordy\",\"start\":14,\"length\":11,"
                   "\"reason\":\"Wordy: \xE2\x80\x9Cto\xE2\x80\x9D says the same\",\"suggestion\":\"to\"}],"
                   "\"marks_summary\":{\"band\":0,\"long_word\":0,\"passive\":1,\"adverb\":0,\"qualifier\":0,"
                   "\"wordy\":1,\"repeated\":0,\"echo\":0},\"text\":\"She got fired"))
        << r.out;
    // Without the other keys the marks follow the word lists, and end the object.
    const Result plain = scan({"--json", "--marks", file});
    EXPECT_NE(std::string::npos, plain.out.find("\"words_by_frequency\":[],\"marks\":[{\"kind\":\"passive\""));
    EXPECT_NE(std::string::npos, plain.out.find("\"repeated\":0,\"echo\":0}}\n"));
    EXPECT_EQ(std::string::npos, plain.out.find("\"repetition\""));
    EXPECT_EQ(std::string::npos, scan({"--json", file}).out.find("marks"));
}

TEST(VorlaneScanMarks, EveryKindInTheSummaryOfATextWithoutMarks)
{
    ScratchFolder docs;
    const std::string file = docs.write("empty.txt", "");
    EXPECT_NE(std::string::npos,
        scan({"--json", "--marks", file})
            .out.find("\"marks\":[],\"marks_summary\":{\"band\":0,\"long_word\":0,\"passive\":0,\"adverb\":0,"
                      "\"qualifier\":0,\"wordy\":0,\"repeated\":0,\"echo\":0}}\n"));
}

TEST(VorlaneScanMarks, OneLineAMarkWithItsLineAndCharacterColumn)
{
    ScratchFolder docs;
    // A Windows-1252 é, a UTF-8 é, and a wordy phrase across a line break.
    const std::string file = docs.write(
        "menu.txt", "Caf\xE9 menus are printed.\nThe caf\xC3\xA9 was closed.\nWe left in order\nto eat.\n");
    const Result r = scan({"--marks", file});
    EXPECT_EQ(0, r.code) << r.err;
    // Both spellings of "café" are one word, which repeats: the Windows-1252 one shows as UTF-8.
    const std::string lines = "repeated\t1:1\tCaf\xC3\xA9\t\n"
                              "passive\t1:12\tare printed\t\n"
                              "repeated\t2:5\tcaf\xC3\xA9\t\n"
                              "echo\t2:5\tcaf\xC3\xA9\t\n"
                              "passive\t2:10\twas closed\t\n"
                              "wordy\t3:9\tin order to\tto\n"
                              "\n";
    ASSERT_GE(r.out.size(), lines.size());
    EXPECT_EQ(lines, r.out.substr(r.out.size() - lines.size())) << r.out;
    // After the repetition lists.
    const Result both = scan({"--repetition", "--marks", file});
    EXPECT_LT(both.out.find("Sentence openers\n"), both.out.find("passive\t1:12"));
}

TEST(VorlaneScanMarks, LinesAndColumnsAgreeWithTheJsonOffsetsAcrossPieces)
{
    // Long enough for several pieces, with characters of one to four bytes before the marks.
    std::string document;
    for (int i = 0; document.size() < 400'000; ++i) {
        document += (i % 3 == 0) ? "Caf\xE9 \xF0\x9F\x99\x82 " : "caf\xC3\xA9 ";
        document += "menus were printed in order to sell line " + std::to_string(i) + ".\n";
    }
    ScratchFolder docs;
    const std::string file = docs.write("long.txt", document);
    const Result json = scan({"--json", "--marks", "--jobs", "1", file});
    const Result lines = scan({"--marks", "--jobs", "1", file});
    ASSERT_EQ(0, json.code);
    ASSERT_EQ(0, lines.code);
    // The working text's lines end in CR LF; a line and column count characters of it.
    std::string working;
    for (const char c : document)
        working += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::vector<std::string> expected;
    std::size_t line = 1, column = 1, offset = 0;
    for (std::size_t at = json.out.find("\"start\":"); at != std::string::npos;
         at = json.out.find("\"start\":", at + 1)) {
        const std::size_t start = std::strtoull(json.out.c_str() + at + 8, nullptr, 10);
        for (; offset < start; ++offset) {
            const auto byte = static_cast<unsigned char>(working[offset]);
            if (byte == '\n') {
                ++line;
                column = 1;
            } else if ((byte & 0xC0) != 0x80) {
                ++column; // no UTF-8 continuation: a character starts here (the lone 0xE9 is one too)
            }
        }
        expected.push_back(std::to_string(line) + ":" + std::to_string(column));
    }
    std::vector<std::string> found;
    for (std::size_t at = lines.out.find("\n\n") + 2; at < lines.out.size();) {
        const std::size_t end = lines.out.find('\n', at);
        const std::string entry = lines.out.substr(at, end - at);
        at = end + 1;
        if (entry.empty())
            break;
        const std::size_t tab = entry.find('\t');
        found.push_back(entry.substr(tab + 1, entry.find('\t', tab + 1) - tab - 1));
    }
    ASSERT_GT(expected.size(), 20'000u);
    EXPECT_EQ(expected, found);
}

TEST(VorlaneScanMarks, CsvRefused)
{
    ScratchFolder docs;
    const std::string file = docs.write("once.txt", "Each word once.\n");
    const Result csv = scan({"--csv", "--marks", file});
    EXPECT_EQ(2, csv.code);
    EXPECT_NE(std::string::npos, csv.err.find("--csv cannot be combined with --marks"));
}

} // namespace
} // namespace vorlane::cli
