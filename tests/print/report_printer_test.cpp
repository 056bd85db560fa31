/*
 * Prints whole reports on a recording canvas and compares the texts, positions and fonts with
 * values worked out by hand. A page is a stack of P slots, each L high: blanks and the title take
 * slots 0 to 6, the body starts in slot 7, and two blanks and the page number close the page.
 * Other tests act from inside the event hook, where a report can be cancelled or a second one
 * attempted. The printer rewrites the list of lines it is given, so the expected lists are kept
 * apart from it.
 */
#include "print/report_printer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>

#include "recording_canvas.h"

namespace vorlane::print {
namespace {

using testing::DrawnText;
using testing::RecordingCanvas;

// The fake's defaults: "M" 20 high gives L = 20 and, on a page 1200 high, P = 60;
// M = 50 ("MMMMM" at 10 units a letter), W = 1000, so G = 250 and the columns sit at 50, 350, 650.
constexpr int L = 20;
const std::string Title = "My report"; // 9 letters: 144 wide at 16 points, 90 at 10

// The canvas is passed twice, as the printer and as the progress label. Spacing 1.0 keeps the line
// height at L.
void print(RecordingCanvas& canvas, std::vector<std::string>& lines, bool pageNumbers = true)
{
    printReport(canvas, canvas, Title, lines, pageNumbers, 1.0f);
}

std::vector<std::string> numberedLines(int count)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back("line " + std::to_string(i));
    return lines;
}

// Finds the first item with exactly this text, or null. The pointer goes into the canvas's own
// list, so it holds only until something more is drawn.
const DrawnText* findText(const RecordingCanvas& canvas, const std::string& text)
{
    for (const DrawnText& item : canvas.drawn) {
        if (item.text == text)
            return &item;
    }
    return nullptr;
}

std::vector<DrawnText> onPage(const RecordingCanvas& canvas, int page)
{
    std::vector<DrawnText> items;
    for (const DrawnText& item : canvas.drawn) {
        if (item.page == page)
            items.push_back(item);
    }
    return items;
}

// (text, x, y, size) of each item, to compare whole pages at once.
using Placed = std::tuple<std::string, int, int, double>;
std::vector<Placed> placed(const std::vector<DrawnText>& items)
{
    std::vector<Placed> result;
    for (const DrawnText& item : items)
        result.emplace_back(item.text, item.x, item.y, item.size);
    return result;
}

TEST(ReportLayout, QuantitiesInDeviceUnits)
{
    struct Case {
        int letterHeight;
        float spacing;
        int lineHeight;
    };
    const Case cases[] = {
        {20, 1.0f, 20},
        {21, 1.0f, 20},  // made even first
        {21, 1.5f, 30},
        {25, 1.1f, 26},  // 24 x 1.1 = 26.4, truncated
        {1, 1.0f, 1},    // a font under two dots: the pitch is kept at 1
        {20, 0.0f, 1},
        {20, -2.0f, 1},
        {20, std::numeric_limits<float>::quiet_NaN(), 1},
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        canvas.letterHeight = c.letterHeight;
        // The report font has to be set first: the canvas starts at size 0, where the "MMMMM"
        // behind the margin would measure 0.
        canvas.useReportFont();
        const ReportLayout layout = computeReportLayout(canvas, c.spacing);
        EXPECT_EQ(c.lineHeight, layout.lineHeight) << c.letterHeight << " x " << c.spacing;
        // Only whole slots count: at a line height of 26, 1200 / 26 gives 46.
        EXPECT_EQ(1200 / c.lineHeight, layout.slotsPerPage);
    }

    RecordingCanvas canvas;
    canvas.useReportFont();
    const ReportLayout layout = computeReportLayout(canvas, 1.0f);
    // The gap is a third of what five margins leave: (1000 - 250) / 3 = 250. Each column starts a
    // column gap and a margin after the one before, so 50 + 250 + 50 = 350, then 650.
    EXPECT_EQ(50, layout.margin);
    EXPECT_EQ(250, layout.columnGap);
    EXPECT_EQ(50, layout.column1);
    EXPECT_EQ(350, layout.column2);
    EXPECT_EQ(650, layout.column3);

    // (200 - 250) / 3 is -16.67, which becomes -16 and not -17.
    canvas.width = 200; // narrower than five margins: the gap goes negative, truncated toward zero
    EXPECT_EQ(-16, computeReportLayout(canvas, 1.0f).columnGap);
}

TEST(PrintReport, EmptyListPrintsOnePageWithHeaderAndNumber)
{
    RecordingCanvas canvas;
    std::vector<std::string> lines;
    print(canvas, lines);

    // The title is 9 x 16 = 144 wide and lands at x = 403; "Page 1" is 6 x 10 = 60 wide and lands
    // at 445. With no body lines, slots 7 to 55 are skipped and nothing is drawn in them.
    const std::vector<Placed> expected = {
        {" ", 50, 0, 10},
        {" ", 50, L, 10},
        {Title, (1000 - 144 - 50) / 2, 2 * L, 16}, // enlarged by 6 points, centred half a margin left
        {" ", 50, 3 * L, 10},
        {" ", 50, 4 * L, 10},
        {" ", 50, 5 * L, 10},
        {" ", 50, 6 * L, 10},
        {" ", 50, 56 * L, 10},
        {" ", 50, 57 * L, 10},
        {"Page 1", (1000 - 60 - 50) / 2, 58 * L, 10}, // slot P - 2
    };
    EXPECT_EQ(expected, placed(canvas.drawn));
    EXPECT_EQ("My report", canvas.documentTitle);
    EXPECT_EQ(0, canvas.newPages);
    EXPECT_EQ(1, canvas.ends);
    EXPECT_EQ(0, canvas.callsWhileNotPrinting);
}

TEST(PrintReport, SixtySlotsHold49LinesOnPage1And50OnLaterPages)
{
    RecordingCanvas canvas;
    std::vector<std::string> lines = numberedLines(49 + 50 + 3);
    print(canvas, lines);

    for (int i = 0; i < 102; ++i) {
        const DrawnText* item = findText(canvas, "line " + std::to_string(i + 1));
        ASSERT_NE(nullptr, item) << i;
        // The index i counts from 0, so i = 48 is the last line of page 1, in slot 55. i = 49
        // opens page 2 in slot 7, i = 98 fills its slot 56, and i = 99 opens page 3.
        const int page = i < 49 ? 1 : i < 99 ? 2 : 3;
        const int slot = i < 49 ? 7 + i : 7 + (i - 49) % 50;
        EXPECT_EQ(page, item->page) << "line " << i + 1;
        EXPECT_EQ(slot * L, item->y) << "line " << i + 1;
        EXPECT_EQ(50, item->x);
    }
    // Page 1's number in slot P - 2, the others' in slot P - 1, the last page's included.
    for (const auto& [text, page, slot] : {std::tuple{"Page 1", 1, 58}, {"Page 2", 2, 59}, {"Page 3", 3, 59}}) {
        const DrawnText* number = findText(canvas, text);
        ASSERT_NE(nullptr, number) << text;
        EXPECT_EQ(page, number->page);
        EXPECT_EQ(slot * L, number->y) << text;
    }
    EXPECT_EQ(2, canvas.newPages);
    EXPECT_EQ(1, canvas.ends);
}

TEST(PrintReport, AFullLastPageIsFollowedByAHeaderOnlyPage)
{
    struct Case {
        int lines;
        int pages;
    };
    // A page is closed as soon as its last body slot is filled, before it is known whether more
    // lines follow. So 48 lines leave a slot free on page 1 and 49 open page 2; 98 leave one free
    // on page 2 and 99 open page 3.
    for (const Case c : {Case{48, 1}, {49, 2}, {98, 2}, {99, 3}}) {
        RecordingCanvas canvas;
        std::vector<std::string> lines = numberedLines(c.lines);
        print(canvas, lines);
        EXPECT_EQ(c.pages - 1, canvas.newPages) << c.lines << " lines";
        // The last thing drawn lies on the last page, even when that page holds no body line.
        EXPECT_EQ(c.pages, canvas.drawn.back().page) << c.lines << " lines";
    }

    RecordingCanvas canvas;
    std::vector<std::string> lines = numberedLines(49);
    print(canvas, lines);
    // At 10 points the title is 90 wide, so it sits at x = 430 instead of 403. The closing blanks
    // and the number are one slot lower than on page 1, which is where the fiftieth line of later
    // pages comes from.
    const std::vector<Placed> page2 = {
        {" ", 50, 0, 10},
        {" ", 50, L, 10},
        {Title, (1000 - 90 - 50) / 2, 2 * L, 10}, // body-sized on later pages
        {" ", 50, 3 * L, 10},
        {" ", 50, 4 * L, 10},
        {" ", 50, 5 * L, 10},
        {" ", 50, 6 * L, 10},
        {" ", 50, 57 * L, 10},
        {" ", 50, 58 * L, 10},
        {"Page 2", (1000 - 60 - 50) / 2, 59 * L, 10},
    };
    EXPECT_EQ(page2, placed(onPage(canvas, 2)));
}

TEST(PrintReport, WithoutPageNumbersTheSlotsStayTheSame)
{
    RecordingCanvas canvas;
    std::vector<std::string> lines = numberedLines(60);
    print(canvas, lines, false);
    for (const DrawnText& item : canvas.drawn)
        EXPECT_EQ(std::string::npos, item.text.find("Page")) << item.text;
    EXPECT_EQ(2, findText(canvas, "line 50")->page);
    EXPECT_EQ(7 * L, findText(canvas, "line 50")->y);
    EXPECT_EQ(1, canvas.newPages);
    EXPECT_EQ(1, canvas.ends);
}

TEST(PrintReport, UnderTwelveSlotsEveryPageHoldsOneLine)
{
    RecordingCanvas canvas;
    // With 60 slots, 11 are kept from the body on page 1 and 10 on later pages. At 10 slots that
    // would leave none, yet each page still takes one line, so the report always moves forward.
    canvas.height = 10 * L; // P = 10
    std::vector<std::string> lines = numberedLines(3);
    print(canvas, lines);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(i, findText(canvas, "line " + std::to_string(i))->page);
        EXPECT_EQ(7 * L, findText(canvas, "line " + std::to_string(i))->y);
    }
    EXPECT_EQ(3, canvas.newPages); // the last line filled its page too
}

