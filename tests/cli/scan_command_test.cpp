#include "scan_command.h"

#include <sstream>

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace vorlane::cli {
namespace {

using vorlane::testing::ScratchFolder;

struct Result {
    int code;
    std::string out;
    std::string err;
};

Result scan(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    const int code = run(args, out, err);
    return {code, out.str(), err.str()};
}

TEST(VorlaneScan, JsonHoldsTheWorkedExampleInKeyOrder)
{
    ScratchFolder docs;
    const std::string file = docs.write("example.txt", " The cat sat. The dog ran. ");
    const Result r = scan({"--json", file});
    EXPECT_EQ(0, r.code);
    EXPECT_EQ("{\"file\":\"" + file + "\",\"chars\":20,\"words\":8,\"sentences\":2,\"syllables\":4,"
              "\"words_per_sentence\":4,\"chars_per_word\":2.5,\"syllables_per_word\":0.5,"
              "\"reading_age\":0.87,\"grade_level\":-3.13,\"readability\":\"Primer\","
              "\"file_too_large\":false}\n",
              r.out);
}

TEST(VorlaneScan, SentenceOptionAndTextKey)
{
    ScratchFolder docs;
    const std::string file = docs.write("two.txt", "One line here.\nAnother line.\xe9");
    const Result on = scan({"--json", "--text", file});
    EXPECT_NE(std::string::npos, on.out.find("\"sentences\":1,"));
    EXPECT_NE(std::string::npos, on.out.find("\"text\":\"One line here.\\r\\nAnother line.\xc3\xa9\\r\\n          \\r\\n\"}"));
    const Result off = scan({"--no-linebreak-sentences", "--json", file});
    EXPECT_NE(std::string::npos, off.out.find("\"sentences\":0,"));
    EXPECT_NE(std::string::npos, off.out.find("\"readability\":\"(unknown)\""));
}

TEST(VorlaneScan, LabelsAsTheWindowShowsThem)
{
    ScratchFolder docs;
    const std::string file = docs.write("example.txt", " The cat sat. The dog ran. ");
    const Result r = scan({file});
    EXPECT_EQ(0, r.code);
    EXPECT_EQ(file + "\nChars: 20\nWords: 8\nSentences: 2\nSyllables: 4\nWords per sentence: 4.00\n"
                     "Characters per word: 2.50\nSyllables per word: 0.50\nReading age: 1\nGrade level: -3\n"
                     "Readability: Primer\n\n",
              r.out);
}

TEST(VorlaneScan, EachFileIsAnalysedAsTheFirstDocument)
{
    ScratchFolder docs;
    const std::string first = docs.write("a.txt", " The cat sat. The dog ran. ");
    const std::string empty = docs.write("b.txt", "");
    const Result r = scan({"--json", "--text", first, empty});
    EXPECT_EQ(0, r.code);
    // The empty file finds no previous document: zero figures, no label, no working file.
    EXPECT_NE(std::string::npos, r.out.find("\"chars\":0,\"words\":0,"));
    EXPECT_NE(std::string::npos, r.out.find("\"readability\":\"\",\"file_too_large\":false,\"text\":\"\"}"));
}

TEST(VorlaneScan, MissingFilesAndBadUsage)
{
    ScratchFolder docs;
    const std::string good = docs.write("a.txt", "Some text here.");
    const Result missing = scan({docs.path() + "nope.txt", good});
    EXPECT_EQ(1, missing.code);
    EXPECT_EQ("No such file: " + docs.path() + "nope.txt\n", missing.err);
    EXPECT_NE(std::string::npos, missing.out.find(good + "\nChars:")); // the other file still analysed

    EXPECT_EQ(2, scan({}).code);
    EXPECT_EQ(2, scan({"--bogus", good}).code);
    const Result help = scan({"--help"});
    EXPECT_EQ(0, help.code);
    EXPECT_NE(std::string::npos, help.out.find("Usage: vorlane-scan"));
}

} // namespace
} // namespace vorlane::cli
