/*
 * Builds draft records from small texts and checks what they keep: sentences with their places,
 * rounded grades, figures by key, options as one text and resolved document paths. Most records
 * come from draftOf, which passes the standard text model's results to makeDraftRecord; the test
 * of the size bound fills a DraftInput itself. The median behind the consensus grade is checked
 * both on plain numbers and against the figure stored in a draft.
 */
#include "analysis/history/draft_record.h"

#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "analysis/history/analysis_draft.h"
#include "analysis/standard/verdict.h"
#include "tests/analysis/history/history_test_drafts.h"
#include "tests/support/scratch_folder.h"

namespace vorlane::history {
namespace {

using testing::draftOf;

TEST(DraftRecord, KeepsEachSentenceWithItsPlaceWordsGradeAndText)
{
    const std::string text = "The cat sat on the mat.\n\nIt was a remarkably comfortable arrangement.";
    const DraftRecord draft = draftOf(text);
    ASSERT_EQ(2u, draft.sentences.size());
    EXPECT_EQ(0u, draft.sentences[0].offset);
    // The length takes in the full stop but not the blank line that follows.
    EXPECT_EQ(23u, draft.sentences[0].length);
    EXPECT_EQ(6, draft.sentences[0].words);
    EXPECT_EQ("The cat sat on the mat.", draft.sentences[0].text);
    EXPECT_EQ(sentenceHashOf("The cat sat on the mat."), draft.sentences[0].hash);
    EXPECT_EQ("It was a remarkably comfortable arrangement.", draft.sentences[1].text);
    // Grades are kept to two decimals, as they are shown.
    const StandardText model = standardText(text, ParagraphRule::BlankLines);
    // Rounding to two decimals moves a grade by at most 0.005, hence the tolerance. The next check
    // rounds the kept grade again and expects no change, which fails if more decimals were stored.
    EXPECT_NEAR(model.sentences[1].grade, draft.sentences[1].grade, 0.005);
    EXPECT_EQ(draft.sentences[1].grade, std::round(draft.sentences[1].grade * 100) / 100);
    EXPECT_EQ(contentHashOf(text), draft.contentHash);
    EXPECT_EQ("line_breaks_are_sentences=false\n", draft.options);
}

TEST(DraftRecord, ATextPastTheBoundKeepsItsFiguresAlone)
{
    const std::string text(MaxSentenceTextBytes + 1, 'a');
    DraftInput input;
    input.workingText = text;
    // One sentence is handed in, so the empty list below comes from the text being one byte past
    // the bound and not from missing input.
    const std::vector<StandardSentence> sentences(1, StandardSentence{0, 10, 0, 1, 1, 0, 1.0});
    input.sentences = sentences;
    input.figures = {{"words", 1.0}};
    const DraftRecord draft = makeDraftRecord(input);
    EXPECT_FALSE(draft.sentencesKept);
    EXPECT_TRUE(draft.sentences.empty());
    EXPECT_EQ(1.0, figureValue(draft.figures, "words"));
}

TEST(DraftRecord, OptionsAreOneTextWhateverTheirOrder)
{
    // Options are sorted by name, so equal settings give equal texts that can be compared
    // directly. Each pair ends with a line feed, the last one included.
    EXPECT_EQ("a=1\nb=2\n", optionsText({{"b", "2"}, {"a", "1"}}));
    EXPECT_EQ("", optionsText({}));
}

// A draft read in another language than English names it; an English one reads as before.
TEST(DraftRecord, OptionsNameALanguageOtherThanEnglish)
{
    TextOptions options;
    EXPECT_EQ("line_breaks_are_sentences=true\nparagraphs=auto\n", optionsText(draftOptions(options)));
    options.language = "en";
    EXPECT_EQ("line_breaks_are_sentences=true\nparagraphs=auto\n", optionsText(draftOptions(options)));
    // The language takes its sorted place, ahead of "line_breaks_are_sentences", because "la"
    // comes before "li".
    options.language = "de";
    EXPECT_EQ("language=de\nline_breaks_are_sentences=true\nparagraphs=auto\n", optionsText(draftOptions(options)));
}

TEST(DraftRecord, StandardFiguresByKeyInTheTablesOrder)
{
    const DraftRecord draft = draftOf("The cat sat on the mat. The dog ran to the park.");
    ASSERT_FALSE(draft.figures.empty());
    EXPECT_EQ("sentences", draft.figures.front().measure);
    EXPECT_EQ(2.0, figureValue(draft.figures, "sentences"));
    // A yes or no is stored as a number like the other figures, with 1 for yes.
    EXPECT_EQ(1.0, figureValue(draft.figures, "mostly_english"));
    // The verdict's grade after the scores, then the graphs' grades.
    ASSERT_LE(3u, draft.figures.size());
    // The size is unsigned, so without the ASSERT_LE above a list of fewer than three figures
    // would wrap the index around.
    EXPECT_EQ("consensus_grade", draft.figures[draft.figures.size() - 3].measure);
    EXPECT_EQ("raygor_grade", draft.figures.back().measure);
    EXPECT_EQ(3.0, figureValue(draft.figures, "raygor_grade"));
    EXPECT_TRUE(figureValue(draft.figures, "flesch_reading_ease").has_value());
    // An unknown key gives no value instead of zero, which a real figure may have.
    EXPECT_FALSE(figureValue(draft.figures, "no_such_measure").has_value());
    // A text without words has no grades, and so no verdict.
    EXPECT_FALSE(figureValue(draftOf("").figures, "consensus_grade").has_value());
}

TEST(VerdictGrade, IsTheMedianOfTheFiveGrades)
{
    // Sorted, the grades are 0.32, 1.08, 3.96, 5.68 and 7.5, and the third is the median. With one
    // grade missing there is no median, not a median of the remaining four.
    EXPECT_EQ(3.96, medianGrade({1.08, 3.96, 5.68, 7.5, 0.32}));
    EXPECT_FALSE(medianGrade({1.08, 3.96, std::nullopt, 7.5, 0.32}).has_value());
    // Of a text, the measure table's consensus grade: the median of its five grades.
    const DraftRecord draft = draftOf("The cat sat on the mat. The dog ran to the park. We had fun in the sun.");
    std::array<std::optional<double>, 5> grades;
    const char* const keys[] = {"flesch_kincaid_grade", "gunning_fog", "smog", "coleman_liau", "ari"};
    for (std::size_t i = 0; i < grades.size(); ++i)
        grades[i] = figureValue(draft.figures, keys[i]);
    // Without grades both sides of the next comparison would be empty and equal, and it would pass
    // with nothing checked.
    ASSERT_TRUE(grades[0].has_value());
    EXPECT_EQ(medianGrade(grades), figureValue(draft.figures, "consensus_grade"));
}

TEST(DraftRecord, PathsAreResolvedThroughLinks)
{
    const vorlane::testing::ScratchFolder folder;
    // The expected path is made canonical as well, because the scratch folder may itself lie
    // behind a link.
    const std::string real = std::filesystem::canonical(folder.write("chapter.txt", "text")).string();
    std::filesystem::create_directory(folder.path() + "drafts");
    std::filesystem::create_symlink(real, folder.path() + "drafts/link.txt");
    EXPECT_EQ(real, resolvedDocumentPath(folder.path() + "drafts/../drafts/link.txt"));
    // A document that is gone keeps the name its folder resolves to.
    EXPECT_EQ(std::filesystem::canonical(folder.path()).string() + "/gone.txt",
        resolvedDocumentPath(folder.path() + "drafts/../gone.txt"));
    EXPECT_EQ("/", resolvedDocumentPath("/"));
    // Where the folder does not exist there is nothing to resolve, so only the dots are worked
    // out: ".." takes away the first "folder" and "." disappears.
    EXPECT_EQ("/no/such/folder/file.txt", resolvedDocumentPath("/no/such/folder/../folder/./file.txt"));
    // A relative path becomes absolute. Only its first character is checked, since the rest
    // depends on the working directory.
    EXPECT_EQ('/', resolvedDocumentPath("relative.txt").front());
}

} // namespace
} // namespace vorlane::history
