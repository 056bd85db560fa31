#pragma once
// Substring search and split helpers shared by the whole program.
// Positions count from 1; 0 means "not found".

#include <cstddef>
#include <string>
#include <string_view>

namespace vorlane {

// Position of the first occurrence of `pattern` in `text` at or after `start`, or 0.
// A start past the last possible position is pulled back to it; a start below 1 acts as 1.
// mode 0 folds only the bytes 'A'..'Z' to 'a'..'z'; mode 1 compares exactly; other modes give 0.
std::ptrdiff_t findFrom(std::string_view pattern, std::string_view text, std::ptrdiff_t start, int mode = 0);

// Splits `text` at the first exact occurrence of `separator`. `before` and `after` are
// written only when the separator is found; otherwise they keep the caller's values.
void splitAt(std::string_view text, std::string_view separator, std::string& before, std::string& after);

} // namespace vorlane
