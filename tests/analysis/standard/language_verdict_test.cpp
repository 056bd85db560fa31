/*
 * Checks the texts that tell a reader how hard a document is in its own language and which
 * language it was read in. readIn builds the same counts each time and changes only the language
 * code, or drops the sentences, so differences between the expected verdicts come from those two
 * inputs. The figures then go to verdictOf and verdictLine, to consensusGrade, or to
 * documentLanguageNote for the Document page.
 */
#include "analysis/standard/language_verdict.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/standard/verdict.h"

namespace vorlane {
namespace {

// W 100, S 5, Sy 150, P 10, L 450, long words 20, one-syllable words 50: ASL 20, ASW 1.5, MS 10,
// IW 20, ES 50. WSTF1 5.363, WSTF2 5.338, WSTF3 5.6586, WSTF4 6.363, Amstad 72.25, Kandel-Moles
// 76.3, Szigriszt-Pazos 93.385, Gulpease 59, Flesch-Douma 72.74.
StandardFigures readIn(std::string code, bool sentences = true)
{
    StandardCounts counts;
    counts.sentences = sentences ? 5 : 0;
    counts.words = 100;
    counts.syllables = 150;
    counts.polysyllables = 10;
    counts.monosyllables = 50;
    counts.letters = 450;
    counts.characters = 450;
    counts.longWords = 20;
    StandardFigures figures = standardFiguresOf(counts, ParagraphRule::EveryLine);
    // The code is set after the figures are built, so it is the later calls, such as verdictOf,
    // that choose the formulas by it.
    figures.language.code = std::move(code);
    return figures;
}

TEST(LanguageVerdict, EachLanguageInItsOwnWordsAndInEnglish)
{
    // Scores are printed to one decimal: WSTF2 5.338 and WSTF4 6.363 give the range 5.3 to 6.4,
    // and Amstad's exact tie 72.25 is expected as 72.2, not 72.3. The flag says whether
    // consensusGrade has a value.
    const struct {
        const char* code;
        std::string line;
        bool grade;
    } cases[] = {
        {"de",
            "Schulstufe 5: school grade 5 by the first Wiener Sachtextformel (the four Wiener Sachtextformeln give "
            "5.3 to 6.4). Amstad 72.2: mittelleicht (fairly easy).",
            true},
        {"fr", "Kandel-Moles 76.3: assez facile (fairly easy).", false},
        {"es", "Szigriszt-Pazos 93.4: muy f\u00e1cil (very easy).", false},
        {"it", "Gulpease 59.0: difficile per chi ha la licenza media (hard for a reader with middle-school schooling).",
            false},
        {"nl", "Flesch-Douma 72.7: vrij makkelijk (fairly easy).", false},
        {"ru", "Vorlane has no readability measures for Russian.", false},
        {"he", "Vorlane has no readability measures for Hebrew.", false},
    };
    for (const auto& c : cases) {
        const StandardFigures figures = readIn(c.code);
        const Verdict verdict = verdictOf(figures);
        EXPECT_EQ(c.line, verdictLine(verdict)) << c.code;
        // The consensus grade is the language's grade: WSTF1 for German, none elsewhere.
        EXPECT_EQ(c.grade, consensusGrade(figures).has_value()) << c.code;
    }
    EXPECT_NEAR(5.363, *consensusGrade(readIn("de")), 1e-9);
    // The German grade is whole, within the formulas' range of school grades.
    StandardFigures hard = readIn("de");
    // verdictOf works from the counts when it is called, so changing them here is enough. WSTF1
    // becomes 1.935 + 16.72 + 2.594 - 1.635 - 0.875 = 18.739, above the highest grade named, 15.
    hard.counts.sentences = 1; // ASL 100
    EXPECT_EQ("\u00fcber Schulstufe 15", verdictOf(hard).headline);
}

TEST(LanguageVerdict, NothingWithoutASentenceButTheNoteOfALanguageWithoutMeasures)
{
    for (const char* code : {"de", "fr", "es", "it", "nl"}) {
        const Verdict verdict = verdictOf(readIn(code, false));
        EXPECT_EQ("", verdictLine(verdict)) << code;
        EXPECT_FALSE(verdict.grade || verdict.score) << code;
    }
    // The note needs no counts, so it remains when there is no sentence to measure.
    EXPECT_EQ("Vorlane has no readability measures for Russian.", verdictLine(verdictOf(readIn("ru", false))));
}

TEST(LanguageVerdict, TheLinesThatSayWhichLanguageTheTextWasReadIn)
{
    EXPECT_EQ("Read as German (detected).", languageReadLine({"de", LanguageChoice::Detected, "de", 0.98}));
    EXPECT_EQ("Read as French (chosen).", languageReadLine({"fr", LanguageChoice::Chosen, "", std::nullopt}));
    // The confidence 0.571 is shown as a whole 57%. Without a detected code, as in the next case,
    // the bracket is left out.
    EXPECT_EQ("Read as English, the default: the language could not be told (detected: German, 57%).",
        languageReadLine({"en", LanguageChoice::Fallback, "de", 0.571}));
    EXPECT_EQ("Read as English, the default: the language could not be told.",
        languageReadLine({"en", LanguageChoice::Fallback, "", 0.0}));

    // The Document page: nothing for English, the note for words mostly not English, else the
    // line that its figures are made for English.
    StandardFigures english = readIn("en");
    english.mostlyEnglish = true;
    EXPECT_EQ("", documentLanguageNote(english));
    english.mostlyEnglish = false;
    EXPECT_EQ(std::string(notEnglishNote()), documentLanguageNote(english));
    EXPECT_EQ("Vorlane has no readability measures for Russian. The figures here are Vorlane's own, made for English.",
        documentLanguageNote(readIn("ru")));
    // Spanish has measures of its own, so its note points to the page that gives them; Russian has
    // none and its note says so.
    EXPECT_EQ("The figures here are Vorlane's own, made for English: this text is read as Spanish, and the "
              "\"Readability\" page gives the measures made for it.",
        documentLanguageNote(readIn("es")));
}

} // namespace
} // namespace vorlane