TEST(PrintReport, MarkedLinesStyleOnlyTheirOwnLineAndLoseTheirPrefix)
{
    RecordingCanvas canvas;
    // What stands before the first bar is the mark: tags are found anywhere in it, and the rest of
    // it, known or not, is dropped. Later bars belong to the text, so "all three|kept" stays
    // whole.
    std::vector<std::string> lines = {
        "<b/><u/>|Statistics",
        "Chars: 1,204",
        "<i/>|leaning",
        "x<u/>y<b/>z<i/>|all three|kept",
        "left|right", // ordinary text with a bar is a marked line too
        "|",
        "",
        "<unknown/>|plain again",
    };
    print(canvas, lines);

    struct Expected {
        std::string text;
        bool bold, italic, underline;
    };
    const Expected expected[] = {
        {"Statistics", true, false, true},  {"Chars: 1,204", false, false, false},
        {"leaning", false, true, false},    {"all three|kept", true, true, true},
        {"right", false, false, false},     {"", false, false, false},
        {"", false, false, false},          {"plain again", false, false, false},
    };
    // Body lines are drawn from slot 7 on, one a slot, at the left margin.
    std::vector<DrawnText> body;
    for (const DrawnText& item : canvas.drawn) {
        // Eight lines take slots 7 to 14. The range leaves out the blanks and the title above them
        // and the closing slots below.
        if (item.page == 1 && item.y >= 7 * L && item.y < 15 * L)
            body.push_back(item);
    }
    ASSERT_EQ(std::size(expected), body.size());
    for (std::size_t i = 0; i < body.size(); ++i) {
        EXPECT_EQ(expected[i].text, body[i].text);
        EXPECT_EQ(static_cast<int>(7 + i) * L, body[i].y);
        EXPECT_EQ(50, body[i].x);
        EXPECT_EQ(10, body[i].size);
        // The unmarked line right after a bold, underlined one must be plain, which shows that
        // styles are reset between lines.
        EXPECT_EQ(expected[i].bold, body[i].bold) << body[i].text;
        EXPECT_EQ(expected[i].italic, body[i].italic) << body[i].text;
        EXPECT_EQ(expected[i].underline, body[i].underline) << body[i].text;
    }
    const std::vector<std::string> rewritten = {"Statistics", "Chars: 1,204", "leaning", "all three|kept",
                                                "right", "", "", "plain again"};
    // The caller's own list is changed: marked lines lose their prefix there, and plain ones stay
    // as they were.
    EXPECT_EQ(rewritten, lines);
    EXPECT_FALSE(findText(canvas, "Page 1")->bold);
}

