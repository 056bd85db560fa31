#pragma once
// How hard a standard sentence reads, in the bands the sentence view colours and the pictures
// of a document's sentences draw: by its own unrounded Flesch-Kincaid grade, under 9 none, from 9
// light, from 12 stronger, from 16 strongest. A sentence of fewer than MinBandedWords words
// (a heading, a fragment of dialogue) gets no band whatever its grade.

#include <optional>

namespace vorlane {

// For Vorlane's own spans the same bands stand for reading ages (the sentence view's
// readingBandOf()).
enum class ReadingBand { Easy, Light, Stronger, Strongest };

inline constexpr int MinBandedWords = 5;

// The band of a grade alone, whatever the sentence's length (a histogram's bin of grades).
constexpr ReadingBand gradeBand(double grade)
{
    if (!(grade >= 9))
        return ReadingBand::Easy;
    if (grade >= 16)
        return ReadingBand::Strongest;
    return grade >= 12 ? ReadingBand::Stronger : ReadingBand::Light;
}

// The band of a standard sentence of `words` words; none without a grade.
constexpr ReadingBand gradeBandOf(std::optional<double> grade, int words)
{
    return grade && words >= MinBandedWords ? gradeBand(*grade) : ReadingBand::Easy;
}

} // namespace vorlane
