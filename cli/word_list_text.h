#pragma once
// The word lists in vorlane-scan's JSON.

#include <string>

#include "analysis/word_frequency.h"

namespace vorlane::cli {

// The list, A to Z or by count, as a JSON array of [word, count] pairs; "[]" for an empty list.
// Words are encoded as raw bytes (jsonBytes), counts as the decimal numbers they are.
std::string jsonWordList(const WordCountList& list, bool byCount);

} // namespace vorlane::cli
