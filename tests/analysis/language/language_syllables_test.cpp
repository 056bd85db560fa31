#include "analysis/language/language_syllables.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/language/hyphenator.h"
#include "analysis/language/language_table.h"

namespace vorlane {
namespace {

std::string patternFile(std::string_view code)
{
    return hyphenationPatternFolder() + "/" + std::string(languageRow(code)->patternFile);
}

TEST(Hyphenator, PointsOfAWordInCharacters)
{
    const auto spanish = Hyphenator::load(patternFile("es"), 1);
    ASSERT_NE(spanish, nullptr);
    EXPECT_EQ(spanish->points(U"silaba"), (std::vector<std::size_t>{2, 4})); // si-la-ba
    // can-ción, and with edges of one letter a point before the last letter: points count characters.
    EXPECT_EQ(spanish->points(U"canción"), (std::vector<std::size_t>{3, 6}));
    EXPECT_EQ(spanish->points(U"una"), (std::vector<std::size_t>{1})); // u-na: edges of one letter
    const auto edgesOfTwo = Hyphenator::load(patternFile("es"), 2);
    EXPECT_EQ(edgesOfTwo->points(U"una"), (std::vector<std::size_t>{}));
    EXPECT_TRUE(spanish->points(std::u32string(Hyphenator::MaxWordCharacters + 1, U'a')).empty());
    EXPECT_TRUE(spanish->points(U"").empty());
    // A character no pattern holds (and no valid character at all) breaks nothing.
    EXPECT_EQ(spanish->points(U"si\U0001F600laba").size(), 2u);
    EXPECT_NO_THROW(spanish->points(std::u32string{U'a', char32_t(0xD800), U'b', char32_t(0x110000), U'a'}));
}

TEST(Hyphenator, UnreadablePatternFileGivesNone)
{
    EXPECT_EQ(Hyphenator::load("/nonexistent/hyph_xx.dic"), nullptr);
    EXPECT_EQ(Hyphenator::load(hyphenationPatternFolder()), nullptr); // a folder
    EXPECT_EQ(Hyphenator::load("/dev/null"), nullptr);
}

struct WordCase {
    const char* word;
    std::int32_t syllables;
};

void expectSyllables(std::string_view code, std::initializer_list<WordCase> cases)
{
    const TextLanguage language = textLanguage(code);
    ASSERT_NE(language.syllables, nullptr);
    for (const WordCase& c : cases)
        EXPECT_EQ(language.syllables->syllables(c.word), c.syllables) << code << ": " << c.word;
}

// A few words for each rule of vowel_rules.h, through the patterns as the model counts them.
TEST(LanguageSyllables, RulesOfEachLanguage)
{
    ASSERT_TRUE(hyphenationPatternsRead("de"));
    expectSyllables("de",
        {
            {"beinhalten", 4},      // be-in-hal-ten: the patterns cut the prefix
            {"geeignet", 3},        // ge-eig-net
            {"beeinflussen", 4},    // be-ein-flus-sen
            {"museum", 3},          // mu-se-um: a pair the rules would join
            {"geschwindigkeit", 4}, // patterns alone cut "a-ben-d": no vowel, no syllable
            {"abend", 2},
            {"über", 2},       // ü-ber: a syllable of one letter at the edge
            {"bibliothek", 4}, // bi-bli-o-thek
            {"quelle", 2},     // u after q is no vowel
            {"häuser", 2},
        });
    expectSyllables("fr",
        {
            {"table", 1}, // the mute e at the end
            {"tables", 1},
            {"le", 1}, // but for the word's only vowel
            {"idée", 2},
            {"naïf", 2},   // a diaeresis starts a syllable
            {"réel", 2},   // é apart from the vowel after it
            {"poésie", 3}, // and from o before it
            {"client", 2}, // cli-ent
            {"oiseau", 2}, // a run of vowels is one
            {"crayon", 2}, // y before a vowel is a consonant
            {"guerre", 1}, // u after g before e is no vowel
            {"l'utilisateur", 5},
        });
    expectSyllables("es",
        {
            {"poeta", 3}, // strong vowels apart
            {"país", 2},  // an accented weak vowel apart
            {"baúl", 2},
            {"ciudad", 2}, // weak vowels join
            {"pingüino", 3},
            {"queso", 2}, // u in que is no vowel
            {"guitarra", 3},
            {"hoy", 1}, // y at the end after a vowel
            {"y", 1},
            {"leer", 2},
        });
    expectSyllables("it",
        {
            {"poeta", 3},
            {"paura", 3}, // a stressed u the spelling does not show: listed
            {"aereo", 4},
            {"piano", 2},
            {"più", 1},
            {"aiuto", 3}, // an i between vowels is a consonant
            {"noia", 2},
            {"mio", 2},
            {"energia", 4},
            {"questo", 2},
        });
    expectSyllables("nl",
        {
            {"ideeën", 3},              // a diaeresis starts a syllable
            {"ruïne", 3}, {"mooie", 2}, // ooi, then e
            {"bijvoorbeeld", 3}, {"theater", 3}, {"radio", 3},
            {"yoghurt", 2}, // y before a vowel at the start is a consonant
        });
}

TEST(LanguageSyllables, OtherLanguagesByTheirVowels)
{
    expectSyllables("ru", {{"библиотека", 5}, {"остаются", 4}, {"в", 1}});
    expectSyllables("el", {{"βιβλιοθήκη", 5}});
    expectSyllables("zh", {{"图书馆", 3}});
    expectSyllables("ja", {{"ひらがな", 4}});
    expectSyllables("pt", {{"biblioteca", 4}});
}

// Without its pattern file a language counts by its vowel rules alone, and every word, however
// odd, gets at least one syllable.
TEST(LanguageSyllables, WithoutPatternsAndOnOddWords)
{
    const LanguageSyllables rulesAlone(VowelRules::Spanish, "/nonexistent/hyph_es_ES.dic");
    EXPECT_FALSE(rulesAlone.patternsRead());
    EXPECT_EQ(rulesAlone.syllables("biblioteca"), 4);
    const LanguageSyllables spanish(VowelRules::Spanish, patternFile("es"));
    const std::string odd[] = {"x", "\xFF\xFE", std::string(5000, 'a'),
        "a\xCC\x81"
        "b",
        "1a2b3c", "\xE2\x80\x99"};
    for (const std::string& word : odd)
        EXPECT_GE(spanish.syllables(word), 1) << word.size();
}

} // namespace
} // namespace vorlane
