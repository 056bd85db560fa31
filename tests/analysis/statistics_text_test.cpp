/*
 * Fixes how the reading figures are turned into text: amounts with two decimals, whole numbers,
 * and the two label blocks built from a filled Readability. The two number formats round halves
 * differently, so they cannot stand in for each other.
 */
#include "analysis/statistics_text.h"

#include <gtest/gtest.h>

namespace vorlane {
namespace {

TEST(FormatAmount, SevenSignificantDigitsShownWithTwoDecimals)
{
    const NumberFormat english;
    // The double is rounded once, not first to seven digits and then to two decimals: 1.005 would
    // become 1.005000 and then 1.01. From 9999999.6 on, seven digits no longer hold the whole
    // part, and the exponent form takes over.
    const std::pair<double, const char*> cases[] = {
        {0, "0.00"},
        {14.0 + 1.0 / 3.0, "14.33"},
        {1234.5, "1,234.50"},
        {0.125, "0.13"},          // halves round away from zero
        {2.5, "2.50"},
        {0.004, "0.00"},
        {0.005, "0.01"},
        {999.995, "1,000.00"},     // the double is 999.99500000000000454...
        {1.005, "1.00"},           // the double is 1.00499999999999989...
        {123456.789, "123,456.80"}, // seven significant digits limit the decimals
        {1234567.891, "1,234,568.00"},
        {9999999.6, "1E7"},
        {123456789.0, "1.234568E8"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(text, formatAmount(value, english)) << value;

    // The decimal sign comes first, then the thousands separator.
    const NumberFormat german{",", "."};
    EXPECT_EQ("1.234,50", formatAmount(1234.5, german));
}

TEST(FormatWhole, HalvesGoToTheEvenNeighbour)
{
    EXPECT_EQ("12", formatWhole(12.5));
    EXPECT_EQ("14", formatWhole(13.5));
    EXPECT_EQ("-2", formatWhole(-2.5));
    EXPECT_EQ("1", formatWhole(0.87));
    EXPECT_EQ("-3", formatWhole(-3.13));
    // A negative value that rounds to zero loses its minus sign.
    EXPECT_EQ("0", formatWhole(-0.2));
}

TEST(LabelText, SevenAndThreeLinesJoinedByCrLf)
{
    Readability r;
    r.chars = 20;
    r.words = 8;
    r.sentences = 2;
    r.syllables = 4;
    r.wordsPerSentence = 4;
    r.charsPerWord = 2.5;
    r.syllablesPerWord = 0.5;
    r.readingAge = 0.87;
    r.gradeLevel = -3.13;
    r.label = "Primer";
    // CR LF stands between the lines only; neither block ends with one.
    EXPECT_EQ("Chars: 20\r\nWords: 8\r\nSentences: 2\r\nSyllables: 4\r\nWords per sentence: 4.00\r\n"
              "Characters per word: 2.50\r\nSyllables per word: 0.50",
              statisticsLabelText(r, NumberFormat{}));
    EXPECT_EQ("Reading age: 1\r\nGrade level: -3\r\nReadability: Primer", readabilityLabelText(r));
}

} // namespace
} // namespace vorlane
