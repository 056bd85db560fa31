#pragma once
// The dictionary's syllable counts, generated at build time by make_syllable_table: one string
// of entries, each a lower-case headword of letters a-z followed by the byte '0' + syllables.

#include <cstddef>

namespace vorlane::standard_detail {

extern const char SyllableTable[];
extern const std::size_t SyllableTableSize;
extern const int SyllableTableEntries;

} // namespace vorlane::standard_detail
