/*
 * Reads a grade off a graph by plane geometry. readGraph clamps a point, then tickPosition carries
 * it and each zone's vertices into the same evenly spaced coordinates, where insideOrOnPolygon
 * compares them. The first zone that accepts the point wins, so the order of the zone table is
 * part of the result. The text functions work from the finished GraphReading and do no geometry.
 */
#include "readability_graph.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vorlane {

namespace {

// Rounds to 2 decimals, half away from zero, as the Raygor graph's source reads its points.
double roundedToHundredths(double value)
{
    return std::round(value * 100) / 100;
}

double clampedValue(double value, double low, double high)
{
    // Tested first because comparisons with a NaN are false and std::clamp would hand it back.
    // Infinities need no such test: they clamp to an end of the range.
    return std::isnan(value) ? low : std::clamp(value, low, high);
}

GraphPoint clampedPoint(const ReadabilityGraph& graph, GraphPoint point)
{
    GraphPoint clamped{
        clampedValue(point.x, graph.low.x, graph.high.x), clampedValue(point.y, graph.low.y, graph.high.y)};
    // The ends of the Raygor axes have at most two decimals, so rounding after the clamp cannot
    // push a value out again: 43.999 becomes 44.
    if (graph.readsHundredths)
        clamped = {roundedToHundredths(clamped.x), roundedToHundredths(clamped.y)};
    return clamped;
}

std::vector<GraphPoint> inTickSpace(const ReadabilityGraph& graph, std::span<const GraphPoint> polygon)
{
    std::vector<GraphPoint> mapped;
    mapped.reserve(polygon.size());
    for (const GraphPoint vertex : polygon)
        mapped.push_back({tickPosition(graph.xTicks, vertex.x), tickPosition(graph.yTicks, vertex.y)});
    return mapped;
}

// The distance from `p` to the segment from `a` to `b`.
double distanceToSegment(GraphPoint p, GraphPoint a, GraphPoint b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    // t is where the perpendicular from p meets the line, 0 at a and 1 at b. An edge of no length
    // takes t = 0 to avoid a division by zero, and the result is the distance to a.
    double t = lengthSquared > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0;
    // Beyond either end the nearest point of the segment is that end, not a point on the line's
    // extension.
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

} // namespace

const ReadabilityGraph& readabilityGraph(GraphKind kind)
{
    return kind == GraphKind::Fry ? fryGraph() : raygorGraph();
}

double tickPosition(std::span<const double> ticks, double value)
{
    if (ticks.empty())
        return 0;
    // Written as a negation so that a NaN also lands on the first tick. Past this test the value
    // is above the first tick, which keeps index - 1 valid below.
    if (!(value > ticks.front()))
        return 0;
    if (value >= ticks.back())
        return static_cast<double>(ticks.size() - 1);
    // The first tick above the value; the one before it is at or below it.
    const auto above = std::upper_bound(ticks.begin(), ticks.end(), value);
    // The value is below the last tick here, so a tick above it exists. With ticks 6, 8, 10 and
    // the value 9, index is 2 and the result is 1 + (9 - 8) / (10 - 8) = 1.5. The ticks must rise
    // strictly, for the search and for the division.
    const auto index = static_cast<std::size_t>(above - ticks.begin());
    const double from = ticks[index - 1];
    const double to = ticks[index];
    return static_cast<double>(index - 1) + (value - from) / (to - from);
}

GraphPoint tickSpacePoint(const ReadabilityGraph& graph, GraphPoint point)
{
    const GraphPoint clamped = clampedPoint(graph, point);
    return {tickPosition(graph.xTicks, clamped.x), tickPosition(graph.yTicks, clamped.y)};
}

bool insideOrOnPolygon(std::span<const GraphPoint> polygon, GraphPoint point)
{
    const std::size_t count = polygon.size();
    if (count < 3)
        return false;
    bool inside = false;
    // j trails i by one and starts at the last vertex, so the closing edge is tested without
    // repeating the first vertex in the table.
    for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
        const GraphPoint a = polygon[i];
        const GraphPoint b = polygon[j];
        if (distanceToSegment(point, a, b) <= EdgeTolerance)
            return true;
        // Crossing number: the edges that a ray from the point to the right crosses.
        if ((a.y > point.y) != (b.y > point.y)) {
            // The two ends lie on different sides of the point's height, so b.y - a.y is not zero.
            // Comparing with > at both ends counts a vertex at exactly that height as below, so a
            // boundary passing through it is crossed once, not twice.
            const double crossingX = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (point.x < crossingX)
                inside = !inside;
        }
    }
    return inside;
}

GraphReading readGraph(const ReadabilityGraph& graph, GraphPoint point)
{
    GraphReading reading;
    // The clamped point is kept in data units for the caller; its tick space copy serves the tests
    // alone. A Raygor point (50, 1) is read as (44, 3.2), a corner of zone 17, and gets grade 17.
    reading.read = clampedPoint(graph, point);
    const GraphPoint at{tickPosition(graph.xTicks, reading.read.x), tickPosition(graph.yTicks, reading.read.y)};
    for (const GraphZone& zone : graph.zones) {
        if (insideOrOnPolygon(inTickSpace(graph, zone.vertices), at)) {
            reading.grade = zone.grade;
            return reading;
        }
    }
    // Reached when no zone accepted the point, so grade stays 0.
    reading.verdict = insideOrOnPolygon(inTickSpace(graph, graph.wordsTooLongSide), at)
        ? GraphVerdict::WordsTooLong
        : GraphVerdict::SentencesTooLong;
    return reading;
}

std::string graphGradeText(const GraphReading& reading)
{
    switch (reading.verdict) {
    case GraphVerdict::WordsTooLong:
        return "invalid (words too long)";
    case GraphVerdict::SentencesTooLong:
        return "invalid (sentences too long)";
    case GraphVerdict::Grade:
        break;
    }
    return std::to_string(reading.grade);
}

std::string graphGradeCaption(const ReadabilityGraph& graph, const GraphReading& reading)
{
    switch (reading.verdict) {
    case GraphVerdict::WordsTooLong:
        return "Invalid: words too long";
    case GraphVerdict::SentencesTooLong:
        return "Invalid: sentences too long";
    case GraphVerdict::Grade:
        break;
    }
    const std::string number = std::to_string(reading.grade);
    const GraphZone* zone = graphZone(graph, reading.grade);
    // A label equal to the number would repeat it, as in "Grade 7: 7".
    if (!zone || zone->label == number)
        return "Grade " + number;
    // "17+ (post-graduate)" says its number itself; "College" does not.
    if (zone->label.rfind(number, 0) == 0)
        return "Grade " + std::string(zone->label);
    // Raygor grade 17 comes here: "Grade 17: Professor (post-college)".
    return "Grade " + number + ": " + std::string(zone->label);
}

const GraphZone* graphZone(const ReadabilityGraph& graph, int grade)
{
    for (const GraphZone& zone : graph.zones) {
        if (zone.grade == grade)
            return &zone;
    }
    // A found zone is returned as a pointer into the graph's own array, so it is valid as long as
    // that array is.
    return nullptr;
}

} // namespace vorlane
