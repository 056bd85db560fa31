// The standard figures of a text handed over in pieces are those of the whole text, wherever the
// pieces are cut, under every paragraph rule.

#include "analysis/standard/standard_figures_feed.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/standard/paragraph_shape.h"

namespace vorlane {
namespace {

// About `bytes` of hard-wrapped prose: lines of about 60 bytes ended by CR LF, most of them
// inside a sentence, and a blank line after every eighth (none when `blankLines` is false),
// with accented words, a long dash and digits.
std::string prose(std::size_t bytes, bool blankLines = true)
{
    static const char* const sentences[] = {
        "The café on the quay opened at dawn, and the fishermen came in for coffee.",
        "Señora Núñez kept the accounts — 1,204 crowns in March alone.",
        "Nobody knew why the lighthouse keeper had left in 1897.",
        "Was it the storm? Perhaps; the records say little.",
    };
    std::string text;
    std::size_t lineStart = 0;
    for (std::size_t i = 0, lines = 0; text.size() < bytes; ++i) {
        const std::string_view sentence = sentences[i % 4];
        for (std::size_t from = 0; from < sentence.size();) {
            const std::size_t space = std::min(sentence.find(' ', from), sentence.size());
            text.append(sentence.substr(from, space - from));
            from = space + 1;
            if (text.size() - lineStart < 60) {
                text += ' ';
                continue;
            }
            text += "\r\n";
            if (blankLines && ++lines % 8 == 0)
                text += "\r\n";
            lineStart = text.size();
        }
    }
    return text;
}

StandardFigures fedInPieces(std::string_view text, ParagraphRule rule, const std::vector<std::size_t>& cuts)
{
    StandardFiguresFeed feed(rule, 3);
    std::size_t from = 0;
    for (const std::size_t cut : cuts) {
        feed.add(text.substr(from, cut - from));
        from = cut;
    }
    feed.add(text.substr(from));
    return feed.finish();
}

// Where the pieces are cut: near the parts the feed hands out, since a part ends at the first
// paragraph end after PartBytes.
struct CutCase {
    const char* name;
    std::vector<std::size_t> (*cuts)(std::string_view text);
};

constexpr std::size_t Part = StandardFiguresFeed::PartBytes;

const CutCase CutCases[] = {
    {"one piece", [](std::string_view) { return std::vector<std::size_t>{}; }},
    {"pieces of 64 KiB, as the readers hand them on",
        [](std::string_view text) {
            std::vector<std::size_t> cuts;
            for (std::size_t at = 65536; at < text.size(); at += 65536)
                cuts.push_back(at);
            return cuts;
        }},
    {"a paragraph split across pieces just before and after a part's size",
        [](std::string_view) {
            return std::vector<std::size_t>{Part - 7, Part + 3, 2 * Part + 1};
        }},
    {"a multi-byte character cut at a piece's edge",
        [](std::string_view text) {
            const std::size_t accent = text.find("\xC3", Part); // é, ñ or ú
            return std::vector<std::size_t>{accent + 1};
        }},
    {"a line end cut between its CR and LF",
        [](std::string_view text) { return std::vector<std::size_t>{text.find("\r\n", Part) + 1}; }},
    {"pieces of one byte around the first part's end",
        [](std::string_view text) {
            std::vector<std::size_t> cuts;
            const std::size_t lineEnd = text.find('\n', Part);
            for (std::size_t at = lineEnd - 40; at < lineEnd + 40; ++at)
                cuts.push_back(at);
            return cuts;
        }},
};

void expectWholeTextFigures(const std::string& text, ParagraphRule rule)
{
    const StandardFigures whole = standardFigures(text, rule, 1);
    for (const CutCase& c : CutCases)
        EXPECT_EQ(whole, fedInPieces(text, rule, c.cuts(text))) << c.name;
}

TEST(StandardFiguresFeed, EveryLineGivesTheWholeTextsFiguresWhereverThePiecesAreCut)
{
    expectWholeTextFigures(prose(3 * Part), ParagraphRule::EveryLine);
}

TEST(StandardFiguresFeed, BlankLinesGiveTheWholeTextsFiguresWhereverThePiecesAreCut)
{
    expectWholeTextFigures(prose(3 * Part), ParagraphRule::BlankLines);
    // No blank line at all: the text is one paragraph, segmented once it has all come.
    expectWholeTextFigures(prose(2 * Part, false), ParagraphRule::BlankLines);
}

// Under Automatic nothing is segmented before the sample the rule is told from has come, and
// the rule told is the whole text's.
TEST(StandardFiguresFeed, AutomaticTellsTheRuleFromTheSampleAsTheWholeTextDoes)
{
    const std::string text = prose(DetectionSampleBytes + Part);
    const StandardFigures whole = standardFigures(text, ParagraphRule::Automatic, 1);
    for (const std::vector<std::size_t>& cuts :
        {std::vector<std::size_t>{DetectionSampleBytes - 1, DetectionSampleBytes, DetectionSampleBytes + 1},
            std::vector<std::size_t>{100, 65536 * 3}})
        EXPECT_EQ(whole, fedInPieces(text, ParagraphRule::Automatic, cuts));
    // A text shorter than the sample is told at its end.
    const std::string shortText = prose(Part / 2);
    EXPECT_EQ(standardFigures(shortText, ParagraphRule::Automatic, 1),
        fedInPieces(shortText, ParagraphRule::Automatic, {shortText.size() / 2}));
}

TEST(StandardFiguresFeed, NothingAddedGivesTheFiguresOfNoText)
{
    StandardFiguresFeed feed(ParagraphRule::Automatic, 2);
    EXPECT_FALSE(feed.started());
    EXPECT_EQ(standardFigures("", ParagraphRule::Automatic, 1), feed.finish());
}

// A stop set while parts are segmented ends the feed with AnalysisStopped; a feed dropped
// before its end waits only for the parts in hand.
TEST(StandardFiguresFeed, AStopEndsItAndADroppedFeedEndsItsWorkers)
{
    const std::string text = prose(4 * Part);
    StopFlag stop;
    StandardFiguresFeed feed(ParagraphRule::EveryLine, 2, &stop);
    feed.add(text);
    stop.request();
    EXPECT_THROW(
        {
            feed.add(text);
            feed.finish();
        },
        AnalysisStopped);

    StandardFiguresFeed dropped(ParagraphRule::EveryLine, 2);
    dropped.add(text);
}

} // namespace
} // namespace vorlane
