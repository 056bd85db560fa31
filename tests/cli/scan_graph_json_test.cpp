// vorlane-scan --json --standard: "fry" and "raygor", the document's points on the two graphs.

#include <string>

#include <gtest/gtest.h>

#include "tests/cli/scan_run.h"
#include "tests/support/scratch_folder.h"

namespace vorlane::cli {
namespace {

using vorlane::cli::testing::scan;
using vorlane::testing::ScratchFolder;

std::string repeated(const std::string& sentence, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += sentence + ' ';
    return text;
}

// The keys end the object here (no --repetition, --text): what follows "standard_sentences".
std::string graphKeys(const std::string& json)
{
    const std::size_t fry = json.find(",\"fry\":");
    return fry == std::string::npos ? std::string() : json.substr(fry);
}

TEST(VorlaneScanGraphs, PointsAndGradesAfterTheStandardSentences)
{
    struct Case {
        const char* name;
        std::string text;
        const char* keys;
    };
    const Case cases[] = {
        // 300 words of one syllable in sentences of 6: three samples, two of them starting inside
        // a sentence (no sentence starts at word 100 or 200), each cut sentence counted in tenths:
        // 16.7, 16.6 and 16.7 sentences. Off the left of both graphs, in their easiest zones.
        {"Sampled", repeated("The cat sat on the mat.", 50),
            ",\"fry\":{\"syllables_per_100\":100,\"sentences_per_100\":16.666666666666668,\"grade\":1,"
            "\"sampled\":true},\"raygor\":{\"long_words_per_100\":0,\"sentences_per_100\":16.666666666666668,"
            "\"grade\":3}}\n"},
        // Long words in short sentences: beyond both graphs' right edges, unclamped.
        {"WordsTooLong", repeated("Comprehensive documentation necessitates international cooperation.", 4),
            ",\"fry\":{\"syllables_per_100\":460,\"sentences_per_100\":20,\"grade\":\"invalid (words too long)\","
            "\"sampled\":false},\"raygor\":{\"long_words_per_100\":100,\"sentences_per_100\":20,"
            "\"grade\":\"invalid (words too long)\"}}\n"},
        // One sentence of 50 short words: below both graphs.
        {"SentencesTooLong", repeated("the cat and the dog", 10) + '.',
            ",\"fry\":{\"syllables_per_100\":100,\"sentences_per_100\":2,\"grade\":\"invalid (sentences too long)\","
            "\"sampled\":false},\"raygor\":{\"long_words_per_100\":0,\"sentences_per_100\":2,"
            "\"grade\":\"invalid (sentences too long)\"}}\n"},
        // Not English, and no words: no point.
        {"NotEnglish", "Zorblat quenxiv thrummock plivvet. Gaxxor wumblet snerk.", ",\"fry\":null,\"raygor\":null}\n"},
        {"NoWords", "... !!!", ",\"fry\":null,\"raygor\":null}\n"},
    };
    ScratchFolder docs;
    for (const Case& c : cases) {
        const std::string file = docs.write(std::string(c.name) + ".txt", c.text);
        EXPECT_EQ(c.keys, graphKeys(scan({"--json", "--standard", "--sentences", file}).out)) << c.name;
        EXPECT_EQ(c.keys, graphKeys(scan({"--json", "--standard", file}).out)) << c.name;
    }
    // Without --standard there are none.
    EXPECT_EQ(std::string::npos, scan({"--json", docs.path() + "Sampled.txt"}).out.find("\"fry\""));
}

} // namespace
} // namespace vorlane::cli
