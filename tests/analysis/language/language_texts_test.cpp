// Each language's short text through the standard text model read in that language.

#include "language_texts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "analysis/language/language_table.h"
#include "analysis/standard/standard_text.h"

namespace vorlane {
namespace {

class LanguageTexts : public testing::TestWithParam<LanguageText> {};

TEST_P(LanguageTexts, MatchHandCount)
{
    const LanguageText& text = GetParam();
    const TextLanguage language = textLanguage(text.code);
    const StandardText model = standardText(text.text, ParagraphRule::BlankLines, 1, nullptr, language);
    EXPECT_EQ(model.figures.counts.sentences, text.sentences);
    EXPECT_EQ(model.figures.counts.words, text.words);
    EXPECT_EQ(model.figures.counts.syllables, text.syllables);
    // The figures alone, on pieces and threads, come out the same.
    EXPECT_EQ(standardFigures(text.text, ParagraphRule::BlankLines, 2, nullptr, language), model.figures);
    // The dictionary's words are counted for English only.
    if (text.code != "en") {
        EXPECT_EQ(model.figures.counts.dictionaryWords, 0);
    }
}

// Every way of segmenting in pieces reads the language: the pieces side by side on threads, the
// sentences alone, the figures alone and the streamed pieces each count the text's copies as the
// hand count says. Only English has the graphs' samples.
TEST_P(LanguageTexts, PiecesAndThreadsReadInTheLanguageToo)
{
    const LanguageText& text = GetParam();
    const TextLanguage language = textLanguage(text.code);
    std::string copies;
    std::int64_t count = 0;
    for (; copies.size() < 300'000; ++count)
        copies += text.text + "\n\n";
    const ParagraphRule rule = ParagraphRule::BlankLines;
    const StandardText model = standardText(copies, rule, 3, nullptr, language);
    EXPECT_EQ(model.figures.counts.sentences, count * text.sentences);
    EXPECT_EQ(model.figures.counts.words, count * text.words);
    EXPECT_EQ(model.figures.counts.syllables, count * text.syllables);
    EXPECT_EQ(model.figures.counts.dictionaryWords == 0, text.code != "en");
    EXPECT_EQ(model.figures.graphSamples.has_value(), text.code == "en");
    EXPECT_EQ(standardSentences(copies, rule, 3, nullptr, language).figures, model.figures);
    EXPECT_EQ(standardFigures(copies, rule, 3, nullptr, language), model.figures);
    const StandardFigures streamed = forEachStandardPiece(
        copies, rule, [](const StandardText&, std::uint64_t) { return true; }, nullptr, language);
    EXPECT_EQ(streamed, model.figures);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTexts, testing::ValuesIn(languageTexts().begin(), languageTexts().end()),
    [](const testing::TestParamInfo<LanguageText>& param) { return param.param.code; });

TEST(LanguageTable, RowsAndNames)
{
    ASSERT_EQ(languageRows().size(), 6u);
    EXPECT_EQ(languageRows()[1].code, "de");
    EXPECT_EQ(languageRows()[1].ownName, "Deutsch");
    EXPECT_EQ(languageRow("xx"), nullptr);
    EXPECT_EQ(englishLanguageName("de"), "German");
    EXPECT_EQ(englishLanguageName("ru"), "Russian");
    EXPECT_EQ(englishLanguageName("he"), "Hebrew");
    EXPECT_EQ(englishLanguageName("zh"), "Chinese");
    EXPECT_EQ(englishLanguageName("qqq"), "qqq");
    EXPECT_EQ(englishLanguageName(""), "");
}

TEST(LanguageTable, HowEachLanguageIsRead)
{
    const TextLanguage english = textLanguage("en");
    EXPECT_EQ(english.sentenceLocale, "en_US@ss=standard");
    EXPECT_EQ(english.syllables, nullptr);
    const TextLanguage german = textLanguage("de");
    EXPECT_EQ(german.code, "de");
    EXPECT_EQ(german.sentenceLocale, "de@ss=standard");
    EXPECT_EQ(german.wordLocale, "de");
    const TextLanguage russian = textLanguage("ru");
    EXPECT_EQ(russian.sentenceLocale, "ru@ss=standard");
    EXPECT_NE(russian.syllables, nullptr);
    EXPECT_EQ(textLanguage("ru").syllables, russian.syllables); // one counter for every other language
    EXPECT_FALSE(hyphenationPatternsRead("en"));
    EXPECT_FALSE(hyphenationPatternsRead("ru"));
}

} // namespace
} // namespace vorlane
