#include "analysis/language/language_detection.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "language_texts.h"

namespace vorlane {
namespace {

// Each language's text is found reliably, under its ISO 639-1 code.
TEST(LanguageDetection, FindsEachLanguageOfItsText)
{
    for (const LanguageText& text : languageTexts()) {
        const LanguageDetection detection = detectLanguage(text.text);
        EXPECT_EQ(detection.code, text.code) << text.code;
        EXPECT_TRUE(detection.reliable) << text.code;
        EXPECT_GT(detection.confidence, 0.9) << text.code;
        EXPECT_EQ(readingLanguage(detection, "en"), text.code);
    }
}

TEST(LanguageDetection, CodesAreIsoInLowerCase)
{
    // CLD2 calls Hebrew "iw".
    const std::string hebrew = "הספרייה נפתחת בתשע בבוקר. הילדים שואלים שלושה ספרים בכל פעם, "
                               "ורובם בוחרים סיפורים על בעלי חיים.";
    EXPECT_EQ(detectLanguage(hebrew).code, "he");
    const std::string chinese = "图书馆早上九点开门。孩子们一次可以借三本书，大多数孩子选择关于动物的故事。"
                                "他们的父母常常坐在窗边看报纸。";
    EXPECT_EQ(detectLanguage(chinese).code, "zh");
}

// What is too short, mixed or no prose is read in the user's default language.
TEST(LanguageDetection, UnreliableTextTakesTheDefault)
{
    const std::string english = languageText("en").text;
    const std::string german = languageText("de").text;
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"short", "Hallo Welt"},
        {"half English, half German", english + "\n\n" + german},
        {"code", "for (int i = 0; i < n; ++i) { sum += values[i]; } return sum;"},
        {"numbers and signs", "1, 2, 3 -- 4.5% (6) [7] {8} 9/10 = 0.9"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        const LanguageDetection detection = detectLanguage(c.text);
        EXPECT_FALSE(detection.reliable) << c.name;
        EXPECT_EQ(readingLanguage(detection, "de"), "de") << c.name;
        EXPECT_EQ(readingLanguage(detection, "en"), "en") << c.name;
    }
    EXPECT_EQ(detectLanguage("").code, "");
    EXPECT_EQ(detectLanguage("").confidence, 0);
}

// The sample is what the standard model reads: Windows-1252 bytes as their letters, only the
// words of letters, and no more than its bound however large the text.
TEST(LanguageDetection, SampleIsTheLeadingWordsAsTheModelReadsThem)
{
    EXPECT_EQ(languageSample("Gr\xFC\xDF"
                             "e, 42 Leute! (vgl. S. 3)"),
        "Grüße Leute vgl S");
    std::string large;
    while (large.size() < 3 * LanguageSampleBytes)
        large += languageText("fr").text + "\n\n";
    const std::string sample = languageSample(large);
    EXPECT_EQ(static_cast<std::size_t>(std::count(sample.begin(), sample.end(), ' ')) + 1, LanguageSampleWords);
    const LanguageDetection detection = detectLanguage(large);
    EXPECT_EQ(detection.code, "fr");
    EXPECT_EQ(detection.sampleWords, LanguageSampleWords);
    // Only the leading words count: a French text after as many English words is English.
    std::string english;
    while (english.size() < LanguageSampleWords * 8)
        english += languageText("en").text + "\n\n";
    EXPECT_EQ(detectLanguage(english + large).code, "en");
}

} // namespace
} // namespace vorlane
