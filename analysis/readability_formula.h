#pragma once
// Averages, reading age, grade level and genre label from the four counts.

#include <cstdint>

#include "readability.h"

namespace vorlane {

// Fills the five floats and the label of `record` from its counts. When Sentences or Words
// is 0 they stay 0 and the label stays as it is ("(unknown)" after a scan's reset).
void applyReadabilityFormula(Readability& record);

// The reading age that the record gets for these counts (both `words` and `sentences` above 0),
// in the same precision and with the same conversions.
double readingAgeOf(std::int32_t words, std::int32_t sentences, std::int32_t syllables);

// The genre label for a reading age; "(unknown)" for the gap between 5 and 6.
const char* readabilityLabelFor(double readingAge);

} // namespace vorlane
