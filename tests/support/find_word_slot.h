#pragma once
// A counting list of "word|count" entries kept in order by binary search and insertion: the
// slow, plain way of counting words that the word lists are checked against.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vorlane::testing {

// Binary search among the entries of a counting list ("word|count", in strictly ascending
// byte order of their words) for a non-empty lower-case `word`. When `found`, `slot` is the
// index of the word's entry; otherwise it is where an entry for the word belongs (the list's
// length when after the last one). An empty list or word gives slot 0, not found.
inline void findWordSlot(const std::vector<std::string>& countingList, std::string_view word, std::size_t& slot,
                         bool& found)
{
    const auto wordPartOf = [](std::string_view entry) { return entry.substr(0, entry.find('|')); };
    slot = 0;
    found = false;
    if (countingList.empty() || word.empty())
        return;
    std::size_t lo = 0;
    std::size_t hi = countingList.size() - 1;
    while (lo + 1 < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (wordPartOf(countingList[mid]) < word)
            lo = mid;
        else
            hi = mid;
    }
    const int againstLo = word.compare(wordPartOf(countingList[lo]));
    if (againstLo == 0) {
        slot = lo;
        found = true;
        return;
    }
    if (againstLo < 0) {
        slot = lo; // only ever 0: every entry before lo is smaller than the word
        return;
    }
    const int againstHi = word.compare(wordPartOf(countingList[hi]));
    slot = againstHi > 0 ? hi + 1 : hi;
    found = againstHi == 0;
}

} // namespace vorlane::testing
