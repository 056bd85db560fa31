#include "analysis/pdf/pdf_paragraphs.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/language/hyphenator.h"
#include "analysis/language/language_syllables.h"
#include "analysis/language/language_table.h"
#include "analysis/pdf/line_end_hyphens.h"
#include "analysis/pdf/pdf_reader.h"
#include "analysis/pdf/pdf_text_cleanup.h"
#include "tests/analysis/pdf/pdf_page_builder.h"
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
    // German patterns of our own, in ISO 8859-1 as Debian's are: breaks in "zu-sam-men-ar-beit",
    // "über-set-zung", and where the file's least lengths of two letters forbid them ("a-sam",
    // "sat-z"). Loaded with edges of one letter, as the syllable counting loads them.
    const vorlane::testing::ScratchFolder folder;
    folder.write("hyph_de_DE.dic",
        "ISO8859-1\nLEFTHYPHENMIN 2\nRIGHTHYPHENMIN 2\n1sam\nm1men\nn1ar\n"
        "r1be\n\xFC"
        "ber1\nt1z\n");
    const auto german = Hyphenator::load(folder.path() + "/hyph_de_DE.dic", 1);
    ASSERT_NE(nullptr, german);
    expectJoins(DictionaryHyphens(*german),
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
            {{"die A-", "sammlung"}, "die A-sammlung"},
            {{"der Sat-", "z"}, "der Sat-z"},
            // A letter beyond ISO 8859-1: not the patterns' to judge.
            {{"die Zusammen-", "arbeit\xC5\x91"}, "die Zusammen-arbeit\xC5\x91"},
        });
    if (hyphenationPatterns("fr") == nullptr)
        GTEST_SKIP() << "hyphen-fr is not installed";
    // Debian's French patterns, in UTF-8.
    expectJoins(DictionaryHyphens("fr"),
        {
            {{"une infor-", "mation"}, "une information"},
            {{"le d\xC3\xA9ve-", "loppement"}, "le d\xC3\xA9veloppement"},
            {{"peut-", "\xC3\xAAtre"}, "peut-\xC3\xAAtre"},
        });
}

// The reader asks the very patterns the language's syllables are counted with (one reading of
// each file per program), for the breaks the file itself allows.
TEST(PdfParagraphs, PatternsAreTheLanguageTablesWithTheFilesOwnEdges)
{
    EXPECT_EQ(nullptr, hyphenationPatterns("en"));
    EXPECT_EQ(nullptr, hyphenationPatterns("xx"));
    const Hyphenator* french = hyphenationPatterns("fr");
    if (french == nullptr)
        GTEST_SKIP() << "hyphen-fr is not installed";
    const auto* syllables = dynamic_cast<const LanguageSyllables*>(textLanguage("fr").syllables);
    ASSERT_NE(nullptr, syllables);
    EXPECT_EQ(french, syllables->hyphenator());
    // "dé|ve|lop|pe|ment", in characters.
    EXPECT_EQ((std::vector<std::size_t>{2, 4, 7, 9}), french->filePoints(U"d\u00e9veloppement"));
    // The Italian file names no least lengths, which are then two letters: edges of one letter
    // let "a-mo-re" in, a typesetter following the file breaks only "amo-re".
    const Hyphenator* italian = hyphenationPatterns("it");
    if (italian == nullptr)
        GTEST_SKIP() << "hyphen-it is not installed";
    EXPECT_EQ((std::vector<std::size_t>{1, 3}), italian->points(U"amore"));
    EXPECT_EQ((std::vector<std::size_t>{3}), italian->filePoints(U"amore"));
}

// A PDF's text is read in the language detected on it: "peut-" "être" at a line's end keeps its
// hyphen by the French patterns, and is joined by the English dictionary, which knows neither.
TEST(PdfParagraphs, HyphensAtLineEndsAreJudgedInTheDetectedLanguage)
{
    if (hyphenationPatterns("fr") == nullptr)
        GTEST_SKIP() << "hyphen-fr is not installed";
    const auto text = [](std::initializer_list<std::string> lines) {
        PdfContent content;
        content.pageCount = 1;
        content.pages.push_back(testing::PageBuilder(1).lines(72, 100, lines).page());
        return pdfContentText(content);
    };
    EXPECT_EQ("Le gardien du phare montait chaque soir avec une lanterne et un carnet, et il "
              "\xC3\xA9"
              "crivait peut-\xC3\xAAtre sur le temps et les bateaux du port.",
        text({"Le gardien du phare montait chaque soir avec une lanterne",
            "et un carnet, et il \xC3\xA9"
            "crivait peut-",
            "\xC3\xAAtre sur le temps et les bateaux du port."}));
    EXPECT_EQ("The lighthouse keeper climbed the stairs every evening with a lantern and a notebook, "
              "and wrote peut\xC3\xAAtre about the weather and the boats.",
        text({"The lighthouse keeper climbed the stairs every evening with",
            "a lantern and a notebook, and wrote peut-", "\xC3\xAAtre about the weather and the boats."}));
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
