#pragma once
// The language of a text, found by CLD2 (Debian's libcld2: quadgram statistics over 80 and more
// languages) on a bounded leading sample of its words, so that the language, and with it the
// locale the standard text model segments in, is known before the model reads the rest.
//
// The sample: the text read as the standard model reads it (valid UTF-8 as UTF-8, any other
// byte as Windows-1252), its words of letters, kana or ideographs by ICU's word boundaries
// (numbers, punctuation and markup signs left out), joined by spaces: the first
// LanguageSampleWords of them, from at most LanguageSampleBytes of the text.

#include <cstddef>
#include <string>
#include <string_view>

namespace vorlane {

constexpr std::size_t LanguageSampleWords = 2000;
constexpr std::size_t LanguageSampleBytes = std::size_t(1) << 20;

// Below these the detection is unreliable whatever CLD2 says: a sample of fewer letters, or a
// language that holds less of the sample (a mixed text).
constexpr std::size_t ReliableSampleLetters = 60;
constexpr double ReliableConfidence = 0.70;

struct LanguageDetection {
    // The language CLD2 found most of the sample in: ISO 639-1 in lower case ("he" where CLD2
    // says "iw", "zh" for either script of Chinese), ISO 639-2/3 for a language without a
    // two-letter code; empty when it found none (no letters, or nothing it knows).
    std::string code;
    // The share of the sample's letters CLD2 gives that language: 0 to 1 (0 without a code).
    double confidence = 0;
    // CLD2 judged the answer reliable, the sample holds ReliableSampleLetters and the
    // confidence reaches ReliableConfidence.
    bool reliable = false;
    bool detectorReliable = false; // CLD2's own judgement
    std::size_t sampleWords = 0;
    std::size_t sampleLetters = 0; // the bytes of letters CLD2 scored

    bool operator==(const LanguageDetection&) const = default;
};

LanguageDetection detectLanguage(std::string_view text);

// The sample detectLanguage reads (UTF-8), for tests and the benchmark.
std::string languageSample(std::string_view text);

// The language to read a text in: the detected one when the detection is reliable, else
// `fallback` (the user's default; English unless they chose another).
std::string readingLanguage(const LanguageDetection& detection, std::string_view fallback);

} // namespace vorlane
