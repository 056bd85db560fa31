/*
 * Checks how the paragraph rule of a plain text is told from the look of its lines: whether each
 * line end closes a paragraph or only a blank line does. The texts are built from the same few
 * paragraphs laid out in different ways, next to verse, lists and subtitles, so that layout rather
 * than wording has to make the difference. The rule told is first compared with a table of
 * expected answers, then followed into the text model, where asking for Automatic must give the
 * same result as naming that rule. The last test uses texts longer than the detection sample.
 */
#include "analysis/standard/paragraph_shape.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "analysis/standard/standard_text.h"

namespace vorlane {
namespace {

// Prose of three paragraphs, one line each, as a writer types it before it is wrapped.
const std::vector<std::string> Prose = {
    "The harbour office opens at eight, but the queue starts long before that. Fishermen come in from the early "
    "tide with their logbooks under their arms, and the clerks, who have seen every kind of excuse for a late "
    "licence, listen to each one with the same patient face.",
    "Nobody remembers when the building was last painted. The window frames have turned the colour of old bread, "
    "and the sign above the door has lost two of its letters, so that visitors from inland sometimes walk past it "
    "twice before they find the way in.",
    "Inside, a clock that runs four minutes fast hangs over the counter. The clerks set their watches by it anyway, "
    "because the boats do, and because nobody in the town has ever been able to say which of the two is wrong.",
};

// `paragraphs` wrapped at `columns` as an editor wraps them (a word never split), with a
// blank line between paragraphs and `lineEnd` after every line.
std::string wrapped(const std::vector<std::string>& paragraphs, std::size_t columns, std::string_view lineEnd = "\n")
{
    // Widths are counted in bytes. In UTF-8 an "ö" takes two, so a German line may break a little
    // short of `columns` as a reader counts characters, but not past it.
    std::string text;
    for (std::size_t p = 0; p < paragraphs.size(); ++p) {
        // The paragraph before has already ended its own last line, so one more line end here
        // makes exactly one blank line. None is put before the first paragraph or after the last.
        if (p > 0)
            text += lineEnd;
        std::string line;
        std::size_t start = 0;
        const std::string& paragraph = paragraphs[p];
        while (start < paragraph.size()) {
            std::size_t end = paragraph.find(' ', start);
            // The last word has no space after it and runs to the paragraph's end. `start` then
            // becomes size + 1, which ends the loop.
            if (end == std::string::npos)
                end = paragraph.size();
            const std::string word = paragraph.substr(start, end - start);
            // The 1 is the space that would join the word to the line. At 72 columns, "Nobody
            // remembers" up to "frames" fills 70 bytes; "have" would make it 70 + 1 + 4 = 75, so
            // it opens the next line. A line of exactly `columns` bytes is kept. The test for an
            // empty line lets a word longer than `columns` stand on a line of its own instead of
            // leaving an empty line before it.
            if (!line.empty() && line.size() + 1 + word.size() > columns) {
                text += line;
                text += lineEnd;
                line.clear();
            }
            line += (line.empty() ? "" : " ") + word;
            start = end + 1;
        }
        // The loop writes a line only when the next word doesn't fit, so the last line of the
        // paragraph is still waiting here.
        text += line;
        text += lineEnd;
    }
    return text;
}

// Puts `between` after every item, the last one included: with "\n\n" the text also ends in a
// blank line.
std::string joined(const std::vector<std::string>& lines, std::string_view between = "\n")
{
    std::string text;
    for (const std::string& line : lines)
        text += line + std::string(between);
    return text;
}

// Wordsworth, 1807.
constexpr char Poem[] = "I wandered lonely as a cloud\n"
                        "That floats on high o'er vales and hills,\n"
                        "When all at once I saw a crowd,\n"
                        "A host, of golden daffodils;\n"
                        "Beside the lake, beneath the trees,\n"
                        "Fluttering and dancing in the breeze.\n";

// Shakespeare, Sonnet 18: lines as long as narrow prose, most of them ending without a full
// stop, but each beginning with a capital.
constexpr char Sonnet[] = "Shall I compare thee to a summer's day?\n"
                          "Thou art more lovely and more temperate:\n"
                          "Rough winds do shake the darling buds of May,\n"
                          "And summer's lease hath all too short a date;\n"
                          "Sometime too hot the eye of heaven shines,\n"
                          "And often is his gold complexion dimm'd;\n"
                          "And every fair from fair sometime declines,\n"
                          "By chance or nature's changing course untrimm'd;\n";

// No line ends in a full stop, and each is short of a wrapped line's width, yet each stands for
// itself.
constexpr char List[] = "Packing list for the island\n"
                        "- waterproof jacket and spare socks\n"
                        "- tide tables for the week\n"
                        "- torch with new batteries\n"
                        "- first aid kit\n"
                        "- the ferry tickets (printed)\n";

// Blank lines part the cues, and the second cue runs one sentence over two lines, but the expected
// rule is still EveryLine: blank lines alone must not settle the matter.
constexpr char Subtitles[] = "1\n"
                             "00:00:01,200 --> 00:00:03,900\n"
                             "I never said that you were wrong.\n"
                             "\n"
                             "2\n"
                             "00:00:04,100 --> 00:00:07,300\n"
                             "Then why did you leave\n"
                             "before the boat came in?\n"
                             "\n"
                             "3\n"
                             "00:00:07,500 --> 00:00:09,000\n"
                             "Because the tide was turning.\n";

constexpr char SentencePerLine[] = "Open the box.\n"
                                   "Take out the lamp and its cable.\n"
                                   "Fit the bulb before you plug it in.\n"
                                   "Switch it on at the wall.\n"
                                   "If it stays dark, check the fuse.\n";

// German prose, wrapped at 72: its nouns begin lines with capitals now and then.
const std::vector<std::string> GermanProse = {
    "Das Hafenamt öffnet um acht Uhr, aber die Schlange beginnt lange vorher. Die Fischer kommen mit der frühen "
    "Flut herein, die Logbücher unter dem Arm, und die Beamten, die schon jede Ausrede für eine verspätete Lizenz "
    "gehört haben, hören jedem mit demselben geduldigen Gesicht zu.",
    "Niemand weiß mehr, wann das Gebäude zuletzt gestrichen wurde. Die Fensterrahmen haben die Farbe von altem "
    "Brot angenommen, und dem Schild über der Tür fehlen zwei Buchstaben, so dass Besucher aus dem Binnenland "
    "manchmal zweimal daran vorbeigehen, bevor sie den Eingang finden.",
};

// Several cases share their words and differ only in line ends. Prose[0] wrapped at 66 expects
// BlankLines, while the same paragraph left on one line expects EveryLine. Texts that give nothing
// to go by, such as an empty one, expect EveryLine too, so that is the answer to fall back on.
TEST(ParagraphShape, IsToldFromTheShapeOfTheLines)
{
    // A wrapped README: prose, a heading and a short list between blank lines.
    const std::string readme = "Harbour notes\n\n" + wrapped({Prose[0], Prose[1]}, 72)
        + "\nWhat to bring:\n- a logbook\n- the licence fee\n\n" + wrapped({Prose[2]}, 72);
    // Mostly a list, with one wrapped paragraph at its end.
    const std::string mostlyList = std::string(List) + List + "\n" + wrapped({Prose[1]}, 72);

    const struct {
        const char* what;
        // Held by value, so the strings returned by wrapped() and joined() live as long as the
        // table.
        std::string text;
        ParagraphRule rule;
    } cases[] = {
        {"prose wrapped at 60", wrapped(Prose, 60), ParagraphRule::BlankLines},
        {"prose wrapped at 72", wrapped(Prose, 72), ParagraphRule::BlankLines},
        {"prose wrapped at 80", wrapped(Prose, 80), ParagraphRule::BlankLines},
        {"prose wrapped at 72 with CR LF", wrapped(Prose, 72, "\r\n"), ParagraphRule::BlankLines},
        {"one paragraph wrapped at 66", wrapped({Prose[0]}, 66), ParagraphRule::BlankLines},
        {"German prose wrapped at 72", wrapped(GermanProse, 72), ParagraphRule::BlankLines},
        {"a wrapped README with a heading and a list", readme, ParagraphRule::BlankLines},
        {"a poem", Poem, ParagraphRule::EveryLine},
        {"a sonnet of long lines", Sonnet, ParagraphRule::EveryLine},
        {"a list", List, ParagraphRule::EveryLine},
        {"subtitles", Subtitles, ParagraphRule::EveryLine},
        {"one sentence per line", SentencePerLine, ParagraphRule::EveryLine},
        {"one paragraph per line", joined(Prose), ParagraphRule::EveryLine},
        {"one paragraph per line, blank lines between", joined(Prose, "\n\n"), ParagraphRule::EveryLine},
        {"mostly a list, one wrapped paragraph", mostlyList, ParagraphRule::EveryLine},
        {"an empty text", "", ParagraphRule::EveryLine},
        {"one line", Prose[0], ParagraphRule::EveryLine},
        {"blank lines only", " \n\n\t\n", ParagraphRule::EveryLine},
    };
    // EXPECT_EQ doesn't end the test, so one run reports every case that fails, each by its
    // `what`.
    for (const auto& c : cases)
        EXPECT_EQ(c.rule, detectedParagraphRule(c.text)) << c.what;
}

TEST(ParagraphShape, TheModelReadsByTheRuleToldAndSaysWhich)
{
    const std::string prose = wrapped(Prose, 72);
    // One text for each answer: the wrapped prose is told as BlankLines, the poem as EveryLine.
    for (const std::string& text : {prose, std::string(Poem)}) {
        const ParagraphRule told = detectedParagraphRule(text);
        const StandardText automatic = standardText(text, ParagraphRule::Automatic);
        const StandardText chosen = standardText(text, told);
        EXPECT_EQ(told, automatic.figures.paragraphRule);
        EXPECT_EQ(chosen.sentences, automatic.sentences);
        EXPECT_EQ(chosen.figures, automatic.figures);
        // The figures worked out without the sentences must agree with those that come with them.
        EXPECT_EQ(automatic.figures, standardFigures(text, ParagraphRule::Automatic, 2));
    }
    // Read by its paragraphs, wrapped prose has its own sentences, not one per line.
    EXPECT_EQ(6, standardText(prose, ParagraphRule::Automatic).figures.counts.sentences);
    // Line ends that cut sentences raise the count. Wrapped at 72, the second paragraph has two
    // sentences on four lines; its first line also holds a sentence end, so EveryLine makes five
    // pieces of it.
    EXPECT_LT(6, standardText(prose, ParagraphRule::EveryLine).figures.counts.sentences);
    // A rule that is chosen is kept.
    EXPECT_EQ(ParagraphRule::EveryLine, standardFigures(prose, ParagraphRule::EveryLine).paragraphRule);
    // Detection gives EveryLine for this poem, so BlankLines can only come from the rule passed
    // in.
    EXPECT_EQ(ParagraphRule::BlankLines, resolvedParagraphRule(Poem, ParagraphRule::BlankLines));
}

TEST(ParagraphShape, OnlyTheTextsBeginningIsLookedAt)
{
    // A list longer than the sample, then wrapped prose: the list decides.
    std::string text;
    // The list runs at least 4096 bytes past the sample, which keeps the prose added below well
    // outside it.
    while (text.size() < DetectionSampleBytes + 4096)
        text += List;
    EXPECT_EQ(ParagraphRule::EveryLine, detectedParagraphRule(text + wrapped(Prose, 72)));
    // Wrapped prose longer than the sample: it is read as prose all the same.
    std::string prose;
    // wrapped() ends with a single line end. The extra "\n" makes the blank line between copies,
    // without which the last paragraph of one would run into the first of the next.
    while (prose.size() < 3 * DetectionSampleBytes)
        prose += wrapped(Prose, 72) + "\n";
    EXPECT_EQ(ParagraphRule::BlankLines, detectedParagraphRule(prose));
}

} // namespace
} // namespace vorlane
