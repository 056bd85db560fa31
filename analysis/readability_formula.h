#pragma once
// Averages, reading age, grade level and genre label from the four counts.

#include "readibility.h"

namespace vorlane {

// Fills the five floats and the label of `record` from its counts. When Sentences or Words
// is 0 they stay 0 and the label stays as it is ("(unknown)" after a scan's reset).
void applyReadabilityFormula(TReadibility& record);

// The genre label for a reading age; "(unknown)" for the gap between 5 and 6.
const char* readabilityLabelFor(double readingAge);

} // namespace vorlane
