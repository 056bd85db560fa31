#pragma once
// The measure table: one row per figure of the standard text model that Vorlane shows (the
// counts, whether the text is mostly English, the published formulas, the verdict made of
// them and how the text was read), each with its names, its words for the reader, its scale
// and how it is computed from the counts. Every listing of the standard figures is made from
// it, in the table's order: vorlane-scan's `standard` object and its "key: value" lines, the
// printed report's standard block, the history's figures, the --csv --standard columns and the
// folder overview's export, the window's Readability page and the folder overview's columns.
// A listing takes the rows that name a place in it (a CSV column, a page control, an overview
// title) and leaves out the others; rows that are not `inStandard` are the page's alone.
//
// Adding a measure is one row in measure_table.cpp and its worked example in its test. A
// formula that needs a count the model does not make yet needs that count in StandardCounts
// too (and where standard_text.cpp counts it).

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "standard_text.h"

namespace vorlane {

// How a figure is written.
enum class MeasureFormat {
    Count, // a whole number: "18"
    Flag,  // true or false
    // A formula's value, or none when it is undefined (a text without a sentence or a word):
    // with 2 decimals on screen, in vorlane-scan's lines and the report ("116.15", "none"); with
    // the shortest digits that read back as the same value in JSON ("null") and CSV (empty).
    Score,
    // Words, as UTF-8 (a JSON string), or none.
    Text,
    // A grade read off a readability graph: a whole number ("7"), or why the text's point
    // reads no grade ("invalid (words too long)"); none for a text without a point.
    GraphGrade,
};

// A figure's value: std::int64_t for a Count, bool for a Flag, double for a Score, std::string
// for a Text; std::int64_t or std::string (the reason, as written) for a GraphGrade; and
// std::monostate for a score, text or grade without a value.
using MeasureValue = std::variant<std::monostate, std::int64_t, bool, double, std::string>;

// One stretch of a measure's published scale: the values from `from` up to the next band's.
struct MeasureBand {
    double from;
    std::string_view words; // "fairly easy"
};

// The `from` of a scale's lowest band.
inline constexpr double BelowEverything = -std::numeric_limits<double>::infinity();

// The `languages` of a measure made for every language.
inline constexpr std::string_view EveryLanguage = "*";

struct Measure {
    // Its key in vorlane-scan's `standard` object and in its "key: value" lines (and the
    // report's): lower-case ASCII, "flesch_reading_ease".
    std::string_view key;
    // Its column in vorlane-scan --csv --standard and the folder overview's export; empty: none.
    std::string_view csvColumn = {};
    std::string_view caption = {}; // "Flesch Reading Ease"
    std::string_view meaning = {}; // one line on what it tells the reader
    // What it counts or how it is computed, what its scale means and who uses it (the
    // Readability page's tooltip), as UTF-8.
    std::string_view about = {};
    std::span<const MeasureBand> bands = {}; // its published scale, lowest band first; empty: none
    // The ISO 639-1 codes of the languages it is made for, separated by spaces ("en"), or
    // EveryLanguage.
    std::string_view languages = EveryLanguage;
    MeasureFormat format = MeasureFormat::Count;
    // Its value for the figures of a text, in the alternative `format` names.
    MeasureValue (*value)(const StandardFigures& figures) = nullptr;
    // The objectName of its value on the window's Readability page; empty: the page leaves it out.
    std::string_view pageControl = {};
    // Its column title in the folder overview ("\n" where the title breaks); empty: no column.
    std::string_view overviewTitle = {};
    // A figure of vorlane-scan's `standard` (its JSON and "key: value" lines), the report's
    // standard block and the history; false for a figure the page shows beside the counts.
    bool inStandard = true;
    // One of the grade formulas whose middle value is the consensus grade (verdict.h).
    bool inConsensus = false;
    // Whether vorlane-scan's JSON lists it in `standard`; false for a figure that JSON gives
    // under a key of its own (the graphs' grades, in "fry" and "raygor").
    bool inStandardJson = true;
};

// Every row, in the order of every listing.
std::span<const Measure> standardMeasures();

// The row of `key`, or nullptr when the table has none.
const Measure* findStandardMeasure(std::string_view key);

// Whether `measure` is made for the language of `code` (Measure::languages).
bool madeForLanguage(const Measure& measure, std::string_view code);

// The value of `measure` for `figures`. Every listing reads values through here, so a rule for
// every row goes here: none for a text read in a language the measure is not made for
// (StandardFigures::language).
MeasureValue measureValue(const Measure& measure, const StandardFigures& figures);

// The words of the band of `measure`'s scale that `value` falls in (the last band whose `from`
// is at most `value`); empty when the measure has no scale or `value` is NaN.
std::string_view measureBand(const Measure& measure, double value);

} // namespace vorlane
