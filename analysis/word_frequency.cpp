#include "analysis.h"

namespace vorlane {

void Analysis::BuildWordFrequency()
{
    // The word lists arrive with their own module.
    WordsAtoZ.clear();
    WordsByFrequency.clear();
}

} // namespace vorlane
