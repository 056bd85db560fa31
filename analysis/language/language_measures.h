#pragma once
// The readability measures made for German, French, Spanish, Italian and Dutch, with their
// published constants, as pure functions of the standard counts (standard_text.h), so that a
// row of the measure table can call each one. Each is none for a text without a sentence or
// a word. The averages they are written in:
//   ASL words per sentence, ASW syllables per word,
//   MS per cent of words of 3 or more syllables, IW per cent of words of more than 6 letters,
//   ES per cent of words of 1 syllable.

#include <optional>
#include <string_view>

#include "analysis/standard/standard_text.h"

namespace vorlane {

// German.
// Amstad's reading ease (1978), Flesch's scale for German: 180 - ASL - 58.5 ASW.
std::optional<double> amstad(const StandardCounts& counts);
// The four Wiener Sachtextformeln (Bamberger and Vanecek 1984), a school grade from 4 to 15:
// WSTF1 0.1935 MS + 0.1672 ASL + 0.1297 IW - 0.0327 ES - 0.875
// WSTF2 0.2007 MS + 0.1682 ASL + 0.1373 IW - 2.779
// WSTF3 0.2963 MS + 0.1905 ASL - 1.1144
// WSTF4 0.2744 MS + 0.2656 ASL - 1.693
std::optional<double> wstf1(const StandardCounts& counts);
std::optional<double> wstf2(const StandardCounts& counts);
std::optional<double> wstf3(const StandardCounts& counts);
std::optional<double> wstf4(const StandardCounts& counts);

// French: Kandel and Moles (1958), 207 - 1.015 ASL - 73.6 ASW.
std::optional<double> kandelMoles(const StandardCounts& counts);

// Spanish.
// Fernández Huerta (1959), 206.84 - 60 ASW - 1.02 ASL. Written with ASL in words per sentence:
// the form often printed with sentences per 100 words gives that term the wrong sign.
std::optional<double> fernandezHuerta(const StandardCounts& counts);
// Szigriszt-Pazos perspicuity (1993), 206.835 - 62.3 ASW - ASL; read with the INFLESZ bands.
std::optional<double> szigrisztPazos(const StandardCounts& counts);

// Italian.
// Gulpease (1988): 89 + (300 sentences - 10 letters) / words, 0 (hardest) to 100.
std::optional<double> gulpease(const StandardCounts& counts);
// Flesch-Vacca in Franchina and Vacca's 1986 form: 217 - 1.3 ASL - 0.6 syllables per 100 words.
std::optional<double> fleschVacca(const StandardCounts& counts);

// Dutch: Flesch-Douma (1960), 206.84 - 0.93 ASL - 0.77 syllables per 100 words.
std::optional<double> fleschDouma(const StandardCounts& counts);

// The words of a published band, in the language the scale was made for and in English.
struct BandWords {
    std::string_view own;
    std::string_view english;

    bool operator==(const BandWords&) const = default;
};

// Flesch's bands of a reading-ease score (90 and over very easy, 80 easy, 70 fairly easy, 60
// standard, 50 fairly difficult, 30 difficult, below 30 very difficult) in French, for
// Kandel-Moles, and in Dutch, for Flesch-Douma.
BandWords frenchFleschBand(double score);
BandWords dutchFleschBand(double score);
// The INFLESZ bands of Szigriszt-Pazos: below 40 muy difícil, 40 algo difícil, 55 normal,
// 65 bastante fácil, 80 and over muy fácil.
BandWords infleszBand(double score);
// Gulpease's bands: below 40 hard for a reader with secondary schooling, below 60 for one with
// middle school, below 80 for one with primary school, 80 and over easy for all three.
BandWords gulpeaseBand(double score);

} // namespace vorlane
