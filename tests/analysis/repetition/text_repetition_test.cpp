// The repetition lists of a working text: words and sentences as a reader sees them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/repetition/text_repetition.h"

namespace vorlane {
namespace {

using List = std::vector<RepeatedText>;

struct TextCase {
    const char* name;
    const char* text;
    bool lineBreaksAreSentences;
    List words;
    List openers;
};

class TextRepetition : public testing::TestWithParam<TextCase> {};

TEST_P(TextRepetition, CountsWordsAndOpenersAsAReaderSeesThem)
{
    const RepetitionLists lists = textRepetition(GetParam().text, GetParam().lineBreaksAreSentences);
    EXPECT_EQ(lists.words, GetParam().words);
    EXPECT_EQ(lists.openers, GetParam().openers);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TextRepetition,
    testing::Values(
        // The first word of a paragraph counts, and a quote mark is no part of a word.
        TextCase{"ParagraphFirstWordAndQuotes", "\"Storm,\" she said. The 'storm' passed.\r\nStorm clouds came.\r\n", true,
                 {{"storm", 3}}, {{"storm", 2}}},
        TextCase{"CurlyQuotesAndCase", "\xE2\x80\x9CGull\xE2\x80\x9D cried. GULL, gull!\r\n", true, {{"gull", 3}},
                 {{"gull", 2}}},
        // With the option on every line is a sentence; off, the lines of a paragraph run on.
        TextCase{"OpenersWithLineBreakSentences", "The sea\r\nthe wall fell\r\n", true, {}, {{"the", 2}}},
        TextCase{"OpenersWithoutLineBreakSentences", "The sea\r\nthe wall fell\r\n", false, {}, {}},
        TextCase{"OpenersAcrossParagraphs", "Gulls cried.\r\n\r\nGulls flew.\r\n", false, {{"gulls", 2}}, {{"gulls", 2}}},
        // Windows-1252 bytes read as their characters: "Café" twice.
        TextCase{"Windows1252Bytes", "CAF\xC9 noir. Caf\xE9 au lait.\r\n", true, {{"caf\xC3\xA9", 2}}, {{"caf\xC3\xA9", 2}}},
        TextCase{"Empty", "", true, {}, {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(TextRepetition, PositionsAreByteOffsetsInTheWorkingText)
{
    const std::string text = "Caf\xE9 \xC3\xA9t\xC3\xA9 bell.\r\nbell";
    const std::vector<RepetitionSentence> sentences = repetitionSentences(text, true);
    ASSERT_EQ(sentences.size(), 2u);
    ASSERT_EQ(sentences[0].size(), 3u);
    EXPECT_EQ(sentences[0][1].text, "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(sentences[0][1].offset, 5u);
    EXPECT_EQ(sentences[0][1].length, 5u);
    EXPECT_EQ(sentences[0][0].length, 4u); // "Caf\xE9": four bytes, five in UTF-8
    EXPECT_EQ(sentences[0][2].offset, 11u);
    EXPECT_EQ(sentences[1][0].offset, 18u);
    const RepetitionLists lists = textRepetition(text, true);
    ASSERT_EQ(lists.echoes.size(), 1u);
    EXPECT_EQ(lists.echoes[0].first, 11u);
    EXPECT_EQ(lists.echoes[0].second, 18u);
}

} // namespace
} // namespace vorlane
