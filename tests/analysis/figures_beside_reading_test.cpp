// The standard figures alone, made beside the reading of a plain text, against the figures of
// the whole working text the reading gives.

#include <cstddef>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "analysis/document_analysis.h"
#include "tests/support/scratch_folder.h"

namespace vorlane {
namespace {

using testing::ScratchFolder;

std::string repeated(const std::string& part, std::size_t bytes)
{
    std::string text;
    while (text.size() < bytes)
        text += part;
    return text;
}

std::string utf16le(const std::string& ascii)
{
    std::string bytes = "\xFF\xFE";
    for (const char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

TEST(FiguresBesideReading, TheFiguresOfTheWholeWorkingTextWhicheverTheDocument)
{
    ScratchFolder docs;
    const struct Case {
        const char* name;
        std::string content;
    } cases[] = {
        {"lines.txt", "The cat sat.\r\nMr. Brown left early.\r\nIt rained\nall day.\n"},
        // Hard-wrapped prose past the sample the rule is told from, in many parts.
        {"wrapped.txt",
            repeated("The harbour lights were lit one by one as the\nboats came in, and nobody "
                     "spoke of the storm.\n\n",
                (std::size_t{3} << 20) / 2)},
        {"utf16.txt", utf16le(repeated("A line of text. Another one!\r\n", 300'000))},
        {"nul.txt", repeated("Before the end. ", 10'000) + std::string(1, '\0') + "Not read."},
        {"blank.txt", "\n\n   \n\t\n"},
        // Detected as German once the language's sample has come, part of the way through.
        {"german.txt",
            repeated("Der alte Mann ging langsam \xC3\xBC"
                     "ber die Br\xC3\xBC"
                     "cke, und die Kinder "
                     "spielten am Ufer des Flusses.\n",
                (std::size_t{5} << 20) / 4)},
        {"cp1252.txt", repeated("Caf\xE9 \x93quoted\x94 words, and more.\n", 50'000)},
        // Not a plain text: made from the whole text after the reading.
        {"page.html", "<html><body><p>The cat saw the cat. It left.</p></body></html>"},
    };
    for (const Case& c : cases) {
        const std::string path = docs.write(c.name, c.content);
        for (const ParagraphRule rule : {ParagraphRule::Automatic, ParagraphRule::EveryLine}) {
            DocumentAnalysisOptions whole;
            whole.textOptions.paragraphRule = rule;
            whole.keptTextLimit = SIZE_MAX;
            const DocumentAnalysis read = analyzeDocument(path, whole);
            whole.standardFigures = true;
            whole.standardSentences = true; // made from the whole text kept, not beside the reading
            const DocumentAnalysis sentences = analyzeDocument(path, whole);
            ASSERT_TRUE(sentences.standard) << c.name;
            // In the language the analysis settles from the whole text (detected by default).
            StandardFigures expected = standardFigures(read.text, rule, 1, nullptr, readingTextLanguage(sentences));
            expected.language = sentences.standard->language;
            EXPECT_EQ(expected, *sentences.standard) << c.name;
            for (const unsigned threads : {1u, 3u}) {
                DocumentAnalysisOptions alone;
                alone.textOptions.paragraphRule = rule;
                alone.standardFigures = true;
                alone.standardThreads = threads;
                const DocumentAnalysis got = analyzeDocument(path, alone);
                ASSERT_TRUE(got.standard) << c.name;
                EXPECT_EQ(*sentences.standard, *got.standard) << c.name << ", threads " << threads;
                EXPECT_EQ(sentences.language, got.language) << c.name;
                EXPECT_EQ(read.record.words, got.record.words) << c.name;
                EXPECT_EQ(read.textEndsAt, got.textEndsAt) << c.name;
                EXPECT_EQ("", got.text) << c.name; // not kept for the figures
            }
        }
    }
}

// With the word lists, the text is kept as far as they need it, and they are the same.
TEST(FiguresBesideReading, TheWordListsStillReadTheText)
{
    ScratchFolder docs;
    const std::string line = "The keeper climbed the stairs.\n";
    const std::string text = repeated(line, 1'000'000);
    const std::string path = docs.write("story.txt", text);
    DocumentAnalysisOptions lists;
    lists.wordLists = true;
    DocumentAnalysisOptions both = lists;
    both.standardFigures = true;
    both.standardThreads = 2;
    const DocumentAnalysis without = analyzeDocument(path, lists);
    const DocumentAnalysis with = analyzeDocument(path, both);
    EXPECT_FALSE(with.wordsAtoZ.empty());
    EXPECT_EQ(without.wordsAtoZ, with.wordsAtoZ);
    ASSERT_TRUE(with.standard);
    EXPECT_EQ(static_cast<std::int64_t>(text.size() / line.size() * 5), with.standard->counts.words);
}

} // namespace
} // namespace vorlane
