#include "analysis/pictures/readability_graph.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vorlane {
namespace {

// The value at `position` in tick space: the inverse of tickPosition().
double valueAt(std::span<const double> ticks, double position)
{
    const auto index = std::min(static_cast<std::size_t>(position), ticks.size() - 2);
    return ticks[index] + (position - static_cast<double>(index)) * (ticks[index + 1] - ticks[index]);
}

GraphPoint dataPoint(const ReadabilityGraph& graph, GraphPoint tickSpace)
{
    return {valueAt(graph.xTicks, tickSpace.x), valueAt(graph.yTicks, tickSpace.y)};
}

GraphPoint tickSpaceOf(const ReadabilityGraph& graph, GraphPoint point)
{
    return {tickPosition(graph.xTicks, point.x), tickPosition(graph.yTicks, point.y)};
}

std::string readingText(const ReadabilityGraph& graph, GraphPoint point)
{
    return graphGradeText(readGraph(graph, point));
}

const ReadabilityGraph& graphOf(GraphKind kind)
{
    return readabilityGraph(kind);
}

TEST(TickPosition, EvenlySpacedTicksWhateverTheirValues)
{
    const ReadabilityGraph& fry = fryGraph();
    struct Case {
        std::span<const double> ticks;
        double value;
        double position;
    };
    const Case cases[] = {
        {fry.xTicks, 108, 0},
        {fry.xTicks, 109, 0.5},
        {fry.xTicks, 180, 36},
        {fry.xTicks, 180.5, 36.5}, // one syllable per tick from 180 on
        {fry.xTicks, 181.5, 37.5},
        {fry.xTicks, 182, 38},
        {fry.yTicks, 2.25, 0.5},
        {fry.yTicks, 3.4, 3.5},   // 3.3 and 3.5 are ticks 3 and 4
        {fry.yTicks, 22.5, 28.5}, // 20.0 and 25.0 are the last two
        // Outside the ticks a value stands at the nearer end.
        {fry.xTicks, 90, 0},
        {fry.yTicks, 40, 29},
        {fry.yTicks, -1, 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(c.position, tickPosition(c.ticks, c.value)) << c.value;
}

TEST(ReadabilityGraphData, TicksRiseAndSpanTheAxes)
{
    for (const GraphKind kind : {GraphKind::Fry, GraphKind::Raygor}) {
        const ReadabilityGraph& graph = graphOf(kind);
        EXPECT_TRUE(std::is_sorted(graph.xTicks.begin(), graph.xTicks.end())) << graph.name;
        EXPECT_TRUE(std::is_sorted(graph.yTicks.begin(), graph.yTicks.end())) << graph.name;
        EXPECT_EQ(graph.low, (GraphPoint{graph.xTicks.front(), graph.yTicks.front()})) << graph.name;
        EXPECT_EQ(graph.high, (GraphPoint{graph.xTicks.back(), graph.yTicks.back()})) << graph.name;
    }
    EXPECT_EQ(17u, fryGraph().zones.size());
    EXPECT_EQ(12u, raygorGraph().zones.size());
}

// Where the published figures write each zone's number lies inside that zone; so does the middle
// of each zone (the mean of its corners in tick space, the zones being convex there).
TEST(ReadGraph, EveryZonesInnerPointsReadItsGrade)
{
    for (const GraphKind kind : {GraphKind::Fry, GraphKind::Raygor}) {
        const ReadabilityGraph& graph = graphOf(kind);
        for (const GraphLabel& label : graph.zoneLabels)
            EXPECT_EQ(std::to_string(label.grade), readingText(graph, label.at)) << graph.name << " label";
        for (const GraphZone& zone : graph.zones) {
            GraphPoint middle;
            for (const GraphPoint vertex : zone.vertices) {
                const GraphPoint at = tickSpaceOf(graph, vertex);
                middle.x += at.x / static_cast<double>(zone.vertices.size());
                middle.y += at.y / static_cast<double>(zone.vertices.size());
            }
            EXPECT_EQ(std::to_string(zone.grade), readingText(graph, dataPoint(graph, middle)))
                << graph.name << " zone " << zone.grade;
        }
    }
    // The Raygor figure's other placing of its labels, at the lower ends of the zones.
    const std::pair<GraphPoint, int> lowerLabels[] = {{{8.4, 7.0}, 3}, {{10.7, 6.0}, 4}, {{12.4, 5.4}, 5},
        {{14.4, 5.0}, 6}, {{17.2, 4.575}, 7}, {{21.3, 4.0}, 8}, {{24.0, 3.8}, 9}, {{26.4, 3.675}, 10},
        {{28.8, 3.575}, 11}, {{31.2, 3.5}, 12}, {{34.5, 3.45}, 13}, {{40.0, 3.4}, 17}};
    for (const auto& [at, grade] : lowerLabels)
        EXPECT_EQ(std::to_string(grade), readingText(raygorGraph(), at)) << at.x << ", " << at.y;
}

// Zone edges are straight in tick space: a point just off the middle of the edge that zones 7
// and 8 share on the Fry graph, on zone 7's side, reads 7 there, though in data units the
// straight edge would put it in 8.
TEST(ReadGraph, EdgesAreStraightInTickSpaceNotInDataUnits)
{
    const ReadabilityGraph& fry = fryGraph();
    const GraphPoint a = tickSpaceOf(fry, {153, 9.1});
    const GraphPoint b = tickSpaceOf(fry, {120, 3.58});
    const GraphPoint middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
    // Zone 7 lies above the edge (more sentences).
    const GraphPoint aboveInTickSpace = dataPoint(fry, {middle.x, middle.y + 0.05});
    EXPECT_EQ("7", readingText(fry, aboveInTickSpace));
    const GraphPoint dataMiddle{(153 + 120) / 2.0, (9.1 + 3.58) / 2.0};
    EXPECT_GT(dataMiddle.y, aboveInTickSpace.y); // the data-unit middle of the edge lies higher still
    EXPECT_EQ("7", readingText(fry, dataMiddle));
    EXPECT_EQ("8", readingText(fry, dataPoint(fry, {middle.x, middle.y - 0.05})));
}

// A point on an edge belongs to the zone; on an edge two zones share, to the harder one.
TEST(ReadGraph, PointsOnEdgesTakeTheHarderGrade)
{
    for (const GraphKind kind : {GraphKind::Fry, GraphKind::Raygor}) {
        const ReadabilityGraph& graph = graphOf(kind);
        int sharedEdges = 0;
        for (std::size_t harder = 0; harder + 1 < graph.zones.size(); ++harder) {
            const GraphZone& zone = graph.zones[harder];
            const GraphZone& easier = graph.zones[harder + 1];
            std::vector<GraphPoint> shared;
            for (const GraphPoint vertex : zone.vertices) {
                if (std::find(easier.vertices.begin(), easier.vertices.end(), vertex) != easier.vertices.end())
                    shared.push_back(vertex);
            }
            ASSERT_EQ(2u, shared.size()) << graph.name << " zones " << zone.grade << " and " << easier.grade;
            ++sharedEdges;
            const GraphPoint a = tickSpaceOf(graph, shared[0]);
            const GraphPoint b = tickSpaceOf(graph, shared[1]);
            for (const double t : {0.0, 0.25, 0.5, 1.0}) {
                const GraphPoint onEdge = dataPoint(graph, {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
                // The Raygor graph reads points rounded to 2 decimals: only its corners lie on the
                // edge exactly once rounded.
                if (graph.readsHundredths && t != 0.0 && t != 1.0)
                    continue;
                EXPECT_EQ(std::to_string(zone.grade), readingText(graph, onEdge))
                    << graph.name << " edge of " << zone.grade << " and " << easier.grade << " at " << t;
            }
        }
        EXPECT_EQ(static_cast<int>(graph.zones.size()) - 1, sharedEdges);
    }
    struct Case {
        GraphKind kind;
        GraphPoint point;
        const char* reads;
    };
    const Case cases[] = {
        // Corners and outer edges belong to their zones.
        {GraphKind::Fry, {132.2, 23.0}, "2"}, // a corner of zones 1 and 2
        {GraphKind::Fry, {108, 20}, "1"},     // zone 1's left edge, the axis
        {GraphKind::Fry, {136.2, 23.0}, "2"}, // zone 2's top edge, invalid above it
        {GraphKind::Fry, {182, 4}, "17"},     // zone 17's right edge, the axis
        {GraphKind::Fry, {182, 6.8}, "17"},   // zone 17's top right corner
        {GraphKind::Raygor, {6, 28}, "3"},    // a corner of zone 3 and of the dividing polygon
        {GraphKind::Raygor, {44, 3.2}, "17"},
        {GraphKind::Raygor, {36.1, 3.2}, "17"}, // a corner of college and professor, on the axis
        {GraphKind::Raygor, {39.4, 7.2}, "13"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.reads, readingText(graphOf(c.kind), c.point)) << c.point.x << ", " << c.point.y;
}

TEST(ReadGraph, PointsOutsideTheZonesAreInvalidByWhichSideTheyLieOn)
{
    struct Case {
        GraphKind kind;
        GraphPoint point;
        GraphVerdict verdict;
    };
    const Case cases[] = {
        // Inside the shaded regions of the figures.
        {GraphKind::Fry, {170, 15}, GraphVerdict::WordsTooLong},
        {GraphKind::Fry, {112, 2.5}, GraphVerdict::SentencesTooLong},
        {GraphKind::Raygor, {36, 20}, GraphVerdict::WordsTooLong},
        {GraphKind::Raygor, {8, 3.6}, GraphVerdict::SentencesTooLong},
        // Unshaded, but outside every zone.
        {GraphKind::Fry, {136, 24.5}, GraphVerdict::WordsTooLong}, // above zones 1 and 2
        {GraphKind::Fry, {150, 15}, GraphVerdict::WordsTooLong},
        {GraphKind::Fry, {130, 3.0}, GraphVerdict::SentencesTooLong},
        {GraphKind::Fry, {182, 2.2}, GraphVerdict::SentencesTooLong}, // below zone 17
        {GraphKind::Raygor, {20, 24}, GraphVerdict::WordsTooLong},
        {GraphKind::Raygor, {20, 3.5}, GraphVerdict::SentencesTooLong},
        // On the dividing polygon's edge: words too long, unless a zone holds the point.
        {GraphKind::Fry, {140, 25}, GraphVerdict::WordsTooLong},
        {GraphKind::Fry, {182, 5}, GraphVerdict::Grade}, // zone 17's edge too
    };
    for (const Case& c : cases) {
        const GraphReading reading = readGraph(graphOf(c.kind), c.point);
        EXPECT_EQ(c.verdict, reading.verdict) << c.point.x << ", " << c.point.y;
        if (c.verdict != GraphVerdict::Grade) {
            EXPECT_EQ(0, reading.grade);
        }
    }
    EXPECT_EQ("invalid (words too long)", readingText(fryGraph(), {170, 15}));
    EXPECT_EQ("invalid (sentences too long)", readingText(fryGraph(), {112, 2.5}));
}

TEST(ReadGraph, ValuesAreClampedIntoTheAxesBeforeTheZoneIsRead)
{
    struct Case {
        GraphKind kind;
        GraphPoint point;
        GraphPoint read;
        const char* reads;
    };
    const Case cases[] = {
        {GraphKind::Fry, {300, 50}, {182, 25}, "invalid (words too long)"},
        {GraphKind::Fry, {0, 0}, {108, 2}, "invalid (sentences too long)"},
        {GraphKind::Fry, {100, 16.67}, {108, 16.67}, "1"}, // every word of one syllable
        {GraphKind::Fry, {195, 4}, {182, 4}, "17"},
        {GraphKind::Fry, {190, 1}, {182, 2}, "invalid (sentences too long)"},
        {GraphKind::Fry, {100, 40}, {108, 25}, "1"},
        {GraphKind::Raygor, {60, 1}, {44, 3.2}, "17"},
        {GraphKind::Raygor, {0, 40}, {6, 28}, "3"},
        {GraphKind::Raygor, {3, 8}, {6, 8}, "3"},
        // The Raygor graph reads its point to 2 decimals, half away from zero: just left of the
        // corner of zones 3 and 4, below zone 3, the point reads as the corner.
        {GraphKind::Raygor, {12.345, 5.004999}, {12.35, 5.0}, "6"},
        {GraphKind::Raygor, {7.496, 5.8}, {7.5, 5.8}, "4"},
        {GraphKind::Fry, {std::nan(""), 30}, {108, 25}, "1"},
    };
    for (const Case& c : cases) {
        const GraphReading reading = readGraph(graphOf(c.kind), c.point);
        EXPECT_NEAR(c.read.x, reading.read.x, 1e-12) << c.point.x << ", " << c.point.y;
        EXPECT_NEAR(c.read.y, reading.read.y, 1e-12) << c.point.x << ", " << c.point.y;
        EXPECT_EQ(c.reads, graphGradeText(reading)) << c.point.x << ", " << c.point.y;
    }
}

TEST(GraphGradeCaption, NamesTheZone)
{
    EXPECT_EQ("Grade 7", graphGradeCaption(fryGraph(), readGraph(fryGraph(), {127.2, 4.8})));
    EXPECT_EQ("Grade 17+ (post-graduate)", graphGradeCaption(fryGraph(), readGraph(fryGraph(), {180.8, 3.48})));
    EXPECT_EQ("Grade 13: College", graphGradeCaption(raygorGraph(), readGraph(raygorGraph(), {37, 4.45})));
    EXPECT_EQ(
        "Grade 17: Professor (post-college)", graphGradeCaption(raygorGraph(), readGraph(raygorGraph(), {42, 4.2})));
    EXPECT_EQ("Invalid: words too long", graphGradeCaption(fryGraph(), readGraph(fryGraph(), {170, 15})));
}

} // namespace
} // namespace vorlane
