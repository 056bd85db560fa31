// Each language's short text through the standard text model read in that language.

#include "language_texts.h"

#include <gtest/gtest.h>

#include "analysis/language/language_table.h"
#include "analysis/standard/standard_text.h"

namespace vorlane {
namespace {

class LanguageTexts : public testing::TestWithParam<LanguageText> {};

TEST_P(LanguageTexts, MatchHandCount)
{
    const LanguageText& text = GetParam();
    const TextLanguage language = textLanguage(text.code);
    const StandardText model = standardText(text.text, false, language);
    EXPECT_EQ(model.figures.counts.sentences, text.sentences);
    EXPECT_EQ(model.figures.counts.words, text.words);
    EXPECT_EQ(model.figures.counts.syllables, text.syllables);
    // The figures alone, on pieces and threads, come out the same.
    EXPECT_EQ(standardFigures(text.text, false, 2, language), model.figures);
    // The dictionary's words are counted for English only.
    if (text.code != "en") {
        EXPECT_EQ(model.figures.counts.dictionaryWords, 0);
    }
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
