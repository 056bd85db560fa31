/*
 * Checks how graded sentences become chart data and then text tables. Marks, taken from a text
 * model or built by hand with mark(), feed two histograms, one by grade and one by length; the
 * table functions then turn marks, bins and graph samples into rows. A sentence's band depends on
 * its grade and on its having at least five words, whereas a grade bin's band comes from the
 * grades it covers, so the two can differ for the same sentence.
 */
#include "analysis/pictures/sentence_pictures.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/pictures/picture_tables.h"

namespace vorlane {
namespace {

// The band is derived with gradeBandOf() rather than passed in, so a mark cannot contradict its
// own grade and length. The default of 10 words is long enough for the grade alone to decide the
// band.
SentenceMark mark(double grade, std::int32_t words = 10)
{
    return {grade, words, gradeBandOf(grade, words)};
}

TEST(SentenceMarks, BandedAsTheSentenceViewBandsThem)
{
    // Sentences of 1, 6 and 9 words: the first is too short for a band, the other two are long
    // enough to be banded by grade.
    const std::string text = "Yes! The unquestionably extraordinary administrative reorganisation continued. "
                             "We ate cake at home with the dog today.";
    const StandardText model = standardText(text, ParagraphRule::EveryLine);
    const std::vector<SentenceMark> marks = sentenceMarksOf(model);
    ASSERT_EQ(3u, marks.size());
    EXPECT_EQ(1, marks[0].words);
    EXPECT_EQ(ReadingBand::Easy, marks[0].band);
    EXPECT_EQ(model.sentences[1].grade, marks[1].grade);
    EXPECT_EQ(ReadingBand::Strongest, marks[1].band);
    EXPECT_EQ(ReadingBand::Easy, marks[2].band);
    EXPECT_EQ(marks, sentenceMarksOf(standardSentences(text, ParagraphRule::EveryLine))); // the sentences alone

    // A short sentence gets no band, however hard.
    EXPECT_EQ(ReadingBand::Easy, mark(20, 4).band);
    EXPECT_EQ(ReadingBand::Strongest, mark(20, 5).band);
}

TEST(GradeHistogram, BinsOfOneGradeBandedByTheirLowestGrade)
{
    // Values stand on both sides of the bin limits: 0.99 falls in "below 1" and 1.0 in "1", 17.99
    // in "17" and 18.0 in the open last bin.
    const std::vector<SentenceMark> marks = {mark(-3.4), mark(0.99), mark(1.0), mark(8.99), mark(9.0, 2), mark(11.99),
        mark(12.0), mark(15.99), mark(16.0), mark(17.99), mark(18.0), mark(42)};
    const std::vector<HistogramBin> bins = gradeHistogram(marks);
    // One bin below grade 1, seventeen for grades 1 to 17 and one from 18 up, so a bin's index is
    // the whole grade it starts at.
    ASSERT_EQ(19u, bins.size());
    const auto bin = [&](std::size_t index) { return std::make_pair(bins[index].label, bins[index].sentences); };
    EXPECT_EQ(std::make_pair(std::string("below 1"), std::int64_t{2}), bin(0));
    EXPECT_EQ(std::make_pair(std::string("1"), std::int64_t{1}), bin(1));
    EXPECT_EQ(std::make_pair(std::string("8"), std::int64_t{1}), bin(8));
    EXPECT_EQ(std::make_pair(std::string("9"), std::int64_t{1}), bin(9)); // short, but counted
    EXPECT_EQ(std::make_pair(std::string("11"), std::int64_t{1}), bin(11));
    EXPECT_EQ(std::make_pair(std::string("17"), std::int64_t{1}), bin(17));
    EXPECT_EQ(std::make_pair(std::string("18 and over"), std::int64_t{2}), bin(18));
    EXPECT_EQ(ReadingBand::Easy, bins[8].band);
    // Light, although the only sentence here has two words and no band of its own: the bin is
    // banded by grade 9.
    EXPECT_EQ(ReadingBand::Light, bins[9].band);
    EXPECT_EQ(ReadingBand::Light, bins[11].band);
    EXPECT_EQ(ReadingBand::Stronger, bins[12].band);
    EXPECT_EQ(ReadingBand::Stronger, bins[15].band);
    EXPECT_EQ(ReadingBand::Strongest, bins[16].band);
    EXPECT_EQ(ReadingBand::Strongest, bins[18].band);

    std::int64_t total = 0;
    for (const HistogramBin& each : gradeHistogram({}))
        total += each.sentences;
    EXPECT_EQ(0, total);
}

TEST(LengthHistogram, BinsOfFiveWordsUpTo60)
{
    // The grade is the same throughout, so only length sorts these. Up to 60 words the bin is
    // (words - 1) / 5: 5 gives 0, 6 gives 1, 60 gives 11.
    const std::vector<SentenceMark> marks
        = {mark(5, 1), mark(5, 5), mark(5, 6), mark(5, 60), mark(5, 61), mark(5, 400)};
    const std::vector<HistogramBin> bins = lengthHistogram(marks);
    ASSERT_EQ(13u, bins.size());
    EXPECT_EQ("1-5", bins[0].label);
    EXPECT_EQ(2, bins[0].sentences);
    EXPECT_EQ("6-10", bins[1].label);
    EXPECT_EQ(1, bins[1].sentences);
    EXPECT_EQ("56-60", bins[11].label);
    EXPECT_EQ(1, bins[11].sentences);
    EXPECT_EQ("61 and over", bins[12].label);
    EXPECT_EQ(2, bins[12].sentences);
}

TEST(PictureTables, TabSeparatedRowsOfEachPicture)
{
    GraphSamples samples;
    samples.sampled = true;
    // Each sample holds its zero-based first word, words, syllables, long words and sentences in
    // tenths: 64 prints as 6.4. The averages below follow from these, as (131 + 140 + 125) / 3 =
    // 132.
    samples.samples = {{0, 100, 131, 20, 64}, {450, 100, 140, 25, 51}, {900, 100, 125, 15, 73}};
    samples.syllablesPer100 = 132;
    samples.sentencesPer100 = 6.2666666666666666;
    samples.longWordsPer100 = 20;
    EXPECT_EQ("Counted on\tWords\tSyllables\tSentences\tGrade\n"
              "Beginning, words 1-100\t100\t131\t6.4\t\n"
              "Middle, words 451-550\t100\t140\t5.1\t\n"
              "End, words 901-1000\t100\t125\t7.3\t\n"
              "Per 100 words\t100\t132.00\t6.27\t7\n",
        tabSeparatedText(graphTable(fryGraph(), samples)));
    // An unsampled text gets a single row for all its words. Its 0 long words and 100 sentences
    // lie off the graph's axes and are clamped to 6 and 28, which reads grade 3.
    EXPECT_EQ("Counted on\tWords\tLong words\tSentences\tGrade\n"
              "Whole text, 1 word\t1\t0\t1.0\t\n"
              "Per 100 words\t100\t0.00\t100.00\t3\n",
        tabSeparatedText(graphTable(raygorGraph(), GraphSamples{false, {{0, 1, 1, 0, 10}}, 100, 100, 0})));
    // Without samples the message row keeps its four empty cells, so it has as many columns as the
    // header.
    EXPECT_EQ("Counted on\tWords\tSyllables\tSentences\tGrade\nNo words read as English\t\t\t\t\n",
        tabSeparatedText(graphTable(fryGraph(), std::nullopt)));

    // The tab in the first name must come out as a space, or it would split the name over two
    // columns.
    const GraphDocument documents[] = {{"a\tb.txt", samples, false}, {"russian.odt", std::nullopt, true}};
    EXPECT_EQ("No.\tDocument\tSyllables per 100 words\tSentences per 100 words\tFry grade\n"
              "1\ta b.txt\t132.00\t6.27\t7\n"
              "2\trussian.odt\t\t\tnot read as English\n",
        tabSeparatedText(graphOfDocumentsTable(fryGraph(), documents)));

    const std::vector<SentenceMark> marks = {mark(3.5, 12), mark(13.25, 3), mark(16.5, 30)};
    EXPECT_EQ("Sentence\tGrade\tWords\tBand\n"
              "1\t3.50\t12\tunder 9\n"
              "2\t13.25\t3\tnone (under 5 words)\n"
              "3\t16.50\t30\t16 and over\n",
        tabSeparatedText(sentenceStripTable(marks)));
    const PictureTable grades = gradeHistogramTable(gradeHistogram(marks));
    ASSERT_EQ(19u, grades.rows.size());
    // Rows follow the bins, so row 3 is grade 3. Row 13 counts the three-word sentence that the
    // strip above leaves without a band.
    EXPECT_EQ((std::vector<std::string>{"3", "1", "under 9"}), grades.rows[3]);
    EXPECT_EQ((std::vector<std::string>{"13", "1", "12 to 16"}), grades.rows[13]);
    EXPECT_EQ((std::vector<std::string>{"Words", "Sentences"}), lengthHistogramTable(lengthHistogram(marks)).header);
    EXPECT_EQ((std::vector<std::string>{"26-30", "1"}), lengthHistogramTable(lengthHistogram(marks)).rows[5]);
}

} // namespace
} // namespace vorlane
