/*
 * Orders two texts by their first differing folded byte, then by length, then by raw bytes.
 */
#include "collation.h"

#include "char_classes.h"

namespace vorlane {

int collateCompare(std::string_view a, std::string_view b)
{
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(asciiLower(a[i]));
        const auto y = static_cast<unsigned char>(asciiLower(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    // "Word" and "word" get here: 'W' (0x57) is below 'w' (0x77), giving -1.
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

} // namespace vorlane
