// The standard counts added up, and the figures made from them.

#include "standard_text.h"

namespace vorlane {

// Counts made apart, as by the feed's workers, are joined here; a count missing from this list
// would be lost from the sum.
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

bool mostlyEnglish(const StandardCounts& counts)
{
    // Doubling avoids a division: 5 of 10 words are enough, and a text without words passes as 0
    // >= 0.
    return counts.dictionaryWords * 2 >= counts.words;
}

StandardFigures standardFiguresOf(const StandardCounts& counts, ParagraphRule rule)
{
    return {counts, mostlyEnglish(counts), std::nullopt, rule, {}};
}

double sentenceGrade(std::int32_t words, std::int32_t syllables)
{
    // 10 words with 15 syllables give 3.9 + 17.7 - 15.59 = 6.01. `words` is the divisor, so it
    // must be above 0.
    return 0.39 * words + 11.8 * syllables / static_cast<double>(words) - 15.59;
}

} // namespace vorlane
