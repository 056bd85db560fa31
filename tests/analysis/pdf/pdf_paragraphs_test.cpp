#include "analysis/pdf/pdf_paragraphs.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/pdf/hyphenation_patterns.h"
#include "analysis/pdf/line_end_hyphens.h"
#include "analysis/pdf/pdf_text_cleanup.h"
#include "tests/support/scratch_folder.h"

namespace vorlane::pdf {
namespace {

struct JoinCase {
    std::vector<std::string> lines;
    std::string joined;
};

void expectJoins(const LineEndHyphens& hyphens, const std::vector<JoinCase>& cases)
{
    for (const JoinCase& c : cases)
        EXPECT_EQ(c.joined, joinLines(c.lines, hyphens)) << c.lines.front() << " / " << c.lines.back();
}

TEST(PdfParagraphs, EnglishHyphensAtLineEndsAreJudgedByTheDictionary)
{
    const DictionaryHyphens english("en");
    expectJoins(english,
        {
            // Joined: the whole is a word, or a word the dictionary does not know.
            {{"the informa-", "tion age"}, "the information age"},
            {{"be-", "cause"}, "because"},
            {{"(exam-", "ple)"}, "(example)"},
            {{"tokeniza-", "tion"}, "tokenization"},
            {{"type-", "setters"}, "typesetters"},
            {{"watch-", "words"}, "watchwords"},
            // Kept: both halves are words and the whole is not, before a capital, after a digit.
            {{"a well-", "known rule"}, "a well-known rule"},
            {{"mother-in-", "law"}, "mother-in-law"},
            {{"the Anglo-", "Saxon chronicles"}, "the Anglo-Saxon chronicles"},
            {{"in 1990-", "95"}, "in 1990-95"},
            {{"self-", "contained"}, "self-contained"},
            // A dash standing alone, a hyphen before what is not a letter.
            {{"this -", "that"}, "this - that"},
            {{"well-", "(known)"}, "well- (known)"},
            // Soft hyphens: a break at a line's end, dropped elsewhere.
            {{"repre\xC2\xAD", "sentation"}, "representation"},
            {{"soft\xC2\xADly", "said\xC2\xAD"}, "softly said"},
            // Blanks collapse; empty lines are no lines.
            {{"  spaced   out ", "", " words "}, "spaced out words"},
        });
}

TEST(PdfParagraphs, TheDocumentsOwnUseOfAWordComesFirst)
{
    const DictionaryHyphens english("en");
    const std::vector<PdfParagraph> paragraphs{
        {{"The Lampkeeper's house, (second-hand)", "bookshops."}, false},
    };
    const DocumentHyphens hyphens(paragraphs, english);
    expectJoins(hyphens,
        {
            // The dictionary alone would keep the first and join the second.
            {{"the lamp-", "keeper"}, "the lampkeeper"},
            {{"a second-", "hand shop"}, "a second-hand shop"},
            // Not in the document: the dictionary's judgement.
            {{"the informa-", "tion"}, "the information"},
            {{"a well-", "known rule"}, "a well-known rule"},
        });
    EXPECT_EQ("a second-hand shop", joinLines({"a second-", "hand shop"}, hyphens));
    EXPECT_EQ("a secondhand shop", joinLines({"a second-", "hand shop"}, english));
    EXPECT_EQ("the lamp-keeper", joinLines({"the lamp-", "keeper"}, english));
}

TEST(PdfParagraphs, OtherLanguagesAreJudgedByTheirPatterns)
{
    // German patterns of our own, in ISO 8859-1 as Debian's are (which take two seconds to
    // load): breaks in "zu-sam-men-ar-beit", "über-set-zung".
    const vorlane::testing::ScratchFolder folder;
    folder.write("hyph_de_DE.dic",
        "ISO8859-1\nLEFTHYPHENMIN 2\nRIGHTHYPHENMIN 2\n1sam\nm1men\nn1ar\n"
        "r1be\n\xFC"
        "ber1\nt1z\n");
    expectJoins(DictionaryHyphens("de", folder.path()),
        {
            {{"die Zusammen-", "arbeit"}, "die Zusammenarbeit"},
            {{"die \xC3\x9C"
              "ber-",
                 "setzung"},
                "die \xC3\x9C"
                "bersetzung"},
            {{"die Zusam-", "menarbeit"}, "die Zusammenarbeit"},
            {{"die Zusa-", "mmenarbeit"}, "die Zusa-mmenarbeit"},
            {{"nach Baden-", "W\xC3\xBCrttemberg"}, "nach Baden-W\xC3\xBCrttemberg"},
        });
    if (!HyphenationPatterns("fr").loaded())
        GTEST_SKIP() << "hyphen-fr is not installed";
    // Debian's French patterns, in UTF-8.
    expectJoins(DictionaryHyphens("fr"),
        {
            {{"une infor-", "mation"}, "une information"},
            {{"le d\xC3\xA9ve-", "loppement"}, "le d\xC3\xA9veloppement"},
            {{"peut-", "\xC3\xAAtre"}, "peut-\xC3\xAAtre"},
        });
}

TEST(PdfParagraphs, PatternsGiveTheBreaksOfAWord)
{
    const HyphenationPatterns french("fr");
    if (!french.loaded())
        GTEST_SKIP() << "hyphen-fr is not installed";
    // UTF-8 patterns, offsets in bytes: "dé|ve|lop|pe|ment".
    EXPECT_EQ((std::vector<std::size_t>{3, 5, 8, 10}), french.breaks("d\xC3\xA9veloppement"));
    EXPECT_TRUE(french.breaks("").empty());
    EXPECT_FALSE(HyphenationPatterns("xx").loaded());
    EXPECT_FALSE(HyphenationPatterns("de", "/nonexistent").loaded());
}

TEST(PdfParagraphs, TextLanguageIsReadByCld2)
{
    EXPECT_EQ("en",
        textLanguage("The lighthouse keeper climbed the stairs every evening with a lantern and a notebook, "
                     "and she wrote about the weather and the boats."));
    EXPECT_EQ("de",
        textLanguage("Der Leuchtturmw\xC3\xA4rter stieg jeden Abend mit einer Laterne und einem Notizbuch "
                     "die Treppe hinauf und schrieb \xC3\xBC"
                     "ber das Wetter und die Boote."));
    EXPECT_EQ("", textLanguage("12 34"));
    EXPECT_EQ("", textLanguage("\xFF\xFE"));
}

TEST(PdfParagraphs, WordTextIsCleaned)
{
    const struct {
        const char* raw;
        const char* clean;
    } cases[] = {
        {"\xEF\xAC\x81nd \xEF\xAC\x82ow o\xEF\xAC\x83"
         "ce ba\xEF\xAC\x84"
         "e \xEF\xAC\x80 \xEF\xAC\x85 \xEF\xAC\x86",
            "find flow office baffle ff st st"},
        {"well\xE2\x80\x90known non\xE2\x80\x91"
         "breaking",
            "well-known non-breaking"},
        {"no\xC2\xA0"
         "break thin\xE2\x80\x89space",
            "no break thin space"},
        {"zero\xE2\x80\x8Bwidth\xEF\xBB\xBF \x01\x7F\xC2\x85", "zerowidth "},
        {"bad \xFF byte \xC3", "bad \xEF\xBF\xBD byte \xEF\xBF\xBD"},
        {"soft\xC2\xAD", "soft\xC2\xAD"},
        {"curly \xE2\x80\x9Cquotes\xE2\x80\x9D stay", "curly \xE2\x80\x9Cquotes\xE2\x80\x9D stay"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.clean, cleanWordText(c.raw)) << c.raw;
}

TEST(PdfParagraphs, ParagraphsArePartedByAnEmptyLine)
{
    const DictionaryHyphens english("en");
    EXPECT_EQ(
        "one two\r\n\r\nthree", paragraphsText({{{"one", "two"}, false}, {{" "}, false}, {{"three"}, true}}, english));
    EXPECT_EQ("", paragraphsText({}, english));
}

} // namespace
} // namespace vorlane::pdf
