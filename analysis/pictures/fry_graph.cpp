// The Fry graph, extended: Edward Fry, "A Readability Formula That Saves Time", Journal of
// Reading 11 (1968), 513-516 and 575-578; extended to level 17 in "Fry's Readability Graph:
// Clarifications, Validity, and Extension to Level 17", Journal of Reading 21 (1977), 242-252.
// The numbers are the published figure's, in (syllables per 100 words, sentences per 100
// words), as the project's data file fry-zones.json gives them: its axis ticks and clamp range,
// the grade zones ("grades", tested in its "test_order"), the polygon that divides the invalid
// points ("outside_all_zones"), the shaded invalid regions ("drawn_invalid_regions") and where
// the zones' numbers stand ("level_labels").

#include "readability_graph.h"

namespace vorlane {

namespace {

constexpr double XTicks[] = {108.0, 110.0, 112.0, 114.0, 116.0, 118.0, 120.0, 122.0, 124.0, 126.0, 128.0, 130.0, 132.0,
    134.0, 136.0, 138.0, 140.0, 142.0, 144.0, 146.0, 148.0, 150.0, 152.0, 154.0, 156.0, 158.0, 160.0, 162.0, 164.0,
    166.0, 168.0, 170.0, 172.0, 174.0, 176.0, 178.0, 180.0, 181.0, 182.0};
constexpr double YTicks[] = {2.0, 2.5, 3.0, 3.3, 3.5, 3.6, 3.7, 3.8, 4.0, 4.2, 4.3, 4.5, 4.8, 5.0, 5.2, 5.6, 5.9, 6.3,
    6.7, 7.1, 7.7, 8.3, 9.1, 10.0, 11.1, 12.5, 14.3, 16.7, 20.0, 25.0};

constexpr GraphPoint Grade17[] = {{179.0, 2.4}, {180.2, 6.8}, {182.0, 6.8}, {182.0, 2.4}};
constexpr GraphPoint Grade16[] = {{176.2, 6.8}, {173.8, 2.4}, {179.0, 2.4}, {180.2, 6.8}};
constexpr GraphPoint Grade15[] = {{168.5, 2.4}, {174.2, 6.8}, {176.2, 6.8}, {173.8, 2.4}};
constexpr GraphPoint Grade14[] = {{172.2, 7.0}, {162.0, 2.4}, {168.5, 2.4}, {174.2, 6.8}};
constexpr GraphPoint Grade13[] = {{155.5, 2.4}, {170.2, 7.1}, {172.2, 7.0}, {162.0, 2.4}};
constexpr GraphPoint Grade12[] = {{168.0, 7.2}, {149.0, 2.5}, {155.5, 2.4}, {170.2, 7.1}};
constexpr GraphPoint Grade11[] = {{144.1, 2.5}, {164.0, 7.6}, {168.0, 7.2}, {149.0, 2.5}};
constexpr GraphPoint Grade10[] = {{159.5, 8.2}, {137.2, 3.1}, {144.1, 2.5}, {164.0, 7.6}};
constexpr GraphPoint Grade9[] = {{127.0, 3.2}, {157.0, 8.6}, {159.5, 8.2}, {137.2, 3.1}};
constexpr GraphPoint Grade8[] = {{153.0, 9.1}, {120.0, 3.58}, {127.0, 3.2}, {157.0, 8.6}};
constexpr GraphPoint Grade7[] = {{112.0, 4.2}, {149.0, 11.2}, {153.0, 9.1}, {120.0, 3.58}};
constexpr GraphPoint Grade6[] = {{146.0, 12.5}, {109.55, 5.15}, {112.0, 4.2}, {149.0, 11.2}};
constexpr GraphPoint Grade5[] = {{109.55, 5.8}, {144.3, 14.3}, {146.0, 12.5}, {109.55, 5.15}};
constexpr GraphPoint Grade4[] = {{142.0, 18.0}, {109.0, 6.5}, {109.55, 5.8}, {144.3, 14.3}};
constexpr GraphPoint Grade3[] = {{109.0, 7.9}, {140.2, 23.0}, {142.0, 18.0}, {109.0, 6.5}};
constexpr GraphPoint Grade2[] = {{132.2, 23.0}, {109.0, 10.0}, {109.0, 7.9}, {140.2, 23.0}};
constexpr GraphPoint Grade1[] = {{108.0, 11.1}, {108.0, 25.0}, {132.0, 25.0}, {132.2, 23.0}, {109.0, 10.0}};

// Hardest first, as they are tested.
constexpr GraphZone Zones[] = {
    {17, "17+ (post-graduate)", "17+", Grade17},
    {16, "16", "16", Grade16},
    {15, "15", "15", Grade15},
    {14, "14", "14", Grade14},
    {13, "13", "13", Grade13},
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
    {2, "2", "2", Grade2},
    {1, "1", "1", Grade1},
};

constexpr GraphPoint WordsTooLongSide[] = {{119.5, 15.8}, {120.3, 11.1}, {121.3, 9.1}, {122.0, 8.3}, {124.2, 7.1},
    {128.0, 6.1}, {134.1, 5.2}, {146.0, 4.5}, {167.2, 4.0}, {182.0, 3.75}, {182.0, 25.0}, {119.0, 25.0}};
constexpr GraphPoint ShadedWordsTooLong[] = {{141.0, 25.0}, {148.0, 14.3}, {154.0, 11.1}, {158.0, 10.0}, {162.0, 9.1},
    {168.0, 8.3}, {175.0, 7.6}, {182.0, 7.3}, {182.0, 25.0}};
constexpr GraphPoint ShadedSentencesTooLong[] = {{108.0, 2.0}, {124.0, 2.0}, {108.0, 4.2}};
constexpr GraphLabel ZoneLabels[] = {{{114.6, 14.5}, 1}, {{115.5, 10.6}, 2}, {{116.8, 8.6}, 3}, {{118.4, 7.3}, 4},
    {{119.7, 6.6}, 5}, {{121.8, 5.7}, 6}, {{127.2, 4.8}, 7}, {{134.0, 4.25}, 8}, {{140.0, 4.0}, 9}, {{146.0, 3.75}, 10},
    {{151.3, 3.65}, 11}, {{155.8, 3.6}, 12}, {{161.5, 3.55}, 13}, {{167.2, 3.52}, 14}, {{172.2, 3.5}, 15},
    {{176.5, 3.48}, 16}, {{180.8, 3.48}, 17}};

constexpr ReadabilityGraph Graph{GraphKind::Fry, "Fry graph", "Fry 1968, extended to level 17 in 1977",
    "Syllables per 100 words", "Sentences per 100 words", {108.0, 2.0}, {182.0, 25.0}, XTicks, YTicks, Zones,
    WordsTooLongSide, ShadedWordsTooLong, ShadedSentencesTooLong, ZoneLabels, false};

} // namespace

const ReadabilityGraph& fryGraph()
{
    return Graph;
}

} // namespace vorlane
