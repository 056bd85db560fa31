#pragma once
// Unicode lower case of a word, for the repetition lists.

#include <string>
#include <string_view>

namespace vorlane {

// `utf8` in Unicode lower case (full case mapping, no language rules), as UTF-8. A text that
// is not valid UTF-8 keeps its invalid bytes as U+FFFD.
std::string unicodeLowerCase(std::string_view utf8);

} // namespace vorlane
