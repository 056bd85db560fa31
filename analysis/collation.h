#pragma once
// The one case-insensitive collation of the program: the tie order of the by-count word
// list and the order of the settings file's lines.

#include <string_view>

namespace vorlane {

// <0, 0 or >0 as a sorts before, with or after b. Bytes compare as unsigned values with
// 'A'..'Z' folded to 'a'..'z', so words of small letters sort alphabetically and digits come
// before letters. Texts equal but for letter case are ordered by their raw bytes, so the
// order is total and sorting is deterministic.
int collateCompare(std::string_view a, std::string_view b);

// True when a sorts before b.
inline bool collateLess(std::string_view a, std::string_view b)
{
    return collateCompare(a, b) < 0;
}

} // namespace vorlane
