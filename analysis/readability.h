#pragma once
// The statistics record that one analysis fills and the main window shows.

#include <cstdint>
#include <string>

namespace vorlane {

struct Readability {
    std::int32_t chars = 0;      // bytes counted as characters; 0 for an empty text
    std::int32_t words = 0;      // space-to-non-space transitions; 0 for an empty text
    std::int32_t sentences = 0;  // sentence ends (and line feeds when line breaks are sentences)
    std::int32_t syllables = 0;  // vowel groups and digit syllables
    double wordsPerSentence = 0; // words / sentences; 0 when either count is 0
    double charsPerWord = 0;     // chars / words; 0 when either count is 0
    double syllablesPerWord = 0; // syllables / words; 0 when either count is 0
    double readingAge = 0;       // years, unclamped, may be negative
    double gradeLevel = 0;       // school grade, unclamped, may be negative
    std::string label;           // genre label; "" before any scan, "(unknown)" when not computed
};

} // namespace vorlane
