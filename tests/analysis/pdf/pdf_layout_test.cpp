/*
 * Lays words out on made-up pages and checks the text that comes of them, from reading order to
 * the parting of paragraphs. All tests but the one on page number lines go through textOf, which
 * wraps the pages in a PdfContent, turns them into paragraphs with pdfParagraphs and joins these
 * with paragraphsText. Positions are given as left, then top, with top growing down the page. The
 * outcome rests on positions, font sizes and line lengths, so moving or rewording a line in a test
 * may change which rule it exercises.
 */
#include "analysis/pdf/pdf_layout.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/pdf/pdf_page_edges.h"
#include "pdf_page_builder.h"

namespace vorlane::pdf {
namespace {

using testing::PageBuilder;

// Joins the halves of every word broken at a line's end.
class JoiningHyphens : public LineEndHyphens {
public:
    // Whatever the halves are, the hyphen goes: 'sen-' and 'tence' give 'sentence', and no test
    // here depends on a language's hyphenation patterns.
    bool keepsHyphen(std::string_view, std::string_view) const override { return false; }
};

std::string textOf(std::vector<PdfPage> pages)
{
    PdfContent content;
    // Taken before the move below, after which the size of pages can no longer be relied on.
    content.pageCount = static_cast<std::int64_t>(pages.size());
    content.pages = std::move(pages);
    return paragraphsText(pdfParagraphs(content), JoiningHyphens());
}

// Paragraphs are parted by an empty line. Being a plain pointer, this can only be added to a
// std::string, so the expected texts built with it start from one.
constexpr const char* Break = "\r\n\r\n";

TEST(PdfLayout, ColumnsAreReadOneAfterTheOther)
{
    // A title across the page, then two justified columns whose lines stand side by side.
    PageBuilder page(1);
    page.line(240, 60, "On Reading Columns", 16);
    // Both columns start at top 100, so their lines share the same heights; read straight across,
    // each left line would run into the right one beside it.
    page.lines(72, 100, {"the left column holds its first line here", "the left column holds its last one."});
    page.lines(320, 100, {"The right column holds its first line too", "and the right column ends here"});
    EXPECT_EQ(std::string("On Reading Columns") + Break
            + "the left column holds its first line here the left column holds its last one." + Break
            + "The right column holds its first line too and the right column ends here",
        textOf({page.page()}));
}

TEST(PdfLayout, GuttersOfListsAndNarrowFiguresAreNoColumns)
{
    // Hanging list numbers and a table's narrow figure column stay on their lines.
    PageBuilder page(1);
    // The numbers stand 18 to the left of their items at the same heights, so '1.' has to be read
    // with 'First item of the list.' and not with the '2.' below it.
    page.lines(72, 100, {"1.", "2."});
    page.lines(90, 100, {"First item of the list.", "Second item of the list."});
    page.lines(72, 160, {"Apples are sold by the kilo", "Pears are sold by the piece"});
    page.lines(300, 160, {"12", "7"});
    EXPECT_EQ(std::string("1. First item of the list. 2. Second item of the list.") + Break
            + "Apples are sold by the kilo 12 Pears are sold by the piece 7",
        textOf({page.page()}));
}

TEST(PdfLayout, ParagraphsPartAtGapsIndentsHeadingsAndShortSentenceEnds)
{
    // The last two cases turn on the full stop: a short line closes the paragraph when it ends a
    // sentence, otherwise the text runs on. In the indent case the step from 72 to 87 opens a
    // paragraph, but the return to 72 on the next line does not. In the gap case the second block
    // starts at 136, where the indent case has its fourth line, so the room of one line stays
    // empty.
    const struct {
        const char* name;
        PdfPage page;
        std::string text;
    } cases[] = {
        {"gap", PageBuilder(1).lines(72, 100, {"one two", "three."}).lines(72, 136, {"four five"}).page(),
            std::string("one two three.") + Break + "four five"},
        {"indent",
            PageBuilder(1)
                .lines(72, 100, {"aaaa bbbb cccc dddd eeee ffff", "gggg hhhh."})
                .line(87, 124, "iiii jjjj kkkk llll mmmm nnnn")
                .line(72, 136, "oooo.")
                .page(),
            std::string("aaaa bbbb cccc dddd eeee ffff gggg hhhh.") + Break + "iiii jjjj kkkk llll mmmm nnnn oooo."},
        {"heading", PageBuilder(1).line(72, 100, "Introduction", 14).lines(72, 116, {"body text", "more"}).page(),
            std::string("Introduction") + Break + "body text more"},
        {"short sentence end",
            PageBuilder(1).lines(72, 100, {"aaaa bbbb cccc dddd eeee ffff gggg", "end.", "Next one here"}).page(),
            std::string("aaaa bbbb cccc dddd eeee ffff gggg end.") + Break + "Next one here"},
        {"short line without a full stop",
            PageBuilder(1).lines(72, 100, {"aaaa bbbb cccc dddd eeee ffff gggg", "end", "and on"}).page(),
            "aaaa bbbb cccc dddd eeee ffff gggg end and on"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, textOf({c.page})) << c.name;
}

TEST(PdfLayout, AParagraphRunsOnIntoTheNextColumnAndPage)
{
    PageBuilder first(1);
    // The broken word spans two columns: its second half opens the column at 320, so halves are
    // joined after the reading order is settled.
    first.lines(72, 100, {"The first column ends in the middle of a sen-"});
    first.lines(320, 100, {"tence that the second column", "ends on the next"});
    PageBuilder second(2);
    // The first line is the longest of its page, so the full stop at its end does not mark a short
    // last line, and 'Another one' stays in the same paragraph.
    second.lines(72, 100, {"page, where it stops.", "Another one"});
    second.line(72, 124, "starts.");
    EXPECT_EQ("The first column ends in the middle of a sentence that the second column ends on the next page, where "
              "it stops. Another one starts.",
        textOf({first.page(), second.page()}));
}

// Builds one page for each entry of firstLines, with a head at top 40, the body at 100 and a foot
// at 760. heads and feet are read at the same index and so need at least as many entries; an empty
// string leaves that line out.
std::vector<PdfPage> pagesWithFurniture(const std::vector<std::string>& heads, const std::vector<std::string>& feet,
    const std::vector<std::string>& firstLines)
{
    std::vector<PdfPage> pages;
    for (std::size_t i = 0; i < firstLines.size(); ++i) {
        PageBuilder page(static_cast<int>(i) + 1);
        if (!heads[i].empty())
            page.line(72, 40, heads[i]);
        page.lines(72, 100, {firstLines[i], "and the body goes on."});
        if (!feet[i].empty())
            page.line(290, 760, feet[i]);
        pages.push_back(page.page());
    }
    return pages;
}

TEST(PdfLayout, RunningHeadsFeetAndPageNumbersAreLeftOut)
{
    // The text expected when only the bodies are left: one paragraph a page, as each body ends its
    // sentence on its own page.
    const auto body = [](std::vector<std::string> firstLines) {
        std::string text;
        for (const std::string& line : firstLines)
            text += (text.empty() ? "" : Break) + line + " and the body goes on.";
        return text;
    };
    const std::vector<std::string> lines{"Page one starts", "Page two starts", "Page three starts"};
    // The numbers left out keep a steady distance from their pages: 11, 12 and 13 on pages 1 to 3
    // are each 10 ahead. 1984 on page 2 is 1982 ahead while its neighbours are 0 ahead, so it
    // stays, as a paragraph of its own. Heads have to repeat with their numbers set aside, as '2
    // Notes on Reading' and 'Notes on Reading 3' do.
    const struct {
        const char* name;
        std::vector<std::string> heads;
        std::vector<std::string> feet;
        std::string text;
    } cases[] = {
        {"head and page numbers", {"Notes on Reading", "Notes on Reading", "Notes on Reading"}, {"1", "2", "3"},
            body(lines)},
        {"head with its number, first page without", {"", "2 Notes on Reading", "Notes on Reading 3"},
            {"- 1 -", "", ""}, body(lines)},
        {"numbers offset from the page's", {"", "", ""}, {"Page 11", "Page 12", "Page 13"}, body(lines)},
        {"roman numbers", {"", "", ""}, {"i", "ii", "iii"}, body(lines)},
        {"a number out of the pages' order is body text", {"", "", ""}, {"1", "1984", "3"},
            body({lines[0], lines[1]}) + Break + "1984" + Break + body({lines[2]})},
        {"a different line at the same place is body text", {"A heading", "Other words", "More words"}, {"", "", ""},
            std::string("A heading") + Break + body({lines[0]}) + Break + "Other words" + Break + body({lines[1]})
                + Break + "More words" + Break + body({lines[2]})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, textOf(pagesWithFurniture(c.heads, c.feet, lines))) << c.name;
}

TEST(PdfLayout, APageThatStartsWithANumberInASentenceKeepsIt)
{
    // The 12 opens a page's first line, where a number before a running head could also stand, but
    // the words after it do not recur on the other pages.
    std::vector<PdfPage> pages = pagesWithFurniture(
        {"", "", ""}, {"1", "2", "3"}, {"Page one starts", "12 people came to the meeting", "Page three starts"});
    EXPECT_NE(std::string::npos, textOf(pages).find("12 people came to the meeting and the body goes on."));
}

TEST(PdfLayout, PageNumberLinesAreRecognised)
{
    // Of a number and a total the first counts, so '12/40' gives 12. Roman numerals count in
    // either letter case: xiv is 10 + 4. Words after the number rule a line out, and so do seven
    // digits.
    const struct {
        const char* text;
        std::optional<long> value;
    } cases[] = {{"12", 12}, {"- 12 -", 12}, {"-12-", 12}, {"Page 12", 12}, {"12 of 40", 12}, {"12/40", 12},
        {"xiv", 14}, {"IV", 4}, {"12 people", std::nullopt}, {"Chapter 3", std::nullopt}, {"", std::nullopt},
        {"1234567", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(c.value, pageNumberValue(c.text)) << c.text;
    // The key makes running lines comparable: lower case, single spaces, and no page number at
    // either end, arabic or roman. A digit inside the text turns into #, so 'Chapter 3a' and
    // 'Chapter 4a' would share a key.
    EXPECT_EQ("notes on reading", runningKey("Notes  on Reading 12"));
    EXPECT_EQ("chapter #a: tides", runningKey("xii Chapter 3a: Tides"));
}

TEST(PdfLayout, FootnotesFollowTheirPageWithoutTheirMarks)
{
    PageBuilder first(1);
    first.lines(72, 100, {"The body of the first page says something", "that needs a note"});
    // This mark in the body and the 1 that opens the note are both missing from the expected text.
    first.mark("1");
    first.line(72, 124, "and runs on to the next");
    // The smaller size sets it apart from the body. Its text waits until the sentence that runs
    // over the page's end is complete, so it comes after 'where the sentence ends.' from page two
    // and before the new paragraph.
    first.line(72, 700, "1 The note of the first page.", 8);
    PageBuilder second(2);
    second.line(72, 100, "page, where the sentence ends.");
    second.line(87, 112, "A new paragraph.");
    second.line(72, 700, "* Not a note: nothing above it is smaller.", 8);
    EXPECT_EQ(std::string("The body of the first page says something that needs a note and runs on to the next "
                          "page, where the sentence ends.")
            + Break + "The note of the first page." + Break + "A new paragraph." + Break
            + "Not a note: nothing above it is smaller.",
        textOf({first.page(), second.page()}));
}

TEST(PdfLayout, SidewaysWordsAndWordsOffThePageAreLeftOut)
{
    PageBuilder page(1);
    page.lines(72, 100, {"The text of the page reads across."});
    page.line(72, 900, "Below the page.");
    PdfPage built = page.page();
    // A copy of an upright word keeps that word's position and size, so its place on the page
    // cannot be the reason it is left out; the rotation is.
    PdfWord sideways = built.words.front();
    sideways.rotation = 3;
    sideways.text = "arXiv";
    built.words.push_back(sideways);
    EXPECT_EQ("The text of the page reads across.", textOf({built}));
}

TEST(PdfLayout, GarbageGivesNoText)
{
    PdfPage page;
    page.number = 1;
    PdfWord nan;
    // Comparisons such as left > limit are false for NaN, so a check that only rejects values too
    // large would let this word through.
    nan.left = std::numeric_limits<double>::quiet_NaN();
    nan.text = "nan";
    PdfWord huge;
    // Finite, unlike the NaN, but far beyond the edge of a real page.
    huge.right = 1e300;
    huge.text = "huge";
    PdfWord blank;
    // Just a space and a control character, so the word has nothing to read even where its
    // position is acceptable.
    blank.text = " \x01";
    page.words = {nan, huge, blank};
    EXPECT_EQ("", textOf({page}));
    // A document without pages gives an empty text too, not an error.
    EXPECT_EQ("", textOf({}));
}

} // namespace
} // namespace vorlane::pdf
