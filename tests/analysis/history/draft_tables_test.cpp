/*
 * Checks the text of the tables that show a document's history: drafts with chosen figures, drafts
 * with their sizes and options, and the sentence and figure changes between two drafts. The first
 * two kinds are fed with entries made by hand, whose numbers are picked for their rounding; the
 * change tables are fed with a real comparison of two texts. Expected rows are written out cell by
 * cell, so column order, decimals and the words for missing values are all fixed here.
 */
#include "analysis/history/draft_tables.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/standard/standard_output.h"
#include "tests/analysis/history/history_test_drafts.h"
#include "tests/support/utc_time_zone.h"

namespace vorlane::history {
namespace {

using Row = std::vector<std::string>;

// The tables write local time: these tests read it in UTC.
class DraftTablesTest : public ::testing::Test {
private:
    // GoogleTest makes a new fixture for each test, so the zone is set up before each body runs
    // and lasts until that test ends.
    vorlane::testing::UtcTimeZone m_utc;
};

// The size is the same for all entries; the drafts table test expects this 120 in its size column.
DraftEntry entry(std::int64_t time, std::vector<DraftFigure> figures, std::string options = {})
{
    return {.id = 0, .time = time, .size = 120, .options = std::move(options), .figures = std::move(figures)};
}

// 2024-05-01 10:00:00 UTC.
constexpr std::int64_t May1 = 1714557600000;

TEST_F(DraftTablesTest, TheChartTableHasARowPerDraftAndAColumnPerChosenFigure)
{
    // The second draft is 90,061 seconds later: one day (86,400), one hour (3,600), one minute and
    // one second, which gives 2024-05-02 11:01:01.
    const std::vector<DraftEntry> drafts = {
        entry(May1, {{"words", 18}, {"flesch_reading_ease", 116.146}, {"consensus_grade", -1.5}}),
        // A figure undefined for the text, and one the draft does not have at all.
        entry(May1 + 90'061'000, {{"words", 0}, {"flesch_reading_ease", std::nullopt}}),
    };
    // The columns follow this list, not the order in which a draft holds its figures.
    const std::vector<std::string> figures = {"consensus_grade", "flesch_reading_ease", "words"};
    const PictureTable table = draftChartTable(drafts, figures);
    EXPECT_EQ(table.header, (Row{"Draft", "Recorded", "Consensus grade", "Flesch Reading Ease", "Words"}));
    ASSERT_EQ(table.rows.size(), 2U);
    EXPECT_EQ(table.rows[0], (Row{"1", "2024-05-01 10:00:00", "-1.50", "116.15", "18"}));
    // An undefined figure and an absent one both read "none", while a count of zero stays "0".
    EXPECT_EQ(table.rows[1], (Row{"2", "2024-05-02 11:01:01", "none", "none", "0"}));
    EXPECT_EQ(tabSeparatedText(draftChartTable(drafts, std::vector<std::string>{"words"})),
        "Draft\tRecorded\tWords\n1\t2024-05-01 10:00:00\t18\n2\t2024-05-02 11:01:01\t0\n");
}

TEST_F(DraftTablesTest, TheDraftsTableNamesTheirSizeCountsGradeEaseAndOptions)
{
    // The figures stand in another order than the table's columns, so each cell has to be found by
    // its key.
    const std::vector<DraftEntry> drafts
        = {entry(May1, {{"sentences", 3}, {"words", 18}, {"flesch_reading_ease", 90.5}, {"consensus_grade", 2.25}},
            "line_breaks_are_sentences=true\nparagraphs=lines")};
    const PictureTable table = draftsTable(drafts);
    EXPECT_EQ(table.header,
        (Row{"Draft", "Recorded", "Size (bytes)", "Words", "Sentences", "Consensus grade", "Flesch Reading Ease",
            "Options"}));
    // In the options cell line feeds become ", " and the underscores of the names become spaces.
    EXPECT_EQ(table.rows.at(0),
        (Row{"1", "2024-05-01 10:00:00", "120", "18", "3", "2.25", "90.50",
            "line breaks are sentences=true, paragraphs=lines"}));
}

TEST_F(DraftTablesTest, FiguresAndChangesAreWrittenByTheirKind)
{
    struct Case {
        const char* measure;
        std::optional<double> value;
        const char* text;
        const char* change; // the value taken as a change
    };
    // Counts are written whole, scores and grades with two decimals. The double nearest to 1.005
    // lies just below it, so it rounds to 1.00. A value that rounds to zero loses its sign: -0.001
    // is "0.00", with neither minus nor plus as a change. A yes or no and a missing value have no
    // change text.
    const Case cases[] = {
        {"words", 18, "18", "+18"},
        {"words", -3, "-3", "-3"},
        {"words", 0, "0", "0"},
        {"flesch_reading_ease", 1.005, "1.00", "+1.00"},
        {"flesch_reading_ease", -0.001, "0.00", "0.00"},
        {"consensus_grade", -2.5, "-2.50", "-2.50"},
        {"mostly_english", 1, "yes", ""},
        {"mostly_english", 0, "no", ""},
        {"smog", std::nullopt, "none", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.measure) + " " + c.text);
        EXPECT_EQ(figureText(c.measure, c.value), c.text);
        EXPECT_EQ(figureChangeText(c.measure, c.value), c.change);
    }
    EXPECT_EQ(figureCaption("flesch_reading_ease"), "Flesch Reading Ease");
    EXPECT_EQ(figureCaption("consensus_grade"), "Consensus grade");
    // An unknown key serves as its own caption. The loop below relies on this: a chartable figure
    // whose caption equals its key has none of its own.
    EXPECT_EQ(figureCaption("no_such_measure"), "no_such_measure");
    // Every figure a chart can follow has a caption of its own, and a yes or no is not one.
    const std::vector<std::string> chartable = chartableFigures();
    for (const std::string& figure : chartable)
        EXPECT_NE(figureCaption(figure), figure);
    EXPECT_EQ(std::count(chartable.begin(), chartable.end(), "mostly_english"), 0);
    EXPECT_EQ(std::count(chartable.begin(), chartable.end(), "consensus_grade"), 1);
}

TEST_F(DraftTablesTest, AChangedSplitAddedAndRemovedSentenceHardestFirst)
{
    // The third sentence holds a line break and a tab, and "It was late." appears in both texts,
    // so it must give no row.
    const DraftRecord older = testing::draftOf("The cat sat on the mat. The dog ran to the park, and we had fun in "
                                               "the sun. Nobody wanted to leave\r\nthe warm\tbeach. It was late.");
    DraftRecord newer = testing::draftOf("The cat sat on the big mat. The dog ran to the park. We had fun in the "
                                         "sun. It was late. Photosynthesis converts electromagnetic radiation.");
    newer.sentences.back().text.reset(); // as a draft recorded with "Keep sentence texts" off
    const DraftComparison comparison = compareDrafts(older, newer);
    const PictureTable table = sentenceChangesTable(comparison);
    EXPECT_EQ(table.header, (Row{"Change", "Grade before", "Grade after", "Before", "After"}));
    // Expected grades are read from the drafts, so these rows test the table and not the grade
    // formula.
    const auto grade = [](const DraftRecord& draft, std::size_t i) { return twoDecimals(draft.sentences[i].grade); };
    // Each change's row, whatever its place.
    const auto rowOf = [&](const std::string& kind) {
        // A missing kind gives an empty row, so the comparison fails with a message instead of
        // reading past the end. The first match is enough, as each kind occurs once here.
        const auto found
            = std::find_if(table.rows.begin(), table.rows.end(), [&](const Row& row) { return row[0] == kind; });
        return found != table.rows.end() ? *found : Row{};
    };
    ASSERT_EQ(table.rows.size(), 4U) << tabSeparatedText(table);
    EXPECT_EQ(rowOf("changed"),
        (Row{"changed", grade(older, 0), grade(newer, 0), "The cat sat on the mat.", "The cat sat on the big mat."}));
    // The comparison reports a split as a changed sentence with one before and two after. The
    // table gives it a name of its own, joins the grades with " and " and the texts with a space.
    EXPECT_EQ(rowOf("split"),
        (Row{"split", grade(older, 1), grade(newer, 1) + " and " + grade(newer, 2),
            "The dog ran to the park, and we had fun in the sun.", "The dog ran to the park. We had fun in the sun."}));
    // The line break and the tab the text kept are spaces in its cell.
    EXPECT_EQ(rowOf("removed"), (Row{"removed", grade(older, 2), "", "Nobody wanted to leave the warm beach.", ""}));
    EXPECT_EQ(rowOf("added"), (Row{"added", "", grade(newer, 4), "", "(text not kept)"}));
    for (std::size_t i = 1; i < comparison.sentences.size(); ++i)
        EXPECT_GE(hardestGrade(comparison.sentences[i - 1]), hardestGrade(comparison.sentences[i]));
    EXPECT_EQ(table.rows[0][0], "added"); // the long words of photosynthesis
    // A split is counted apart from the changed sentences, so the four numbers add up to the four
    // rows.
    EXPECT_EQ(sentenceChangesSummary(comparison), "Sentences: 1 changed, 1 split, 1 added, 1 removed.");
    EXPECT_EQ(sentenceChangesSummary(compareDrafts(older, older)), "No sentence changed.");

    const PictureTable figures = figureChangesTable(comparison);
    EXPECT_EQ(figures.header, (Row{"Figure", "Before", "After", "Change"}));
    const auto sentences
        = std::find_if(figures.rows.begin(), figures.rows.end(), [](const Row& row) { return row[0] == "Sentences"; });
    ASSERT_NE(sentences, figures.rows.end());
    // The older text has four sentences. The split and the addition bring two more and the removal
    // takes one away, which leaves five.
    EXPECT_EQ(*sentences, (Row{"Sentences", "4", "5", "+1"}));
}

} // namespace
} // namespace vorlane::history