TEST(PrintReport, ThreeColumnLinesDrawTheirCellsAtTheColumnPositions)
{
    struct Case {
        std::string line;
        std::string first, second, third;
        bool bold;
    };
    const Case cases[] = {
        {"<columns/>|apple - 4\tbread - 3\tcheese - 2", "apple - 4", "bread - 3", "cheese - 2", false},
        {"<columns/>|apple - 4\tbread - 3\t", "apple - 4", "bread - 3", "", false},
        {"<columns/>|apple - 4\t\t", "apple - 4", "", "", false},
        {"<b/><columns/>|a\tb\tc", "a", "b", "c", true},
        {"<columns/>|a\tb\tc\td", "a", "b", "c\td", false}, // the third cell is the rest
        // Malformed lines with fewer tabs keep what they have in the first cells.
        {"<columns/>|a\tb", "a", "b", "", false},
        {"<columns/>|alone", "alone", "", "", false},
        {"<columns/>|", "", "", "", false},
    };
    for (const Case& c : cases) {
        RecordingCanvas canvas;
        std::vector<std::string> lines = {c.line, "after"};
        print(canvas, lines);
        std::vector<DrawnText> row;
        for (const DrawnText& item : canvas.drawn) {
            // Slot 7 of page 1 holds the first body line, so this gathers the cells of the
            // columned line and nothing else.
            if (item.y == 7 * L && item.page == 1)
                row.push_back(item);
        }
        // Three cells are drawn even when some are empty, so the row can be indexed below.
        ASSERT_EQ(3u, row.size()) << c.line;
        EXPECT_EQ(std::make_tuple(c.first, 50), std::make_tuple(row[0].text, row[0].x)) << c.line;
        EXPECT_EQ(std::make_tuple(c.second, 350), std::make_tuple(row[1].text, row[1].x)) << c.line;
        EXPECT_EQ(std::make_tuple(c.third, 650), std::make_tuple(row[2].text, row[2].x)) << c.line;
        // Checked on the last cell, because a style has to last across the whole row and not just
        // its first cell.
        EXPECT_EQ(c.bold, row[2].bold) << c.line;
        EXPECT_FALSE(findText(canvas, "after")->bold);
        // The three cells share one slot, so the next line is a single slot further down.
        EXPECT_EQ(8 * L, findText(canvas, "after")->y);
    }
}

