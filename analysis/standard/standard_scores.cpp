// The published readability formulas on the standard counts.

#include <cmath>

#include "standard_text.h"

namespace vorlane {

// Plain sums, so the counts of pieces segmented apart can be merged in any order. Scores are
// ratios and do not add up: they are made from the merged totals.
StandardCounts& StandardCounts::operator+=(const StandardCounts& other)
{
    sentences += other.sentences;
    words += other.words;
    syllables += other.syllables;
    polysyllables += other.polysyllables;
    monosyllables += other.monosyllables;
    letters += other.letters;
    characters += other.characters;
    longWords += other.longWords;
    dictionaryWords += other.dictionaryWords;
    return *this;
}

StandardScores standardScores(const StandardCounts& c)
{
    StandardScores scores;
    // Both are divisors below, so a text without words leaves the scores as constructed.
    if (c.sentences <= 0 || c.words <= 0)
        return scores;
    const double words = static_cast<double>(c.words);
    const double sentences = static_cast<double>(c.sentences);
    const double wordsPerSentence = words / sentences;
    const double syllablesPerWord = static_cast<double>(c.syllables) / words;
    const double polysyllables = static_cast<double>(c.polysyllables);
    // With 100 words, 5 sentences and 150 syllables: 20 words per sentence and 1.5 syllables per
    // word give 206.835 - 20.3 - 126.9 = 59.635.
    scores.fleschReadingEase = 206.835 - 1.015 * wordsPerSentence - 84.6 * syllablesPerWord;
    scores.fleschKincaidGrade = 0.39 * wordsPerSentence + 11.8 * syllablesPerWord - 15.59;
    scores.gunningFog = 0.4 * (wordsPerSentence + 100.0 * polysyllables / words);
    scores.smog = 1.0430 * std::sqrt(polysyllables * 30.0 / sentences) + 3.1291;
    const double lettersPer100Words = 100.0 * static_cast<double>(c.letters) / words;
    const double sentencesPer100Words = 100.0 * sentences / words;
    scores.colemanLiau = 0.0588 * lettersPer100Words - 0.296 * sentencesPer100Words - 15.8;
    scores.ari = 4.71 * static_cast<double>(c.characters) / words + 0.5 * wordsPerSentence - 21.43;
    scores.lix = wordsPerSentence + 100.0 * static_cast<double>(c.longWords) / words;
    return scores;
}

bool mostlyEnglish(const StandardCounts& counts)
{
    // Doubling keeps this in whole numbers: 5 of 10 words pass, 5 of 11 do not. Zero words pass
    // too, so callers taking samples test for that themselves.
    return counts.dictionaryWords * 2 >= counts.words;
}

StandardFigures standardFiguresOf(const StandardCounts& counts)
{
    return {counts, standardScores(counts), mostlyEnglish(counts)};
}

double sentenceGrade(std::int32_t words, std::int32_t syllables)
{
    return 0.39 * words + 11.8 * syllables / static_cast<double>(words) - 15.59;
}

} // namespace vorlane
