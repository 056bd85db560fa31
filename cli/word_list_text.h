#pragma once
// Reading the word-list lines ("word - count" CR LF) back for vorlane-scan's output.

#include <cstdint>
#include <string>
#include <string_view>

namespace vorlane::cli {

// The count on `word`'s line of `list`, or 0 when the list has no line for it.
std::uint64_t countInWordList(std::string_view list, std::string_view word);

// The list as a JSON array of [word, count] pairs in list order; "[]" for an empty list.
// Words are encoded as raw bytes (jsonBytes), counts as the decimal numbers they are.
std::string jsonWordList(std::string_view list);

} // namespace vorlane::cli
