/*
 * Checks how counts of a text become a reading grade and the sentences shown about it. Counts
 * worked out by hand go through figuresOf to standardFiguresOf, then verdictOf turns the figures
 * into a grade and its wording, which verdictLine puts on one line. Later tests call the smaller
 * functions directly, on how a grade is shown, how it compares with a target range and how such a
 * range is parsed. The last ones pick the hardest sentences, flatten a sentence to one line and
 * word how the paragraphs were read.
 */
#include "analysis/standard/verdict.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace vorlane {
namespace {

// Sets dictionaryWords to every word or to none, far to either side of the half at which a text
// counts as mostly English, so the value written in the constants below does not matter.
StandardFigures figuresOf(StandardCounts counts, bool english = true)
{
    counts.dictionaryWords = english ? counts.words : 0;
    return standardFiguresOf(counts, ParagraphRule::EveryLine);
}

// Counts and the grades worked out by hand from them:
// "The cat sat on the mat. The dog ran to the park. We had fun in the sun." (3 sentences, 18
// words, 18 syllables, 51 letters): FK -1.45, Fog 2.40, SMOG 3.13, Coleman-Liau -4.07, ARI -5.09,
// Reading Ease 116.145.
const StandardCounts Cat{3, 18, 18, 0, 18, 51, 51, 0, 0};
// W 100, S 5, Sy 150, P 10, L 450, C 460: FK 9.91, Fog 12.0, SMOG 11.21, CL 9.18, ARI 10.236,
// Reading Ease 59.635.
const StandardCounts Article{5, 100, 150, 10, 0, 450, 460, 20, 0};
// One sentence of 40 long words: FK 23.61, Fog 36.0, SMOG 28.68, CL 18.74, ARI 26.83 (all over
// 18), Reading Ease -2.965.
const StandardCounts Legal{1, 40, 80, 20, 0, 240, 240, 20, 0};
// W 60, S 4, Sy 84, P 6, L 250, C 250: FK 6.78, Fog 10.0, SMOG 10.13, CL 6.73, ARI 5.695, Reading
// Ease 73.17.
const StandardCounts Handout{4, 60, 84, 6, 0, 250, 250, 8, 0};

// The expected grade is the median of the five formulas, with Reading Ease left out. For Handout
// they sort to 5.695, 6.73, 6.78, 10.0 and 10.13, so the grade is 6.78, and the range in brackets
// runs from the lowest, 5.7, to the highest, 10.1.
TEST(Verdict, ForATableOfKnownFigures)
{
    const struct {
        const char* what;
        StandardFigures figures;
        double grade;
        std::string line;
    } cases[] = {
        {"a grade 1 reader", figuresOf(Cat), -1.45,
            "Grade below 1: beginning readers, ages 5-6 (the five grade formulas give below 1 to 3.1). "
            "Flesch Reading Ease 116.1: very easy."},
        {"a handout", figuresOf(Handout), 6.78,
            "Grade 6.8: ages 11-14, and most adults read it with ease (the five grade formulas give 5.7 to 10.1). "
            "Flesch Reading Ease 73.2: fairly easy."},
        {"an article", figuresOf(Article), 10.236,
            "Grade 10.2: ages 14-16 (the five grade formulas give 9.2 to 12.0). Flesch Reading Ease 59.6: fairly "
            "difficult."},
        {"a contract", figuresOf(Legal), 26.83,
            "Grade over 18: graduate and professional (the five grade formulas all give over 18). Flesch "
            "Reading Ease -3.0: very difficult."},
    };
    for (const auto& c : cases) {
        const Verdict verdict = verdictOf(c.figures);
        // Must stop the test on failure, since the next line dereferences the optional.
        ASSERT_TRUE(verdict.grade.has_value()) << c.what;
        EXPECT_NEAR(c.grade, *verdict.grade, 1e-6) << c.what;
        EXPECT_EQ(c.line, verdictLine(verdict)) << c.what;
        EXPECT_EQ(verdict.grade, consensusGrade(c.figures)) << c.what;
    }
}

TEST(Verdict, NoGradeWithoutSentencesAndANoteForTextThatIsNotEnglish)
{
    // Three words but no sentence, so words per sentence has no value: the grade is absent and
    // both texts are empty.
    const Verdict none = verdictOf(figuresOf(StandardCounts{0, 3, 3, 0, 3, 9, 9, 0, 0}));
    EXPECT_FALSE(none.grade.has_value());
    EXPECT_EQ("", verdictLine(none));
    EXPECT_EQ("", none.headline);

    // The same counts as the article, with no word in the dictionary: the grade stays in the
    // verdict, but the line is the note alone, without grade or Reading Ease.
    const Verdict foreign = verdictOf(figuresOf(Article, false));
    EXPECT_TRUE(foreign.grade.has_value()); // the formulas still give one
    EXPECT_EQ(std::string(notEnglishNote()), verdictLine(foreign));
}

TEST(Verdict, GradesAreShownFromBelowOneToOverEighteen)
{
    // The limits are tested before rounding: 0.96 would round to 1.0 and 18.01 to 18.0, yet they
    // show as "below 1" and "over 18". Exactly 1 and 18 still show as numbers, and NaN falls to
    // "below 1".
    const struct {
        double grade;
        const char* text;
    } cases[] = {
        {-8.3, "below 1"}, {0.96, "below 1"}, {1, "1.0"}, {6.24, "6.2"}, {6.26, "6.3"},
        {18, "18.0"},      {18.01, "over 18"}, {-0.0001, "below 1"}, {std::nan(""), "below 1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, gradeText(c.grade)) << c.grade;
    // Sorted, these are 0.32, 1.08, 3.96, 5.68 and 7.5, so the third is the median whatever the
    // order given.
    EXPECT_EQ(3.96, medianGrade({1.08, 3.96, 5.68, 7.5, 0.32}));
    // One missing grade leaves no median at all, rather than one taken from the other four.
    EXPECT_FALSE(medianGrade({1.08, std::nullopt, 5.68, 7.5, 0.32}).has_value());
}

TEST(Verdict, AgainstTheTarget)
{
    // The upper grade counts as a whole year, so 6.9 still fits 5 to 6 and 7.0 does not. Distances
    // run from the nearer end and are rounded: 8.6 is 2.6 over 6, told as 3, and -1.45 is told as
    // 1 below 0. A miss is told as at least 1, as for 4.9.
    const GradeRange fiveToSix{5, 6};
    const struct {
        double grade;
        GradeRange target;
        const char* text;
    } cases[] = {
        {5.0, fiveToSix, "fits your target of 5 to 6"},
        {6.9, fiveToSix, "fits your target of 5 to 6"},
        {7.0, fiveToSix, "about 1 grade above your target of 5 to 6"},
        {8.6, fiveToSix, "about 3 grades above your target of 5 to 6"},
        {4.9, fiveToSix, "about 1 grade below your target of 5 to 6"},
        {2.2, fiveToSix, "about 3 grades below your target of 5 to 6"},
        {6.5, {6, 6}, "fits your target of 6"},
        {-1.45, {0, 2}, "about 1 grade below your target of 0 to 2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, targetText(c.grade, c.target)) << c.grade;

    // A sentence is above the target under the same rule as the whole text: 6.99 is within 5 to 6
    // and 7.0 is above it. With 7 to 8 the limit moves to 9, which only 12.4 passes.
    std::vector<StandardSentence> sentences(3);
    sentences[0].grade = 6.99;
    sentences[1].grade = 7.0;
    sentences[2].grade = 12.4;
    EXPECT_EQ("2 of 3 sentences are above grade 6", sentencesAboveText(sentences, fiveToSix));
    EXPECT_EQ("1 of 3 sentences is above grade 8", sentencesAboveText(sentences, {7, 8}));
    // A view of the last sentence alone. The noun follows the total and the verb follows the
    // number above, hence "1 of 1 sentence is" here but "1 of 3 sentences is" before.
    EXPECT_EQ("1 of 1 sentence is above grade 6", sentencesAboveText({sentences.data() + 2, 1}, fiveToSix));
    EXPECT_EQ("0 of 0 sentences are above grade 6", sentencesAboveText({}, fiveToSix));
}

TEST(Verdict, ATargetIsKeptAsTwoWholeGrades)
{
    EXPECT_EQ((GradeRange{5, 6}), gradeRangeNamed("5-6"));
    EXPECT_EQ((GradeRange{0, 18}), gradeRangeNamed("0-18"));
    EXPECT_EQ((GradeRange{7, 7}), gradeRangeNamed("7-7"));
    // Parsing is strict: two plain whole numbers from 0 to 18, the lower first, with one hyphen
    // and nothing around them. Anything else counts as no target, not as an error or a nearest
    // guess.
    for (const char* unset : {"", "5", "6-5", "5-", "-5", "5-19", " 5-6", "5-6 ", "5.5-6", "a-b", "5--6", "5-6-7", "+5-6",
             "100-101"})
        EXPECT_FALSE(gradeRangeNamed(unset).has_value()) << unset;
    EXPECT_EQ("5-6", gradeRangeName({5, 6}));
}

TEST(Verdict, TheHardestSentencesLeaveOutShortOnes)
{
    const auto sentence = [](double grade, int words) {
        StandardSentence made;
        made.grade = grade;
        made.words = words;
        return made;
    };
    // A heading of one long word has the highest grade of all, and is left out.
    const std::vector<StandardSentence> sentences
        = {sentence(3, 8), sentence(40, 1), sentence(9.5, 12), sentence(12, 20), sentence(9.5, 6), sentence(1, 5)};
    // Indexes come back hardest first, and the equal grades of 9.5 keep their order in the text, 2
    // before 4.
    EXPECT_EQ((std::vector<std::size_t>{3, 2, 4}), hardestSentences(sentences, 3));
    // Asking for more than there are gives the five that qualify; the sentence of five words is
    // long enough to be among them.
    EXPECT_EQ((std::vector<std::size_t>{3, 2, 4, 0, 5}), hardestSentences(sentences, 10));
    EXPECT_TRUE(hardestSentences({}, 3).empty());

    // Its text on one line.
    StandardSentence spanning;
    // Bytes 4 to 32, which is exactly the end of the text. Each run of spaces, tabs and line ends
    // inside becomes a single space.
    spanning.start = 4;
    spanning.length = 28;
    EXPECT_EQ("The lamp was cold, and it", sentenceOnOneLine("See The lamp\r\n  was cold,\tand it", spanning));
    spanning.length = 1000; // past the end
    EXPECT_EQ("The lamp was cold, and it", sentenceOnOneLine("See The lamp\r\n  was cold,\tand it", spanning));
    // Its first characters only, however long it runs.
    StandardSentence whole;
    // One more than "abcde" holds, so the length is cut to the text first; its five characters
    // then just fit the limit and get no dots.
    whole.length = 6;
    EXPECT_EQ("abcde", sentenceOnOneLine("abcde", whole, 5));
    EXPECT_EQ("abcde...", sentenceOnOneLine("abcdef", whole, 5));
    // The limit counts characters, not bytes: two accented letters, a space, "a" and "b" are five
    // characters in seven bytes, and no letter is split.
    EXPECT_EQ("\xc3\xa9\xc3\xa9 ab...", sentenceOnOneLine("\xc3\xa9\xc3\xa9 abc", {0, 9}, 5));
    std::string pages;
    for (int i = 0; i < 200'000; ++i)
        pages += "and on ";
    whole.length = pages.size();
    const std::string shown = sentenceOnOneLine(pages, whole);
    // The default limit of 400 characters, one byte each here, plus the three dots.
    EXPECT_EQ(403u, shown.size());
    EXPECT_TRUE(shown.ends_with("..."));
}

TEST(Verdict, HowTheTextWasRead)
{
    // The figures carry the rule that was applied, while the second argument is the one asked for:
    // Automatic gives "as the text's shape tells", an explicit rule gives "as chosen".
    StandardFigures figures = figuresOf(Article);
    EXPECT_EQ("Read with every line as a paragraph, as the text's shape tells.",
              readAsLine(figures, ParagraphRule::Automatic));
    figures.paragraphRule = ParagraphRule::BlankLines;
    EXPECT_EQ("Read with paragraphs between blank lines, the lines inside them joined, as chosen.",
              readAsLine(figures, ParagraphRule::BlankLines));
    figures.mostlyEnglish = false;
    EXPECT_EQ("Read with paragraphs between blank lines, the lines inside them joined, as the text's shape tells. "
              + std::string(notEnglishNote()),
              readAsLine(figures, ParagraphRule::Automatic));
}

} // namespace
} // namespace vorlane
