/*
 * Checks the readability formulas and the wording of their score bands against values worked out
 * by hand. Both tests run a table of function pointers through one loop, so a new formula or band
 * edge needs only a new row. The formulas share one set of counts and must also give no value when
 * there is nothing to divide by or no sentence.
 */
#include "analysis/language/language_measures.h"

#include <gtest/gtest.h>

namespace vorlane {
namespace {

// One worked example for every formula: 4 sentences, 80 words, 120 syllables, 10 words of 3 or
// more syllables, 400 letters, 16 words of more than 6 letters, 40 words of one syllable. So
// ASL 20, ASW 1.5, MS 12.5, IW 20, ES 50.
TEST(LanguageMeasures, PublishedFormulasWorkedByHand)
{
    // The averages follow from these counts: 80 / 4 words per sentence, 120 / 80 syllables per
    // word, and 10, 16 and 40 of 80 words as percentages.
    StandardCounts c;
    c.sentences = 4;
    c.words = 80;
    c.syllables = 120;
    c.polysyllables = 10;
    c.letters = 400;
    c.longWords = 16;
    c.monosyllables = 40;
    const struct {
        const char* name;
        std::optional<double> (*measure)(const StandardCounts&);
        // The 150 in the last two rows is syllables per 100 words, 120 / 80 * 100. The gulpease
        // row works on the raw counts: 89 + (1200 - 4000) / 80 = 89 - 35 = 54.
        double value;
    } cases[] = {
        {"amstad", amstad, 72.25},                    // 180 - 20 - 58.5 * 1.5
        {"wstf1", wstf1, 5.84675},                    // 0.1935*12.5 + 0.1672*20 + 0.1297*20 - 0.0327*50 - 0.875
        {"wstf2", wstf2, 5.83975},                    // 0.2007*12.5 + 0.1682*20 + 0.1373*20 - 2.779
        {"wstf3", wstf3, 6.39935},                    // 0.2963*12.5 + 0.1905*20 - 1.1144
        {"wstf4", wstf4, 7.049},                      // 0.2744*12.5 + 0.2656*20 - 1.693
        {"kandel_moles", kandelMoles, 76.3},          // 207 - 1.015*20 - 73.6*1.5
        {"fernandez_huerta", fernandezHuerta, 96.44}, // 206.84 - 60*1.5 - 1.02*20
        {"szigriszt_pazos", szigrisztPazos, 93.385},  // 206.835 - 62.3*1.5 - 20
        {"gulpease", gulpease, 54},                   // 89 + (300*4 - 10*400) / 80
        {"flesch_vacca", fleschVacca, 101},           // 217 - 1.3*20 - 0.6*150
        {"flesch_douma", fleschDouma, 72.74},         // 206.84 - 0.93*20 - 0.77*150
    };
    for (const auto& m : cases) {
        const std::optional<double> value = m.measure(c);
        // ASSERT, because reading an empty optional on the next line would be undefined.
        ASSERT_TRUE(value.has_value()) << m.name;
        // The decimal coefficients have no exact binary form, so the results can differ from the
        // hand-worked ones in the last digits.
        EXPECT_NEAR(*value, m.value, 1e-9) << m.name;
        EXPECT_FALSE(m.measure(StandardCounts{}).has_value()) << m.name;
        StandardCounts noSentence = c;
        // Words without a sentence must give no value even where the arithmetic would work:
        // gulpease divides only by words and would come to 89 - 4000 / 80 = 39.
        noSentence.sentences = 0;
        EXPECT_FALSE(m.measure(noSentence).has_value()) << m.name;
    }
}

TEST(LanguageMeasures, BandsAtTheirEdges)
{
    // A score on an edge belongs to the band above it: infleszBand gives "very easy" at 80 and
    // "fairly easy" at 79.99. The lowest band has no floor, so -500 still gets words.
    const struct {
        BandWords (*band)(double);
        double score;
        // The wording in the text's own language first, then in English; both must match.
        BandWords words;
    } cases[] = {
        {infleszBand, 80, {"muy fácil", "very easy"}},
        {infleszBand, 79.99, {"bastante fácil", "fairly easy"}},
        {infleszBand, 55, {"normal", "normal"}},
        {infleszBand, 40, {"algo difícil", "somewhat difficult"}},
        {infleszBand, 39.99, {"muy difícil", "very difficult"}},
        {infleszBand, -500, {"muy difícil", "very difficult"}},
        {gulpeaseBand, 80, {"facile per chi ha la licenza elementare", "easy for a reader with primary schooling"}},
        {gulpeaseBand, 79.9,
            {"difficile per chi ha la licenza elementare", "hard for a reader with primary schooling"}},
        {gulpeaseBand, 59.9,
            {"difficile per chi ha la licenza media", "hard for a reader with middle-school schooling"}},
        {gulpeaseBand, 39.9,
            {"difficile per chi ha un diploma superiore", "hard for a reader with secondary schooling"}},
        {frenchFleschBand, 90, {"très facile", "very easy"}},
        {frenchFleschBand, 60, {"standard", "standard"}},
        {frenchFleschBand, 29.9, {"très difficile", "very difficult"}},
        {dutchFleschBand, 75, {"vrij makkelijk", "fairly easy"}},
        {dutchFleschBand, 50, {"vrij moeilijk", "fairly difficult"}},
        {dutchFleschBand, 30, {"moeilijk", "difficult"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.band(c.score), c.words) << c.score;
}

} // namespace
} // namespace vorlane