TEST(PrintReport, ProgressLabelNamesThePageBeingPrinted)
{
    RecordingCanvas canvas;
    // 100 lines fill pages 1 and 2 and put one line on page 3. The label is set once per page, and
    // the pages after the first carry a plus sign.
    std::vector<std::string> lines = numberedLines(49 + 50 + 1);
    print(canvas, lines);
    const std::vector<std::string> expected = {"Printing page 1...", "Printing page 2+...", "Printing page 3+..."};
    EXPECT_EQ(expected, canvas.progressTexts);
    // Events have to be handled on each page, or a click on Cancel could not arrive while the
    // report prints.
    EXPECT_GE(canvas.eventRounds, 3); // at least once a page
}

TEST(PrintReport, CancelStopsDrawingAndLeavesTheJobUnended)
{
    for (int cancelPage : {1, 2, 3}) {
        RecordingCanvas canvas;
        std::size_t drawnAtCancel = 0;
        canvas.onProcessEvents = [&](RecordingCanvas& job) {
            // The page number stays the same after an abort, so without the printing() check a
            // later round of events would take the count again and hide anything drawn since the
            // cancel.
            if (job.pageNumber() == cancelPage && job.printing()) {
                job.abort();
                drawnAtCancel = job.drawn.size();
            }
        };
        // 500 lines need 11 pages, so a cancel on any of pages 1 to 3 leaves plenty undrawn.
        std::vector<std::string> lines = numberedLines(500);
        print(canvas, lines);
        EXPECT_EQ(1, canvas.aborts);
        EXPECT_EQ(drawnAtCancel, canvas.drawn.size()) << "drawn after the cancel on page " << cancelPage;
        EXPECT_EQ(cancelPage - 1, canvas.newPages);
        // After an abort the job must not be ended as well; endDocument() would also show up as a
        // call outside a job.
        EXPECT_EQ(0, canvas.ends);
        EXPECT_EQ(0, canvas.callsWhileNotPrinting);
        // The mark of a running report is cleared on the cancelled path too; left set, it would
        // block every later report.
        EXPECT_FALSE(reportPrintingInProgress());
    }
}

