// vorlane-scan --picture: a document's picture, or several documents on one graph, in a PNG or
// SVG file, and the picture's table on standard output.

#include <algorithm>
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

// Three sentences of six one-syllable words. Per 100 words that makes 18 / 18 x 100 = 100
// syllables and 3 / 18 x 100 = 16.67 sentences, the point the graph tests below expect.
const char* const CatText = "The cat sat on the mat. The dog ran to the park. We had fun in the sun.";

// Without a line break find() gives npos, and substr(0, npos) is then the whole text.
std::string firstLine(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

// Compares the eight-byte PNG signature at position 0; rfind with position 0 tries no later place.
// It tells the format, not that the image can be decoded.
bool isPng(const std::string& bytes)
{
    return bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0;
}

// A table of refused command lines: each has to give code 2, the exact message as the first line
// of the error output, and the usage text as well.
TEST(VorlaneScanPicture, BadUsage)
{
    ScratchFolder docs;
    const std::string file = docs.write("cat.txt", CatText);
    const std::string other = docs.write("dog.txt", CatText);
    // Names are appended straight to path(), which therefore has to end in a separator.
    const std::string svg = docs.path() + "out.svg";
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // A file named just "svg" is refused because the ending must include the dot; that case also
    // covers the --name=value spelling. The "lengths" case gives a folder, which is refused
    // whatever number of documents it holds.
    const Case cases[] = {
        {{"--picture", "fry", file}, "vorlane-scan: --picture needs --output FILE.svg or FILE.png"},
        {{"--output", svg, file}, "vorlane-scan: --output needs --picture"},
        {{"--picture", "pie", "--output", svg, file},
            "vorlane-scan: --picture needs fry, raygor, sentences or lengths"},
        {{"--picture", "fry", "--output", docs.path() + "out.jpg", file},
            "vorlane-scan: --output needs a file name ending in .svg or .png"},
        {{"--picture=fry", "--output=" + docs.path() + "svg", file},
            "vorlane-scan: --output needs a file name ending in .svg or .png"},
        {{"--picture", "fry", "--output", svg, "--json", file},
            "vorlane-scan: --picture cannot be combined with --json"},
        {{"--picture", "fry", "--output", svg, "--standard", file},
            "vorlane-scan: --picture cannot be combined with --standard"},
        {{"--picture", "sentences", "--output", svg, file, other},
            "vorlane-scan: --picture sentences draws one document: give one FILE that is not a folder"},
        {{"--picture", "lengths", "--output", svg, docs.path()},
            "vorlane-scan: --picture lengths draws one document: give one FILE that is not a folder"},
        {{"--picture"}, "vorlane-scan: --picture needs a NAME"},
    };
    for (const Case& c : cases) {
        const Result r = scan(c.args);
        EXPECT_EQ(2, r.code) << c.message;
        EXPECT_EQ(c.message, firstLine(r.err));
        EXPECT_NE(std::string::npos, r.err.find("Usage: vorlane-scan")) << c.message;
    }
    // Several cases name this file as a valid output, so its absence shows that they are refused
    // before a picture is saved.
    EXPECT_FALSE(docs.exists("out.svg"));
}

// One document gives a table of two rows: the counts as they are, with no grade, then the same
// counts scaled to 100 words, where the grade stands.
TEST(VorlaneScanPicture, OneDocumentsGraphAndItsTable)
{
    ScratchFolder docs;
    const std::string file = docs.write("cat.txt", CatText);
    // The upper-case ending is accepted too, and the file keeps its name as typed.
    const Result r = scan({"--picture", "fry", "--output", docs.path() + "cat.SVG", file});
    EXPECT_EQ(0, r.code) << r.err;
    EXPECT_EQ("", r.err);
    EXPECT_EQ("Counted on\tWords\tSyllables\tSentences\tGrade\n"
              "Whole text, 18 words\t18\t18\t3.0\t\n"
              "Per 100 words\t100\t100.00\t16.67\t1\n",
        r.out);
    const std::string svg = docs.read("cat.SVG");
    EXPECT_EQ(0u, svg.rfind("<?xml", 0));
    EXPECT_NE(std::string::npos, svg.find(">Fry graph: cat.txt</text>"));
    // The point lies outside the graph's axes, yet the caption still gives its grade.
    EXPECT_NE(std::string::npos, svg.find(">Grade 1, at 100.00 syllables and 16.67 sentences (off the axes"));

    // The other pictures of one document, as PNG.
    const Result sentences = scan({"--picture", "sentences", "--output", docs.path() + "s.png", file});
    EXPECT_EQ(0, sentences.code) << sentences.err;
    EXPECT_TRUE(isPng(docs.read("s.png")));
    // Each sentence has the grade 0.39 x 6 + 11.8 x 1 - 15.59 = -1.45. The three are counted in
    // the row "below 1", while the list after the blank line shows the negative grade itself.
    EXPECT_EQ(0u, sentences.out.rfind("Grade\tSentences\tBand\nbelow 1\t3\tunder 9\n", 0)) << sentences.out;
    EXPECT_NE(std::string::npos, sentences.out.find("\n\nSentence\tGrade\tWords\tBand\n1\t-1.45\t6\tunder 9\n"));
    const Result lengths = scan({"--picture", "lengths", "--output", docs.path() + "l.png", file});
    EXPECT_EQ(0, lengths.code) << lengths.err;
    // Six words is the lowest value of the second row, so 6-10 holds the three sentences and 1-5
    // stays at 0.
    EXPECT_EQ(0u, lengths.out.rfind("Words\tSentences\n1-5\t0\n6-10\t3\n", 0)) << lengths.out;
    const Result raygor = scan({"--picture", "raygor", "--output", docs.path() + "r.png", file});
    // Comparing from "Per 100" to the end of the output also checks that this row is the last one.
    EXPECT_EQ("Per 100 words\t100\t0.00\t16.67\t3\n", raygor.out.substr(raygor.out.find("Per 100")));
}

// A plain text, one of long words and one of invented words give a grade, an invalid result and a
// text not read as English, with rows in the order of the file names.
TEST(VorlaneScanPicture, AFolderOnOneGraph)
{
    ScratchFolder docs;
    docs.write("a-cat.txt", CatText);
    docs.write("b-long.txt", "Comprehensive documentation necessitates international cooperation.");
    docs.write("c-other.txt", "Zorblat quenxiv thrummock plivvet. Gaxxor wumblet snerk.");
    // An SVG file is no document: the picture may stand in the folder it shows.
    const Result r = scan({"--picture", "raygor", "--output", docs.path() + "graph.svg", docs.path()});
    EXPECT_EQ(0, r.code) << r.err;
    // b-long.txt is one sentence of 5 words, all long: 5 / 5 x 100 = 100.00 and 1 / 5 x 100 =
    // 20.00. The text not read as English keeps its number and row, with blank figures.
    EXPECT_EQ("No.\tDocument\tLong words per 100 words\tSentences per 100 words\tRaygor grade\n"
              "1\t"
            + docs.path() + "a-cat.txt\t0.00\t16.67\t3\n2\t" + docs.path()
            + "b-long.txt\t100.00\t20.00\tinvalid (words too long)\n3\t" + docs.path()
            + "c-other.txt\t\t\tnot read as English\n",
        r.out);
    const std::string svg = docs.read("graph.svg");
    EXPECT_NE(std::string::npos, svg.find(">Raygor graph: 3 documents in " + docs.path() + "</text>"));
    // An invalid document is still drawn: a-cat.txt and b-long.txt are the 2 drawn, and b-long.txt
    // is also the 1 invalid.
    EXPECT_NE(std::string::npos,
        svg.find(">3 documents, 2 drawn: 1 invalid, 2 beyond the axes (at their edge); 1 not "
                 "read as English, not drawn.</text>"));

    // A FILE that cannot be read is said and left out; the picture is still made.
    const Result missing = scan({"--picture", "fry", "--output", docs.path() + "two.png", docs.path() + "a-cat.txt",
        docs.path() + "missing.txt"});
    EXPECT_EQ(1, missing.code);
    EXPECT_EQ("No such file: " + docs.path() + "missing.txt\n", missing.err);
    EXPECT_TRUE(isPng(docs.read("two.png")));
    // A heading and one row. Two FILEs were given, so the table keeps its form for several
    // documents although one was read; the table of a single document has three lines.
    EXPECT_EQ(2u, static_cast<std::size_t>(std::count(missing.out.begin(), missing.out.end(), '\n')));
}

TEST(VorlaneScanPicture, TheFileIsReplacedWholeOrNotWritten)
{
    ScratchFolder docs;
    const std::string file = docs.write("cat.txt", CatText);
    // These bytes are no PNG, so the check after the run fails if the old content is still there.
    docs.write("kept.png", "an older picture");
    const Result replaced = scan({"--picture", "fry", "--output", docs.path() + "kept.png", file});
    EXPECT_EQ(0, replaced.code) << replaced.err;
    EXPECT_TRUE(isPng(docs.read("kept.png")));

    const std::string nowhere = docs.path() + "no-such-folder/graph.png";
    const Result bad = scan({"--picture", "fry", "--output", nowhere, file});
    EXPECT_EQ(1, bad.code);
    // The reason follows the path and is left open here, so only the beginning is compared.
    EXPECT_EQ(0u, bad.err.rfind("vorlane-scan: Cannot save " + nowhere + ": ", 0)) << bad.err;
    // A picture that cannot be saved also holds back the table, and the missing folder is not
    // created for it.
    EXPECT_EQ("", bad.out);
    EXPECT_FALSE(docs.exists("no-such-folder"));

    // With its one FILE missing the run has nothing to draw, so no picture appears, unlike the run
    // above where a second FILE could be read.
    const Result missing = scan({"--picture", "fry", "--output", docs.path() + "m.png", docs.path() + "none.txt"});
    EXPECT_EQ(1, missing.code);
    EXPECT_EQ("No such file: " + docs.path() + "none.txt\n", missing.err);
    EXPECT_FALSE(docs.exists("m.png"));
}

} // namespace
} // namespace vorlane::cli
