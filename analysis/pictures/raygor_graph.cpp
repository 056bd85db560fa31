// The Raygor estimate graph: Alton L. Raygor, "The Raygor Readability Estimate: A Quick and Easy
// Way to Determine Difficulty", in P. D. Pearson (ed.), Reading: Theory, Research, and Practice,
// 26th Yearbook of the National Reading Conference (1977), 259-263. The numbers are the published
// figure's, in (words of 6 or more letters per 100 words, sentences per 100 words), as the
// project's data file raygor-zones.json gives them: its axis ticks and clamp range (with its
// rounding to 2 decimals), the grade zones ("grades", tested in its "test_order"; 13 stands for
// college, 17 for professional), the polygon that divides the invalid points
// ("outside_all_zones"), the shaded invalid regions ("drawn_invalid_regions") and where the
// zones' labels stand ("level_labels", in the original style: along the middle of each zone).

#include "readability_graph.h"

namespace vorlane {

namespace {

constexpr double XTicks[] = {6.0, 8.0, 10.0, 12.0, 14.0, 16.0, 18.0, 20.0, 22.0, 24.0, 26.0, 28.0, 30.0, 32.0, 34.0,
    36.0, 38.0, 40.0, 42.0, 44.0};
constexpr double YTicks[]
    = {3.2, 3.4, 3.6, 3.8, 4.0, 4.3, 4.6, 4.9, 5.2, 5.7, 6.3, 6.9, 7.7, 9.0, 10.2, 12.0, 13.5, 16.0, 19.0, 23.0, 28.0};

constexpr GraphPoint Grade17[] = {{42.0, 6.6}, {36.1, 3.2}, {44.0, 3.2}, {44.0, 6.3}};
constexpr GraphPoint Grade13[] = {{32.0, 3.3}, {39.4, 7.2}, {42.0, 6.6}, {36.1, 3.2}};
constexpr GraphPoint Grade12[] = {{38.0, 7.6}, {29.5, 3.4}, {32.0, 3.3}, {39.4, 7.2}};
constexpr GraphPoint Grade11[] = {{26.8, 3.5}, {36.0, 7.7}, {38.0, 7.6}, {29.5, 3.4}};
constexpr GraphPoint Grade10[] = {{34.3, 8.0}, {24.8, 3.7}, {26.8, 3.5}, {36.0, 7.7}};
constexpr GraphPoint Grade9[] = {{22.8, 3.8}, {33.2, 8.5}, {34.3, 8.0}, {24.8, 3.7}};
constexpr GraphPoint Grade8[] = {{31.5, 9.0}, {18.4, 4.0}, {22.8, 3.8}, {33.2, 8.5}};
constexpr GraphPoint Grade7[] = {{13.5, 4.6}, {30.0, 9.8}, {31.5, 9.0}, {18.4, 4.0}};
constexpr GraphPoint Grade6[] = {{26.8, 10.3}, {11.5, 4.95}, {13.5, 4.6}, {30.0, 9.8}};
constexpr GraphPoint Grade5[] = {{9.8, 5.3}, {26.0, 11.7}, {26.8, 10.3}, {11.5, 4.95}};
constexpr GraphPoint Grade4[] = {{24.0, 12.5}, {7.5, 5.8}, {9.8, 5.3}, {26.0, 11.7}};
constexpr GraphPoint Grade3[] = {{6.0, 6.3}, {6.0, 28.0}, {16.0, 28.0}, {24.0, 12.5}, {7.5, 5.8}};

// Hardest first, as they are tested.
constexpr GraphZone Zones[] = {
    {17, "Professor (post-college)", "PROF", Grade17},
    {13, "College", "COL", Grade13},
    {12, "12", "12", Grade12},
    {11, "11", "11", Grade11},
    {10, "10", "10", Grade10},
    {9, "9", "9", Grade9},
    {8, "8", "8", Grade8},
    {7, "7", "7", Grade7},
    {6, "6", "6", Grade6},
    {5, "5", "5", Grade5},
    {4, "4", "4", Grade4},
    {3, "3", "3", Grade3},
};

constexpr GraphPoint WordsTooLongSide[] = {{6.0, 28.0}, {16.0, 9.6}, {20.0, 7.0}, {24.0, 5.8}, {28.0, 5.05},
    {32.0, 4.6}, {36.0, 4.3}, {40.0, 4.05}, {44.0, 3.9}, {44.0, 28.0}};
constexpr GraphPoint ShadedWordsTooLong[] = {{18.0, 28.0}, {20.0, 22.6}, {22.0, 18.6}, {24.0, 15.9}, {26.0, 13.8},
    {32.0, 10.4}, {36.0, 9.0}, {40.0, 7.9}, {44.0, 7.3}, {44.0, 28.0}};
constexpr GraphPoint ShadedSentencesTooLong[]
    = {{6.0, 5.5}, {6.8, 5.3}, {9.0, 4.9}, {11.0, 4.6}, {15.8, 4.0}, {20.4, 3.6}, {27.0, 3.2}, {6.0, 3.2}};
constexpr GraphLabel ZoneLabels[] = {{{17.0, 9.725}, 3}, {{19.0, 8.4}, 4}, {{20.5, 7.6}, 5}, {{22.0, 6.9}, 6},
    {{24.5, 6.2}, 7}, {{27.0, 5.55}, 8}, {{29.0, 5.2}, 9}, {{30.75, 5.0}, 10}, {{32.5, 4.825}, 11}, {{34.5, 4.65}, 12},
    {{37.0, 4.45}, 13}, {{42.0, 4.2}, 17}};

constexpr ReadabilityGraph Graph{GraphKind::Raygor, "Raygor graph", "Raygor 1977",
    "Long words (6 or more letters) per 100 words", "Sentences per 100 words", {6.0, 3.2}, {44.0, 28.0}, XTicks, YTicks,
    Zones, WordsTooLongSide, ShadedWordsTooLong, ShadedSentencesTooLong, ZoneLabels, true};

} // namespace

const ReadabilityGraph& raygorGraph()
{
    return Graph;
}

} // namespace vorlane