TEST(PrintReport, AJobThatCannotBeginDrawsNothing)
{
    RecordingCanvas canvas;
    canvas.failToBegin = true;
    std::vector<std::string> lines = numberedLines(3);
    print(canvas, lines);
    // The attempt is made once, and the printer then finds that the canvas isn't printing and
    // leaves before the label or the page is touched.
    EXPECT_EQ(1, canvas.begins);
    EXPECT_TRUE(canvas.drawn.empty());
    EXPECT_TRUE(canvas.progressTexts.empty());
    EXPECT_EQ(0, canvas.ends);
}

TEST(PrintReport, ASecondJobWhileOneRunsIsIgnored)
{
    RecordingCanvas first;
    RecordingCanvas second;
    std::vector<std::string> secondLines = numberedLines(2);
    // This runs inside the first report's event handling, so the inner call arrives while the
    // outer one is still on the stack. It is turned away although it has a canvas of its own: the
    // mark of a running report is shared, not kept per canvas.
    first.onProcessEvents = [&](RecordingCanvas&) {
        EXPECT_TRUE(reportPrintingInProgress());
        printReport(second, second, "Other", secondLines, true, 1.0f);
    };
    std::vector<std::string> lines = numberedLines(60);
    print(first, lines);
    // The second report is refused before beginDocument(), so not even a title reaches its canvas.
    EXPECT_EQ(0, second.begins);
    EXPECT_TRUE(second.drawn.empty());
    EXPECT_EQ(1, first.ends);
    EXPECT_FALSE(reportPrintingInProgress());

    // The refused calls left nothing behind, so the same canvas and lines can be used now.
    print(second, secondLines); // and once the first has ended, it prints
    EXPECT_EQ(1, second.ends);
}

} // namespace
} // namespace vorlane::print
