#pragma once
// What the pictures of a document's sentences show, from its standard sentences: each
// sentence's own Flesch-Kincaid grade, length and band (the sentence strip, one cell per sentence
// in document order), the histogram of their grades and the histogram of their lengths.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/standard/sentence_band.h"
#include "analysis/standard/standard_text.h"

namespace vorlane {

struct SentenceMark {
    double grade = 0;                     // its own Flesch-Kincaid grade, unrounded
    std::int32_t words = 0;               // at least 1
    ReadingBand band = ReadingBand::Easy; // as the sentence view bands it (gradeBandOf)

    bool operator==(const SentenceMark&) const = default;
};

SentenceMark sentenceMarkOf(const StandardSentence& sentence);

// One mark per sentence of `model` (the whole model or its sentences alone), in document order.
std::vector<SentenceMark> sentenceMarksOf(const StandardText& model);

struct HistogramBin {
    std::string label; // "below 1", "7", "18 and over"; "1-5", "61 and over"
    std::int64_t sentences = 0;
    ReadingBand band = ReadingBand::Easy; // the grade bins' band; Easy for the length bins

    bool operator==(const HistogramBin&) const = default;
};

// Grades in bins of one grade: "below 1", then "1" (grades from 1 up to 2) to "17", then
// "18 and over"; 19 bins, empty ones included. A bin's band is that of its lowest grade: light
// from 9, stronger from 12, strongest from 16. Every sentence counts, however short.
inline constexpr int HighestGradeBin = 18;
std::vector<HistogramBin> gradeHistogram(std::span<const SentenceMark> marks);

// Lengths in words in bins of LengthBinWords: "1-5", "6-10", ..., "56-60", "61 and over"; 13
// bins, empty ones included.
inline constexpr int LengthBinWords = 5;
inline constexpr int LongestLengthBin = 60;
std::vector<HistogramBin> lengthHistogram(std::span<const SentenceMark> marks);

// How a band is named where a picture's legend and table name it: "under 9", "9 to 12",
// "12 to 16", "16 and over".
std::string_view bandName(ReadingBand band);

} // namespace vorlane
