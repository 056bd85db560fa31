#include "analysis.h"

namespace vorlane {

void Analysis::FindOccurrences(std::string_view word, int limit, int& count, std::string& text) const
{
    (void)word;
    (void)limit;
    count = 0;
    text.clear();
}

} // namespace vorlane
