#include "readability_formula.h"

namespace vorlane {

namespace {

// The formula is evaluated in 80-bit extended precision (long double on x86-64), each stored
// figure converted to a 64-bit double once. The constants are the extended values nearest
// 0.39, 11.8, 6.59 and 10.59. The offsets are deliberately not the usual 15.59.
constexpr long double WordsPerSentenceWeight = 0.39L;
constexpr long double SyllablesPerWordWeight = 11.8L;
constexpr long double ReadingAgeOffset = 6.59L;
constexpr long double GradeLevelOffset = 10.59L;

struct Averages {
    double wordsPerSentence;
    double syllablesPerWord;
};

// Each division in extended precision, converted to a double once.
Averages averagesOf(std::int32_t words, std::int32_t sentences, std::int32_t syllables)
{
    const long double wordCount = words;
    return {static_cast<double>(wordCount / static_cast<long double>(sentences)),
        static_cast<double>(static_cast<long double>(syllables) / wordCount)};
}

// The weighted sum of the two stored averages, before an offset is taken off.
long double weightedSum(const Averages& averages)
{
    return WordsPerSentenceWeight * static_cast<long double>(averages.wordsPerSentence)
        + SyllablesPerWordWeight * static_cast<long double>(averages.syllablesPerWord);
}

} // namespace

double readingAgeOf(std::int32_t words, std::int32_t sentences, std::int32_t syllables)
{
    return static_cast<double>(weightedSum(averagesOf(words, sentences, syllables)) - ReadingAgeOffset);
}

const char* readabilityLabelFor(double readingAge)
{
    // Each later test that holds replaces the label; the exact thresholds leave (5, 6) unlabelled.
    const char* label = "(unknown)";
    if (!(readingAge > 5))
        label = "Primer";
    if (readingAge >= 6)
        label = "Children's story";
    if (readingAge >= 8)
        label = "Young adult fiction";
    if (readingAge >= 12)
        label = "Adult fiction";
    if (readingAge >= 14)
        label = "News article";
    if (readingAge >= 16)
        label = "High school essay";
    if (readingAge >= 18)
        label = "College thesis";
    return label;
}

void applyReadabilityFormula(Readability& record)
{
    if (record.sentences == 0 || record.words == 0)
        return;
    const Averages averages = averagesOf(record.words, record.sentences, record.syllables);
    record.wordsPerSentence = averages.wordsPerSentence;
    record.charsPerWord
        = static_cast<double>(static_cast<long double>(record.chars) / static_cast<long double>(record.words));
    record.syllablesPerWord = averages.syllablesPerWord;

    const long double sum = weightedSum(averages);
    record.readingAge = static_cast<double>(sum - ReadingAgeOffset);
    record.gradeLevel = static_cast<double>(sum - GradeLevelOffset);
    record.label = readabilityLabelFor(record.readingAge);
}

} // namespace vorlane
