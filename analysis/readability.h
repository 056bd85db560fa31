#pragma once
// The statistics record that one analysis fills and the main window shows.

#include <cstdint>
#include <string>

namespace vorlane {

struct Readability {
    std::int32_t Chars = 0;      // bytes counted as characters; 0 for an empty text
    std::int32_t Words = 0;      // space-to-non-space transitions; 0 for an empty text
    std::int32_t Sentences = 0;  // sentence ends (and line feeds when line breaks are sentences)
    std::int32_t Syllables = 0;  // vowel groups and digit syllables
    double WordsPerSentence = 0; // Words / Sentences; 0 when either count is 0
    double CharsPerWord = 0;     // Chars / Words; 0 when either count is 0
    double SyllablesPerWord = 0; // Syllables / Words; 0 when either count is 0
    double ReadingAge = 0;       // years, unclamped, may be negative
    double GradeLevel = 0;       // school grade, unclamped, may be negative
    std::string ReadabilityLabel; // genre label; "" before any scan, "(unknown)" when not computed
};

} // namespace vorlane
