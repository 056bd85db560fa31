/*
 * Checks the lines a report prints for a text's measures, its verdict, its hardest sentences and
 * its long lines. The first two tests start from fixed counts, turned into figures by
 * standardFiguresOf, and alter fresh copies of them to reach other languages and notes; the third
 * measures a real text with standardText. Where whole lists are compared, a change of wording,
 * rounding or order fails the test.
 */
#include "print/report_blocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorlane::print {
namespace {

using Lines = std::vector<std::string>;

// "The cat sat on the mat. The dog ran to the park. We had fun in the sun.": its counts.
StandardFigures catFigures()
{
    // The formulas see 18 / 3 = 6 words a sentence and 18 / 18 = 1 syllable a word, so Flesch
    // Reading Ease is 206.835 - 1.015 * 6 - 84.6 * 1 = 116.145.
    return standardFiguresOf(StandardCounts{3, 18, 18, 0, 18, 51, 51, 0, 18}, ParagraphRule::EveryLine);
}

TEST(ReportBlocks, TheStandardMeasuresByTheirCaptions)
{
    const ReportBlock block = standardMeasuresBlock(catFigures());
    EXPECT_EQ("Standard measures", block.heading);
    // The consensus equals the middle of the five grades, here -5.09, -4.07, -1.45, 2.40 and 3.13
    // in order; LIX does not count among them.
    EXPECT_EQ((Lines{"Sentences: 3", "Words: 18", "Syllables: 18", "Polysyllables: 0", "Letters: 51",
                  "Characters: 51", "Long words: 0", "Monosyllables: 18", "Mostly English: yes",
                  "Flesch Reading Ease: 116.15",
                  "Flesch-Kincaid grade: -1.45", "Gunning Fog: 2.40", "SMOG: 3.13", "Coleman-Liau: -4.07",
                  "ARI: -5.09", "LIX: 6.00", "Consensus grade: -1.45",
                  // Figures made from counts alone have no point on the graphs.
                  "Fry graph grade: none", "Raygor graph grade: none"}),
              block.lines);
    // Read in German: its own measures in place of the English ones, LIX for both.
    StandardFigures german = catFigures();
    german.language.code = "de";
    const Lines lines = standardMeasuresBlock(german).lines;
    // The offset 9 skips the eight counts and the "Mostly English" line; a line added among those
    // shifts it.
    EXPECT_EQ((Lines{"LIX: 6.00", "Amstad reading ease: 115.50", "Wiener Sachtextformel 1: -3.14",
                  "Wiener Sachtextformel 2: -1.77", "Wiener Sachtextformel 3: 0.03", "Wiener Sachtextformel 4: -0.10",
                  "Consensus grade: -3.14"}),
              Lines(lines.begin() + 9, lines.end()));
}

TEST(ReportBlocks, TheVerdictWithItsTargetAndHowTheTextWasRead)
{
    // Against a target of 5 to 6 just the 8.4 is above the upper end; the 3 lies below the range
    // and is not counted, hence "1 of 2".
    std::vector<StandardSentence> sentences(2);
    sentences[0].grade = 8.4;
    sentences[1].grade = 3;
    // The consensus of -1.45 is 6.45 under the target's lower end, which gives "about 6 grades
    // below". Grades under 1, such as -5.09, are worded "below 1".
    EXPECT_EQ((Lines{"Grade below 1: beginning readers, ages 5-6", "The five grade formulas give below 1 to 3.1.",
                  "Flesch Reading Ease 116.1: very easy.",
                  "Target grade 5 to 6: about 6 grades below your target of 5 to 6; 1 of 2 sentences is above",
                  "    grade 6.",
                  "Read with every line as a paragraph, as chosen.", "Read as English (chosen)."}),
              verdictBlock(catFigures(), GradeRange{5, 6}, sentences, ParagraphRule::EveryLine).lines);
    // No target; not English; no sentence.
    StandardFigures foreign = catFigures();
    foreign.mostlyEnglish = false;
    const ReportBlock note = verdictBlock(foreign, std::nullopt, {}, ParagraphRule::Automatic);
    // Comparing 40 bytes keeps the check independent of where the note wraps after them.
    EXPECT_EQ(std::string(notEnglishNote()).substr(0, 40), note.lines.front().substr(0, 40));
    const ReportBlock none = verdictBlock(
        standardFiguresOf(StandardCounts{}, ParagraphRule::EveryLine), std::nullopt, {}, ParagraphRule::Automatic);
    // The paragraph rule in the figures gives "every line as a paragraph"; the one passed last
    // decides between "as chosen" and "as the text's shape tells".
    EXPECT_EQ((Lines{"No sentence to measure.", "Read with every line as a paragraph, as the text's shape tells.",
                  "Read as English (chosen)."}),
              none.lines);
    // Another language: its verdict, or that Vorlane has no measures for it.
    StandardFigures french = catFigures();
    french.language = {"fr", LanguageChoice::Detected, "fr", 0.97};
    // A target and sentences are passed here too, yet the French verdict has no target line.
    EXPECT_EQ((Lines{"Kandel-Moles 127.3: tr\u00e8s facile (very easy).",
                  "Read with every line as a paragraph, as the text's shape tells.", "Read as French (detected)."}),
              verdictBlock(french, GradeRange{5, 6}, sentences, ParagraphRule::Automatic).lines);
    StandardFigures russian = catFigures();
    russian.language = {"ru", LanguageChoice::Detected, "ru", 0.99};
    EXPECT_EQ("Vorlane has no readability measures for Russian.",
        verdictBlock(russian, std::nullopt, {}, ParagraphRule::Automatic).lines.front());
}

TEST(ReportBlocks, TheHardestSentencesWithTheirGrades)
{
    const std::string text
        = "Go now. The quick brown fox jumps over the dog. Regulations necessitate considerable interpretation everywhere.";
    const StandardText model = standardText(text, ParagraphRule::EveryLine);
    const std::optional<ReportBlock> block = hardestSentencesBlock(text, model.sentences);
    ASSERT_TRUE(block.has_value());
    EXPECT_EQ("Hardest sentences", block->heading);
    ASSERT_EQ(2u, block->lines.size()); // "Go now." is too short to tell
    // Position 0 means the line starts so: the text's last sentence comes first because it is the
    // hardest.
    EXPECT_EQ(0u, block->lines[0].find("Grade over 18: Regulations necessitate")) << block->lines[0];
    EXPECT_EQ(0u, block->lines[1].find("Grade ")) << block->lines[1];
    // With no sentence long enough to grade there is no block at all, rather than a heading
    // without lines.
    EXPECT_FALSE(hardestSentencesBlock("Go now.", standardText("Go now.", ParagraphRule::EveryLine).sentences));
}

TEST(ReportBlocks, LongLinesWrapBetweenWordsAndABarIsPrintedAsItIs)
{
    std::string sentence;
    for (int i = 0; i < 30; ++i)
        sentence.append("word").append(std::to_string(i)).append(" ");
    const Lines lines = plainReportLines(sentence);
    // Ten words of 5 characters and twenty of 6, each with a blank, make 200 characters.
    ASSERT_EQ(3u, lines.size());
    for (const std::string& line : lines)
        EXPECT_LE(line.size(), ReportLineWidth) << line;
    EXPECT_EQ(0u, lines[1].find("    word"));
    EXPECT_EQ(std::string::npos, lines[0].find("  ")); // single spaces between words
    // A character counts once whatever its bytes.
    std::string accented(30, 'a');
    accented.append(" ").append(50, 'x').append(" \xc3\xa9\xc3\xa9");
    EXPECT_EQ(1u, plainReportLines(accented).size());
    // The printer would take what stands before a bar for mark-up.
    EXPECT_EQ((Lines{"|Either <b/> | or"}), plainReportLines("Either <b/> | or"));
    // Blanks alone give no line, not an empty one.
    EXPECT_EQ(Lines{}, plainReportLines("   "));
}

} // namespace
} // namespace vorlane::print
