/*
 * Reduces sentences to marks and counts the marks into fixed rows of bins. Both histograms label
 * their bins before counting, so empty ones still appear, and each mark adds one to a single bin,
 * so the counts add up to the number of marks.
 */
#include "sentence_pictures.h"

#include <cmath>

namespace vorlane {

SentenceMark sentenceMarkOf(const StandardSentence& sentence)
{
    return {sentence.grade, sentence.words, gradeBandOf(sentence.grade, sentence.words)};
}

std::vector<SentenceMark> sentenceMarksOf(const StandardText& model)
{
    std::vector<SentenceMark> marks;
    marks.reserve(model.sentences.size());
    for (const StandardSentence& sentence : model.sentences)
        marks.push_back(sentenceMarkOf(sentence));
    return marks;
}

std::vector<HistogramBin> gradeHistogram(std::span<const SentenceMark> marks)
{
    std::vector<HistogramBin> bins(HighestGradeBin + 1);
    // A bin's index is its lowest grade; this one holds everything lower and keeps the default
    // band Easy.
    bins[0].label = "below 1";
    for (int grade = 1; grade < HighestGradeBin; ++grade) {
        bins[grade].label = std::to_string(grade);
        bins[grade].band = gradeBand(grade);
    }
    bins[HighestGradeBin].label = std::to_string(HighestGradeBin) + " and over";
    bins[HighestGradeBin].band = gradeBand(HighestGradeBin);
    for (const SentenceMark& mark : marks) {
        // Not a number (never made by the model) counts as below 1, as gradeBand() takes it.
        const double grade = std::isnan(mark.grade) ? 0 : mark.grade;
        // Both ends are tested before the cast, because converting a double that does not fit an
        // int is undefined. 7.9 goes to bin 7, 18 and 40 to bin 18, -2 to bin 0.
        const int bin = grade < 1 ? 0 : grade >= HighestGradeBin ? HighestGradeBin : static_cast<int>(grade);
        ++bins[bin].sentences;
    }
    return bins;
}

std::vector<HistogramBin> lengthHistogram(std::span<const SentenceMark> marks)
{
    // LongestLengthBin must be a multiple of LengthBinWords, so that the last closed bin ends
    // exactly there: 60 / 5 + 1 = 13 bins.
    constexpr int Bins = LongestLengthBin / LengthBinWords + 1;
    std::vector<HistogramBin> bins(Bins);
    for (int bin = 0; bin + 1 < Bins; ++bin)
        bins[bin].label = std::to_string(bin * LengthBinWords + 1) + '-' + std::to_string((bin + 1) * LengthBinWords);
    bins[Bins - 1].label = std::to_string(LongestLengthBin + 1) + " and over";
    for (const SentenceMark& mark : marks) {
        const int words = mark.words < 1 ? 1 : mark.words;
        // Taking one off keeps a bin's upper end inside it: 5 words give 4 / 5 = 0, 6 give 1 and
        // 60 give 11.
        const int bin = words > LongestLengthBin ? Bins - 1 : (words - 1) / LengthBinWords;
        ++bins[bin].sentences;
    }
    return bins;
}

std::string_view bandName(ReadingBand band)
{
    switch (band) {
    case ReadingBand::Light:
        return "9 to 12";
    case ReadingBand::Stronger:
        return "12 to 16";
    case ReadingBand::Strongest:
        return "16 and over";
    case ReadingBand::Easy:
        break;
    }
    return "under 9";
}

} // namespace vorlane
