#pragma once
// The two readability graphs a reader looks a grade up on, and the reading of a point on them:
// - the Fry graph (Fry 1968, extended to level 17 in 1977): x syllables per 100 words, y
//   sentences per 100 words, grade zones 1 to 17;
// - the Raygor estimate graph (Raygor 1977): x words of 6 or more letters per 100 words, y
//   sentences per 100 words, grade zones 3 to 12, college (13) and professional (17).
// Each graph is the published figure taken as numbers (fry_graph.cpp, raygor_graph.cpp).
//
// How a point is read off a graph:
// 1. Each value is clamped into its axis range (and, on the Raygor graph, rounded to 2 decimals,
//    half away from zero, as its source reads it).
// 2. It is placed in tick space: the axis ticks stand evenly spaced on the plot whatever their
//    values, tick i at position i, and a value between two ticks is interpolated linearly
//    between them. Zone edges are straight lines in tick space (not in data units).
// 3. The zones are tested hardest first; a point inside a zone or on its edge takes its grade, so
//    a point on an edge that two zones share takes the harder grade. A point within
//    EdgeTolerance of an edge counts as on it, so that a point given in data units on an edge
//    is not lost to rounding in the interpolation.
// 4. A point in no zone is out of the grades: "words too long" when it lies inside (or on) the
//    graph's dividing polygon, the side of long words and few sentences, else "sentences too
//    long".

#include <span>
#include <string>
#include <string_view>

namespace vorlane {

// A point in the graph's data units: x along the bottom axis, y up the side axis.
struct GraphPoint {
    double x = 0;
    double y = 0;

    bool operator==(const GraphPoint&) const = default;
};

struct GraphZone {
    int grade = 0;                        // the grade a point in the zone reads as
    std::string_view label;               // the zone's published name: "7", "College", ...
    std::string_view shortLabel;          // as the plot writes it inside the zone: "7", "COL"
    std::span<const GraphPoint> vertices; // a polygon, in data units
};

// Where the plot writes a zone's short label: a point inside the zone.
struct GraphLabel {
    GraphPoint at;
    int grade = 0;
};

enum class GraphKind { Fry, Raygor };

struct ReadabilityGraph {
    GraphKind kind = GraphKind::Fry;
    std::string_view name;     // "Fry graph", "Raygor graph"
    std::string_view source;   // the publication the numbers come from
    std::string_view xCaption; // "Syllables per 100 words", ...
    std::string_view yCaption; // "Sentences per 100 words"
    GraphPoint low;            // the axes' ranges: values are clamped into them to be read
    GraphPoint high;
    std::span<const double> xTicks; // rising; the first and last are the axis range
    std::span<const double> yTicks;
    std::span<const GraphZone> zones; // in the order they are tested: the hardest first
    // A point in no zone is "words too long" inside or on this polygon.
    std::span<const GraphPoint> wordsTooLongSide;
    // The invalid regions as the published figure shades them (smaller than what reads invalid:
    // the space between a shaded region and the zones reads invalid too).
    std::span<const GraphPoint> shadedWordsTooLong;
    std::span<const GraphPoint> shadedSentencesTooLong;
    std::span<const GraphLabel> zoneLabels;
    bool readsHundredths = false; // the clamped point is rounded to 2 decimals before it is read
};

const ReadabilityGraph& fryGraph();
const ReadabilityGraph& raygorGraph();
const ReadabilityGraph& readabilityGraph(GraphKind kind);

// Distance in tick units within which a point counts as on an edge.
inline constexpr double EdgeTolerance = 1e-9;

enum class GraphVerdict { Grade, WordsTooLong, SentencesTooLong };

struct GraphReading {
    GraphVerdict verdict = GraphVerdict::Grade;
    int grade = 0;   // the zone's grade when the verdict is Grade, else 0
    GraphPoint read; // the point as it was read: clamped (and rounded where the graph says)

    bool operator==(const GraphReading&) const = default;
};

// Reads `point` off `graph` as the header describes. A value that is not a number reads as the
// low end of its axis.
GraphReading readGraph(const ReadabilityGraph& graph, GraphPoint point);

// The reading as a measure's value: the grade's number ("7", "13"), or exactly
// "invalid (words too long)" or "invalid (sentences too long)".
std::string graphGradeText(const GraphReading& reading);

// The reading in words, as the picture's caption says it: "Grade 7", "Grade 17+ (post-graduate)",
// "Grade 13: College", "Invalid: words too long".
std::string graphGradeCaption(const ReadabilityGraph& graph, const GraphReading& reading);

// The zone of `grade`, or null when the graph has none.
const GraphZone* graphZone(const ReadabilityGraph& graph, int grade);

// The position of `value` along `ticks` in tick space: 0 at the first tick, 1 at the second,
// linear in between; clamped to the first and last tick.
double tickPosition(std::span<const double> ticks, double value);

// `point` clamped into the graph's axes and placed in tick space (u, v).
GraphPoint tickSpacePoint(const ReadabilityGraph& graph, GraphPoint point);

// Whether `point` lies inside or on the edges of `polygon` (both in tick space), an edge
// reaching as far as EdgeTolerance.
bool insideOrOnPolygon(std::span<const GraphPoint> polygon, GraphPoint point);

} // namespace vorlane
