#include "analysis/standard/measure_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <variant>

namespace vorlane {
namespace {

// A point on the graphs: syllables, sentences and long words (6 or more letters) per 100 words.
GraphSamples graphPointAt(double syllables, double sentences, double longWords)
{
    GraphSamples samples;
    samples.syllablesPer100 = syllables;
    samples.sentencesPer100 = sentences;
    samples.longWordsPer100 = longWords;
    return samples;
}

// The counts every worked example below is computed on: W 100, S 5, Sy 150, P 10, L 450,
// C 460, long words 20, one-syllable words 50; 60 of the words in the dictionary; detected as
// English. The text is one sample: 150 syllables, 5 sentences and 20 words of 6 letters or
// more per 100 words. (For another language's measure: ASL 20, ASW 1.5, MS 10, IW 20, ES 50.)
StandardFigures workedFigures()
{
    StandardCounts counts;
    counts.sentences = 5;
    counts.words = 100;
    counts.syllables = 150;
    counts.polysyllables = 10;
    counts.letters = 450;
    counts.characters = 460;
    counts.longWords = 20;
    counts.monosyllables = 50;
    counts.dictionaryWords = 60;
    StandardFigures figures = standardFiguresOf(counts, ParagraphRule::EveryLine);
    figures.graphSamples = graphPointAt(150, 5, 20);
    figures.language = {"en", LanguageChoice::Detected, "en", 0.96};
    return figures;
}

// The worked figures read in the first language `measure` is made for (English for a measure
// made for every language).
StandardFigures workedFiguresFor(const Measure& measure)
{
    StandardFigures figures = workedFigures();
    if (measure.languages != EveryLanguage)
        figures.language.code = std::string(measure.languages.substr(0, measure.languages.find(' ')));
    return figures;
}

struct WorkedExample {
    std::string_view key;
    MeasureValue expected;
};

// One row per measure: a new measure gets its worked example here.
const WorkedExample WorkedExamples[] = {
    {"sentences", std::int64_t{5}},
    {"words", std::int64_t{100}},
    {"syllables", std::int64_t{150}},
    {"words_per_sentence", 20.0},
    {"syllables_per_word", 1.5},
    {"polysyllables", std::int64_t{10}},
    {"letters", std::int64_t{450}},
    {"characters", std::int64_t{460}},
    {"long_words", std::int64_t{20}},
    {"language", std::string("en")},
    {"language_detected", std::string("en")},
    {"language_confidence", 0.96},
    {"monosyllables", std::int64_t{50}},
    {"mostly_english", true},
    {"flesch_reading_ease", 59.635},  // 206.835 - 1.015 x 20 - 84.6 x 1.5
    {"flesch_kincaid_grade", 9.91},   // 0.39 x 20 + 11.8 x 1.5 - 15.59
    {"gunning_fog", 12.0},            // 0.4 x (20 + 10)
    {"smog", 11.2081432},             // 1.043 x sqrt(10 x 30 / 5) + 3.1291
    {"coleman_liau", 9.18},           // 0.0588 x 450 - 0.296 x 5 - 15.8
    {"ari", 10.236},                  // 4.71 x 4.6 + 0.5 x 20 - 21.43
    {"lix", 40.0},                    // 20 + 100 x 20 / 100
    {"amstad", 72.25},                // 180 - 20 - 58.5 x 1.5
    {"wstf1", 5.363},                 // 0.1935 x 10 + 0.1672 x 20 + 0.1297 x 20 - 0.0327 x 50 - 0.875
    {"wstf2", 5.338},                 // 0.2007 x 10 + 0.1682 x 20 + 0.1373 x 20 - 2.779
    {"wstf3", 5.6586},                // 0.2963 x 10 + 0.1905 x 20 - 1.1144
    {"wstf4", 6.363},                 // 0.2744 x 10 + 0.2656 x 20 - 1.693
    {"kandel_moles", 76.3},           // 207 - 1.015 x 20 - 73.6 x 1.5
    {"fernandez_huerta", 96.44},      // 206.84 - 60 x 1.5 - 1.02 x 20
    {"szigriszt_pazos", 93.385},      // 206.835 - 62.3 x 1.5 - 20
    {"gulpease", 59.0},               // 89 + (300 x 5 - 10 x 450) / 100
    {"flesch_vacca", 101.0},          // 217 - 1.3 x 20 - 0.6 x 150
    {"flesch_douma", 72.74},          // 206.84 - 0.93 x 20 - 0.77 x 150
    {"consensus_grade", 10.236},      // the middle of 9.18, 9.91, 10.236, 11.208, 12.0
    {"verdict", std::string("Grade 10.2: ages 14-16 (the five grade formulas give 9.2 to 12.0). "
                            "Flesch Reading Ease 59.6: fairly difficult.")},
    {"verdict_headline", std::string("Grade 10.2")},
    {"paragraphs", std::string("lines")},
    {"fry_grade", std::int64_t{9}},    // (150, 5) on the Fry graph; on the Raygor graph it is 17
    {"raygor_grade", std::int64_t{7}}, // (20, 5) on the Raygor graph; below the Fry graph's axis
};

TEST(MeasureTable, EveryMeasureGivesItsWorkedExample)
{
    for (const Measure& measure : standardMeasures()) {
        const auto example = std::ranges::find(WorkedExamples, measure.key, &WorkedExample::key);
        ASSERT_NE(example, std::end(WorkedExamples)) << "no worked example for " << measure.key;
        const MeasureValue value = measureValue(measure, workedFiguresFor(measure));
        if (const auto* expected = std::get_if<double>(&example->expected)) {
            ASSERT_TRUE(std::holds_alternative<double>(value)) << measure.key;
            EXPECT_NEAR(std::get<double>(value), *expected, 1e-6) << measure.key;
        } else {
            EXPECT_EQ(value, example->expected) << measure.key;
        }
    }
}

// A formula has a value only for a text read in a language it is made for: the English ones
// for English, each other one for its language, LIX for all; the consensus grade is English's
// median, German's WSTF1, and none for a language without a grade formula.
TEST(MeasureTable, AFormulaIsNoneOutsideItsLanguages)
{
    for (const std::string_view code : {"en", "de", "fr", "es", "it", "nl", "ru"}) {
        StandardFigures figures = workedFigures();
        figures.language.code = std::string(code);
        for (const Measure& measure : standardMeasures()) {
            if (measure.format != MeasureFormat::Score || !measure.inStandard || measure.key == "language_confidence"
                || measure.key == "consensus_grade")
                continue;
            const bool made = measure.languages == EveryLanguage
                || (" " + std::string(measure.languages) + " ").find(" " + std::string(code) + " ")
                    != std::string::npos;
            EXPECT_EQ(made, std::holds_alternative<double>(measureValue(measure, figures)))
                << measure.key << " read as " << code;
        }
        const MeasureValue grade = measureValue(*findStandardMeasure("consensus_grade"), figures);
        if (code == "en")
            EXPECT_NEAR(std::get<double>(grade), 10.236, 1e-9);
        else if (code == "de")
            EXPECT_NEAR(std::get<double>(grade), 5.363, 1e-9);
        else
            EXPECT_TRUE(std::holds_alternative<std::monostate>(grade)) << code;
    }
    EXPECT_TRUE(std::holds_alternative<double>(measureValue(*findStandardMeasure("lix"), workedFigures())));
}

TEST(MeasureTable, ScoresAreNoneWithoutASentenceOrAWord)
{
    StandardCounts noSentence;
    noSentence.words = 3;
    noSentence.syllables = 3;
    noSentence.dictionaryWords = 3;
    StandardCounts noWord;
    noWord.sentences = 2;
    for (const StandardCounts& counts : {noSentence, noWord}) {
        for (const Measure& measure : standardMeasures()) {
            const MeasureValue value = measureValue(measure, standardFiguresOf(counts, ParagraphRule::EveryLine));
            if (measure.format == MeasureFormat::Score || measure.key == "verdict") {
                EXPECT_TRUE(std::holds_alternative<std::monostate>(value)) << measure.key;
            }
        }
    }
}

// What every listing relies on: keys and columns that name one measure each, a value of the
// alternative its format names, texts for the reader, a scale from the lowest value up.
TEST(MeasureTable, RowsAreWellFormed)
{
    std::set<std::string_view> keys;
    std::set<std::string_view> columns;
    std::set<std::string_view> controls;
    for (const Measure& measure : standardMeasures()) {
        SCOPED_TRACE(std::string(measure.key));
        EXPECT_TRUE(keys.insert(measure.key).second);
        EXPECT_TRUE(measure.csvColumn.empty() || columns.insert(measure.csvColumn).second);
        EXPECT_TRUE(measure.pageControl.empty() || controls.insert(measure.pageControl).second);
        EXPECT_EQ(measure.key.find_first_not_of("abcdefghijklmnopqrstuvwxyz_0123456789"), std::string_view::npos);
        EXPECT_FALSE(measure.caption.empty());
        EXPECT_FALSE(measure.meaning.empty());
        EXPECT_FALSE(measure.about.empty());
        EXPECT_FALSE(measure.languages.empty());
        ASSERT_NE(measure.value, nullptr);
        const MeasureValue value = measureValue(measure, workedFiguresFor(measure));
        switch (measure.format) {
        case MeasureFormat::Count:
            EXPECT_TRUE(std::holds_alternative<std::int64_t>(value));
            break;
        case MeasureFormat::Flag:
            EXPECT_TRUE(std::holds_alternative<bool>(value));
            break;
        case MeasureFormat::Score:
            EXPECT_TRUE(std::holds_alternative<double>(value));
            break;
        case MeasureFormat::GraphGrade:
            EXPECT_TRUE(std::holds_alternative<std::int64_t>(value));
            EXPECT_FALSE(measure.inStandardJson); // "fry" and "raygor" give them with their points
            break;
        case MeasureFormat::Text:
            EXPECT_TRUE(std::holds_alternative<std::string>(value));
            // A column of numbers only, and the language's code.
            EXPECT_TRUE(measure.csvColumn.empty() || measure.key == "language");
            break;
        }
        if (!measure.bands.empty()) {
            EXPECT_EQ(measure.bands.front().from, BelowEverything);
        }
        for (std::size_t band = 1; band < measure.bands.size(); ++band)
            EXPECT_LT(measure.bands[band - 1].from, measure.bands[band].from);
    }
}

// A graph's grade is its zone's number, or the reason its point reads none, or none without
// samples (no words, or not English).
TEST(MeasureTable, AGraphGradeIsTheZoneOrWhyThePointReadsNone)
{
    const struct {
        std::string_view key;
        std::optional<GraphSamples> samples;
        MeasureValue expected;
    } cases[] = {
        {"fry_grade", graphPointAt(170, 15, 20), std::string("invalid (words too long)")},
        {"fry_grade", graphPointAt(112, 2.5, 20), std::string("invalid (sentences too long)")},
        {"fry_grade", graphPointAt(195, 4, 20), std::int64_t{17}}, // clamped to the axis to be read
        {"raygor_grade", graphPointAt(150, 27, 30), std::string("invalid (words too long)")},
        {"raygor_grade", graphPointAt(150, 3.5, 10), std::string("invalid (sentences too long)")},
        {"raygor_grade", graphPointAt(150, 5, 60), std::int64_t{17}},
        {"fry_grade", std::nullopt, MeasureValue()},
        {"raygor_grade", std::nullopt, MeasureValue()},
    };
    for (const auto& c : cases) {
        StandardFigures figures = workedFigures();
        figures.graphSamples = c.samples;
        EXPECT_EQ(measureValue(*findStandardMeasure(c.key), figures), c.expected) << c.key;
    }
}

TEST(MeasureTable, ABandHoldsItsLowerEdgeAndTheValuesUpToTheNext)
{
    const Measure& ease = *findStandardMeasure("flesch_reading_ease");
    const Measure& grade = *findStandardMeasure("flesch_kincaid_grade");
    const struct {
        const Measure& measure;
        double value;
        std::string_view words;
    } cases[] = {
        {ease, -50, "very difficult"},
        {ease, 29.99, "very difficult"},
        {ease, 30, "difficult"},
        {ease, 65, "standard"},
        {ease, 79.99, "fairly easy"},
        {ease, 89.99, "easy"},
        {ease, 90, "very easy"},
        {ease, 116.15, "very easy"},
        {grade, -1.45, "beginning readers, ages 5-6"},
        {grade, 1, "early readers, ages 6-9"},
        {grade, 8.99, "ages 11-14, and most adults read it with ease"},
        {grade, 17, "graduate and professional"},
        {grade, std::nan(""), ""},
        {*findStandardMeasure("words"), 100, ""}, // a count has no scale
    };
    for (const auto& c : cases)
        EXPECT_EQ(measureBand(c.measure, c.value), c.words) << c.measure.key << " " << c.value;
}

} // namespace
} // namespace vorlane
