/*
 * Computes readability scores from a text's counts and names the band a score falls in. The
 * formulas, apart from gulpease, go through measure, which turns the counts into averages and
 * gives none when there is no sentence or word to divide by. Scores come back unrounded and
 * unclamped. The band functions stand apart: each passes its own table to bandOf, and the caller
 * must pair a score with the table of its scale.
 */
#include "language_measures.h"

namespace vorlane {

namespace {

// The averages the formulas are written in; none without a sentence or a word.
struct Averages {
    double asl; // words per sentence
    double asw; // syllables per word
    double ms;  // per cent of words of 3 or more syllables
    double iw;  // per cent of words of more than 6 letters
    double es;  // per cent of words of 1 syllable
};

std::optional<Averages> averagesOf(const StandardCounts& c)
{
    if (c.sentences <= 0 || c.words <= 0)
        return std::nullopt;
    const double words = static_cast<double>(c.words);
    // The values follow the order of the members of Averages. All are doubles, so a swapped pair
    // would still compile and give wrong scores.
    return Averages{words / static_cast<double>(c.sentences), static_cast<double>(c.syllables) / words,
        100.0 * static_cast<double>(c.polysyllables) / words, 100.0 * static_cast<double>(c.longWords) / words,
        100.0 * static_cast<double>(c.monosyllables) / words};
}

template <typename Formula>
std::optional<double> measure(const StandardCounts& counts, Formula formula)
{
    const auto a = averagesOf(counts);
    if (!a)
        return std::nullopt;
    return formula(*a);
}

struct Band {
    double from; // the band's lowest score
    BandWords words;
};

// The array is taken by reference so that its length N is known here. Bounds are inclusive and
// nothing is rounded: in the French table 80 is "facile", 79.9 still "assez facile".
template <std::size_t N>
BandWords bandOf(double score, const Band (&bands)[N])
{
    // Highest band first; the last one takes every score below the others.
    for (const Band& band : bands) {
        if (score >= band.from)
            return band.words;
    }
    // Reached only by a score that passes no comparison, such as NaN, since the tables end in
    // -1e300.
    return bands[N - 1].words;
}

} // namespace

std::optional<double> amstad(const StandardCounts& counts)
{
    return measure(counts, [](const Averages& a) { return 180.0 - a.asl - 58.5 * a.asw; });
}

std::optional<double> wstf1(const StandardCounts& counts)
{
    // ms, iw and es are per cents, not shares: with ms 20, asl 10, iw 30 and es 50 the grade is
    // 3.87 + 1.672 + 3.891 - 1.635 - 0.875 = 6.923.
    return measure(counts,
        [](const Averages& a) { return 0.1935 * a.ms + 0.1672 * a.asl + 0.1297 * a.iw - 0.0327 * a.es - 0.875; });
}

std::optional<double> wstf2(const StandardCounts& counts)
{
    return measure(counts, [](const Averages& a) { return 0.2007 * a.ms + 0.1682 * a.asl + 0.1373 * a.iw - 2.779; });
}

std::optional<double> wstf3(const StandardCounts& counts)
{
    return measure(counts, [](const Averages& a) { return 0.2963 * a.ms + 0.1905 * a.asl - 1.1144; });
}

std::optional<double> wstf4(const StandardCounts& counts)
{
    return measure(counts, [](const Averages& a) { return 0.2744 * a.ms + 0.2656 * a.asl - 1.693; });
}

std::optional<double> kandelMoles(const StandardCounts& counts)
{
    return measure(counts, [](const Averages& a) { return 207.0 - 1.015 * a.asl - 73.6 * a.asw; });
}

std::optional<double> fernandezHuerta(const StandardCounts& counts)
{
    return measure(counts, [](const Averages& a) { return 206.84 - 60.0 * a.asw - 1.02 * a.asl; });
}

std::optional<double> szigrisztPazos(const StandardCounts& counts)
{
    return measure(counts, [](const Averages& a) { return 206.835 - 62.3 * a.asw - a.asl; });
}

std::optional<double> gulpease(const StandardCounts& counts)
{
    // Averages holds no letters, so this formula works on the counts and needs its own guard
    // against dividing by zero.
    if (counts.sentences <= 0 || counts.words <= 0)
        return std::nullopt;
    // 5 sentences, 100 words and 450 letters give 89 + (1500 - 4500) / 100 = 59, in the band from
    // 40.
    return 89.0
        + (300.0 * static_cast<double>(counts.sentences) - 10.0 * static_cast<double>(counts.letters))
        / static_cast<double>(counts.words);
}

std::optional<double> fleschVacca(const StandardCounts& counts)
{
    // asw is per word, hence the factor 100 for syllables per 100 words: with asw 2 and asl 15,
    // 217 - 19.5 - 120 = 77.5.
    return measure(counts, [](const Averages& a) { return 217.0 - 1.3 * a.asl - 0.6 * (100.0 * a.asw); });
}

std::optional<double> fleschDouma(const StandardCounts& counts)
{
    return measure(counts, [](const Averages& a) { return 206.84 - 0.93 * a.asl - 0.77 * (100.0 * a.asw); });
}

BandWords frenchFleschBand(double score)
{
    static constexpr Band Bands[] = {
        {90, {"très facile", "very easy"}},
        {80, {"facile", "easy"}},
        {70, {"assez facile", "fairly easy"}},
        {60, {"standard", "standard"}},
        {50, {"assez difficile", "fairly difficult"}},
        {30, {"difficile", "difficult"}},
        {-1e300, {"très difficile", "very difficult"}},
    };
    return bandOf(score, Bands);
}

BandWords dutchFleschBand(double score)
{
    static constexpr Band Bands[] = {
        {90, {"zeer makkelijk", "very easy"}},
        {80, {"makkelijk", "easy"}},
        {70, {"vrij makkelijk", "fairly easy"}},
        {60, {"standaard", "standard"}},
        {50, {"vrij moeilijk", "fairly difficult"}},
        {30, {"moeilijk", "difficult"}},
        {-1e300, {"zeer moeilijk", "very difficult"}},
    };
    return bandOf(score, Bands);
}

BandWords infleszBand(double score)
{
    // The order matters: bandOf stops at the first bound a score reaches, so with 40 placed first
    // a score of 85 would land there.
    static constexpr Band Bands[] = {
        {80, {"muy fácil", "very easy"}},
        {65, {"bastante fácil", "fairly easy"}},
        {55, {"normal", "normal"}},
        {40, {"algo difícil", "somewhat difficult"}},
        {-1e300, {"muy difícil", "very difficult"}},
    };
    return bandOf(score, Bands);
}

BandWords gulpeaseBand(double score)
{
    static constexpr Band Bands[] = {
        {80, {"facile per chi ha la licenza elementare", "easy for a reader with primary schooling"}},
        {60, {"difficile per chi ha la licenza elementare", "hard for a reader with primary schooling"}},
        {40, {"difficile per chi ha la licenza media", "hard for a reader with middle-school schooling"}},
        {-1e300, {"difficile per chi ha un diploma superiore", "hard for a reader with secondary schooling"}},
    };
    return bandOf(score, Bands);
}

} // namespace vorlane
