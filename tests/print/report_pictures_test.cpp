// The report's picture lines: what the composition writes, and where the printer draws them
// (as wide as the text, in the slots their height takes, on the next page when they do not
// fit, never taller than a page's lines).

#include "print/report_pictures.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "print/report_printer.h"
#include "recording_canvas.h"

namespace vorlane::print {
namespace {

using testing::DrawnPicture;
using testing::RecordingCanvas;

// The fake's defaults: line pitch 20, 60 slots a page, lines in slots 8 to 56 on page 1 (the
// first at y 140, the enlarged title taking two slots but one pitch) and 7 to 56 on the later
// pages (y 140 too); margin 50, so the text is 900 wide.
constexpr int L = 20;

// (name, page, x, y, width, height) of each picture.
using Placed = std::tuple<std::string, int, int, int, int, int>;
std::vector<Placed> placed(const RecordingCanvas& canvas)
{
    std::vector<Placed> result;
    for (const DrawnPicture& picture : canvas.pictures)
        result.emplace_back(picture.name, picture.page, picture.x, picture.y, picture.width, picture.height);
    return result;
}

// Where the text `text` was drawn: (page, y).
std::tuple<int, int> whereIs(const RecordingCanvas& canvas, const std::string& text)
{
    for (const testing::DrawnText& item : canvas.drawn) {
        if (item.text == text)
            return {item.page, item.y};
    }
    return {0, 0};
}

std::vector<std::string> filler(int count)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back("line " + std::to_string(i));
    return lines;
}

TEST(ReportPictures, TheBlockNamesItsPicturesAndTheirHeights)
{
    EXPECT_EQ("<picture/>|fry-graph\t80", pictureLine(FryGraphPicture, FryGraphPictureHeight));
    EXPECT_EQ("Pictures", picturesBlock(true).heading);
    EXPECT_EQ((std::vector<std::string>{"<picture/>|fry-graph\t80", "", "<picture/>|sentence-grades\t45"}),
        picturesBlock(true).lines);
    EXPECT_EQ((std::vector<std::string>{"<picture/>|fry-graph\t80"}), picturesBlock(false).lines);
}

TEST(ReportPictures, APictureTakesTheSlotsOfItsHeightAndTheTextGoesOnBelowIt)
{
    RecordingCanvas canvas;
    std::vector<std::string> lines = {"before", "<picture/>|fry-graph\t80", "after"};
    printReport(canvas, canvas, "Report", lines, true, 1.0f);
    // 80% of 900 is 720: 36 slots from slot 9.
    EXPECT_EQ((std::vector<Placed>{{"fry-graph", 1, 50, 8 * L, 900, 720}}), placed(canvas));
    EXPECT_EQ(std::make_tuple(1, (8 + 36) * L), whereIs(canvas, "after"));
    EXPECT_EQ("fry-graph\t80", lines[1]); // rewritten to its content, as every marked line
    EXPECT_EQ(0, canvas.callsWhileNotPrinting);
}

// A table of heights: a picture that does not fit on the page goes to the next one, after the
// page's number; one taller than a page's lines is cut to them; an unusable height is 50%.
TEST(ReportPictures, APictureThatDoesNotFitGoesWholeToTheNextPage)
{
    const struct {
        const char* name;
        int linesBefore;
        std::string line;
        Placed expected;
        std::tuple<int, int> after; // page, y
    } cases[] = {
        {"fits exactly", 13, "<picture/>|p\t80", {"p", 1, 50, 20 * L, 900, 720}, {2, 7 * L}}, // slots 21 to 56
        {"one slot short", 14, "<picture/>|p\t80", {"p", 2, 50, 7 * L, 900, 720}, {2, 43 * L}},
        {"taller than a page", 0, "<picture/>|p\t400", {"p", 1, 50, 7 * L, 900, 49 * L}, {2, 7 * L}},
        {"at the top of a page, cut", 49, "<picture/>|p\t400", {"p", 2, 50, 7 * L, 900, 49 * L}, {2, 56 * L}},
        {"no height", 0, "<picture/>|p", {"p", 1, 50, 7 * L, 900, 450}, {1, 30 * L}}, // 23 slots
        {"a height that is no number", 0, "<picture/>|p\t8x", {"p", 1, 50, 7 * L, 900, 450}, {1, 30 * L}},
        {"a height of 0", 0, "<picture/>|p\t0", {"p", 1, 50, 7 * L, 900, 450}, {1, 30 * L}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas;
        std::vector<std::string> lines = filler(c.linesBefore);
        lines.push_back(c.line);
        lines.push_back("after");
        printReport(canvas, canvas, "Report", lines, true, 1.0f);
        EXPECT_EQ(std::vector<Placed>{c.expected}, placed(canvas));
        EXPECT_EQ(c.after, whereIs(canvas, "after"));
        // Page 1 is numbered at its foot, also when a picture ends it early.
        EXPECT_EQ(std::make_tuple(1, 58 * L), whereIs(canvas, "Page 1"));
    }
}

// A heading is not left at the foot of a page its picture does not fit on.
TEST(ReportPictures, AHeadingGoesWithItsPictureToTheNextPage)
{
    for (const int before : {12, 40}) {
        SCOPED_TRACE(before);
        RecordingCanvas canvas;
        std::vector<std::string> lines = filler(before);
        lines.push_back("<b/><u/>|Pictures");
        lines.push_back("<picture/>|p\t80");
        printReport(canvas, canvas, "Report", lines, true, 1.0f);
        // 12 lines leave slots 20 to 56 for the heading and the picture's 36; 40 do not.
        const std::tuple<int, int> heading = before == 12 ? std::make_tuple(1, 19 * L) : std::make_tuple(2, 7 * L);
        EXPECT_EQ(heading, whereIs(canvas, "Pictures"));
        ASSERT_EQ(1u, canvas.pictures.size());
        EXPECT_EQ(std::get<0>(heading), canvas.pictures[0].page);
        EXPECT_EQ(std::get<1>(heading) + L, canvas.pictures[0].y);
        EXPECT_EQ(std::make_tuple(1, 58 * L), whereIs(canvas, "Page 1"));
    }
}

// Cancelled while the picture's page break lets events in: nothing more is drawn.
TEST(ReportPictures, CancelAtThePicturesPageBreakDrawsNoPicture)
{
    RecordingCanvas canvas;
    canvas.onProcessEvents = [](RecordingCanvas& shown) {
        if (shown.pageNumber() == 2)
            shown.abort();
    };
    std::vector<std::string> lines = filler(30);
    lines.push_back("<picture/>|p\t80");
    lines.push_back("after");
    printReport(canvas, canvas, "Report", lines, true, 1.0f);
    EXPECT_TRUE(canvas.pictures.empty());
    EXPECT_EQ(std::make_tuple(0, 0), whereIs(canvas, "after"));
    EXPECT_EQ(0, canvas.ends);
    EXPECT_EQ(0, canvas.callsWhileNotPrinting);
}

} // namespace
} // namespace vorlane::print
