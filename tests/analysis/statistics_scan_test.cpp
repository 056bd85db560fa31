/*
 * Pins the counts and reading figures that a scan gives for short texts worked out by hand. One
 * helper sets the sentence option and the text, runs the scan and returns the record; asLoaded
 * adds line ends and trailing spaces where a case is about whole lines. The padding matters
 * because the scan leaves the end of its text unexamined: eleven characters give no counts and
 * twelve give one. The label bands are checked directly, without a scan.
 */
#include "analysis/document_reading.h"
#include "analysis/readability_formula.h"

#include <gtest/gtest.h>

namespace vorlane {
namespace {

// The text as the loader hands it over: each line followed by CR LF, then ten spaces.
std::string asLoaded(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text + "          ";
}

Readability scan(const std::string& text, bool lineBreaksAreSentences = true)
{
    DocumentReading analysis;
    analysis.lineBreaksAreSentences = lineBreaksAreSentences;
    analysis.scanText = text;
    analysis.scanStatistics();
    // The scan uses up its text, so a second scan of the same object would need scanText set
    // again.
    EXPECT_TRUE(analysis.scanText.empty());
    return analysis.record;
}

TEST(ScanStatistics, WorkedExampleOneLineTwoSentences)
{
    for (const bool option : {true, false}) {
        const Readability r = scan(asLoaded({"The cat sat. The dog ran."}), option);
        EXPECT_EQ(19, r.chars);
        EXPECT_EQ(7, r.words);
        EXPECT_EQ(1, r.sentences);
        EXPECT_EQ(4, r.syllables);
    }
}

TEST(ScanStatistics, WorkedExampleWithSpacesAtBothEnds)
{
    const Readability r = scan(asLoaded({" The cat sat. The dog ran. "}));
    EXPECT_EQ(20, r.chars);
    EXPECT_EQ(8, r.words);
    EXPECT_EQ(2, r.sentences);
    EXPECT_EQ(4, r.syllables);
    // These are 8 / 2, 20 / 8 and 4 / 8. All three are exact in binary, so plain equality works,
    // while the two figures below need a tolerance.
    EXPECT_EQ(4.0, r.wordsPerSentence);
    EXPECT_EQ(2.5, r.charsPerWord);
    EXPECT_EQ(0.5, r.syllablesPerWord);
    EXPECT_NEAR(0.87, r.readingAge, 1e-12);
    EXPECT_NEAR(-3.13, r.gradeLevel, 1e-12);
    EXPECT_EQ("Primer", r.label);
}

TEST(ScanStatistics, WorkedExampleTwoLinesDependsOnTheSentenceOption)
{
    const auto text = asLoaded({"One line here.", "Another line."});
    const Readability off = scan(text, false);
    EXPECT_EQ(22, off.chars);
    EXPECT_EQ(8, off.words);
    EXPECT_EQ(0, off.sentences);
    EXPECT_EQ(9, off.syllables);
    // Without a sentence the reading age is 0.0 and the label "(unknown)", although ages -3 and 5
    // both read "Primer".
    EXPECT_EQ(0.0, off.readingAge);
    EXPECT_EQ("(unknown)", off.label);

    const Readability on = scan(text, true);
    EXPECT_EQ(23, on.chars);
    EXPECT_EQ(7, on.words);
    EXPECT_EQ(1, on.sentences);
    EXPECT_EQ(9, on.syllables);
    // Rests on 9 syllables in 7 words, a ratio with no finite decimal, hence a wider tolerance
    // than in the example above.
    EXPECT_NEAR(11.31, on.readingAge, 0.01);
    EXPECT_EQ("Young adult fiction", on.label);
}

TEST(ScanStatistics, SingleLineWithFinalPeriodHasNoSentence)
{
    EXPECT_EQ(0, scan(asLoaded({"Hello world."}), true).sentences);
    EXPECT_EQ(0, scan(asLoaded({"Hello world."}), false).sentences);
}

// The eleven spaces at the end fill the stretch that the scan leaves out, so the space that ends
// the word is still examined.
int syllablesOf(const std::string& word)
{
    // A leading space makes the word counted; a trailing space ends it.
    return scan(" " + word + " " + std::string(11, ' ')).syllables;
}

TEST(ScanStatistics, SyllableRules)
{
    // Digits do not all weigh the same: 1999 and 2007 have four each but give 4 and 7 syllables.
    const std::pair<const char*, int> cases[] = {
        {"the", 0}, {"free", 0}, {"yes", 0}, {"queue", 0}, {"be", 0},
        {"cat", 1}, {"makes", 1}, {"jumped", 1}, {"rhythm", 1},
        {"table", 2}, {"YES", 0}, {"TABLE", 2},
        {"the.", 1}, // the 'e' no longer stands before a space
        {"1999", 4}, {"2007", 7},
    };
    for (const auto& [word, syllables] : cases)
        EXPECT_EQ(syllables, syllablesOf(word)) << word;
}

TEST(ScanStatistics, PunctuationAndSentenceRules)
{
    const auto counts = [](const std::string& line) { return scan(" " + line + " " + std::string(11, ' ')); };
    EXPECT_EQ(2, counts("3.14").words);            // the period is blanked
    EXPECT_EQ(1, counts("end.) x").sentences);     // ')' blanked first, so the period ends one
    EXPECT_EQ(1, counts("Hi!!! There").sentences); // only the last '!' is followed by a space
    EXPECT_EQ(1, counts("Wait... what").sentences);
    const Readability tab = counts("one\ttwo");
    EXPECT_EQ(1, tab.words);  // a tab is not a space
    EXPECT_EQ(7, tab.chars);  // and counts as a character
}

TEST(ScanStatistics, EmptyLinesEndSentencesWhenLineBreaksAreSentences)
{
    // Four line ends give three sentences: empty lines add one each, but the break that closes the
    // text adds none.
    EXPECT_EQ(3, scan(asLoaded({"a", "", "b", ""}), true).sentences);
    EXPECT_EQ(0, scan(asLoaded({"a", "", "b", ""}), false).sentences);
}

TEST(ScanStatistics, ShortTextsAreResetButNotScanned)
{
    for (const std::string text : {"abcd", "abcdefghijk"}) {
        const Readability r = scan(text);
        EXPECT_EQ(0, r.chars);
        EXPECT_EQ(0, r.words);
        EXPECT_EQ("(unknown)", r.label);
    }
    EXPECT_EQ(1, scan("abcdefghijkl").chars); // twelve characters: exactly one is examined
}

TEST(ReadabilityLabel, BandsHaveExactThresholds)
{
    // A threshold belongs to the band it opens, as 7.99 and 8 show. Between 5 and 6 lies a gap
    // without a label.
    const std::pair<double, const char*> cases[] = {
        {-3, "Primer"}, {5, "Primer"}, {5.5, "(unknown)"}, {6, "Children's story"},
        {7.99, "Children's story"}, {8, "Young adult fiction"}, {12, "Adult fiction"},
        {14, "News article"}, {16, "High school essay"}, {18, "College thesis"}, {99, "College thesis"},
    };
    for (const auto& [age, label] : cases)
        EXPECT_STREQ(label, readabilityLabelFor(age)) << age;
}

} // namespace
} // namespace vorlane
