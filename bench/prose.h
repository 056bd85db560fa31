/*
 * Builds the text one word at a time from a 32-bit generator with a fixed seed, so the same size
 * gives the same bytes on every run.
 */
#pragma once
// Synthetic English-like prose for the benchmarks: repeatable, with sentences, line breaks
// and punctuation in proportions like those of real documents.

#include <cstdint>
#include <string>

namespace vorlane::bench {

inline std::string makeProse(std::size_t bytes)
{
    static const char* const words[] = {
        "the", "lighthouse", "keeper", "climbed", "every", "evening", "with", "a", "lantern",
        "and", "notebook", "she", "wrote", "about", "weather", "boats", "colour", "of", "sea",
        "boy", "who", "fished", "from", "rocks", "Sunday", "never", "caught", "anything", "storm",
        "March", "tore", "roof", "off", "chapel", "left", "bell", "lying", "in", "grass", "1999",
        "it's", "well-known", "harbour", "gulls", "argued", "over", "wall", "town", "lights",
    };
    constexpr std::size_t wordCount = sizeof words / sizeof words[0];
    std::string text;
    // The last pass adds at most a ten-letter word, two characters of punctuation and CR LF, so
    // the text ends no more than 13 bytes past `bytes`.
    text.reserve(bytes + 64);
    std::uint32_t state = 12345;
    std::size_t inSentence = 0;
    std::size_t inLine = 0;
    while (text.size() < bytes) {
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat with short periods, so the word is picked from
        // bit 8 up.
        text += words[(state >> 8) % wordCount];
        ++inSentence;
        inLine += 1;
        // The limit is drawn anew after each word, between 6 and 19, so a sentence has 7 to 20
        // words.
        if (inSentence > 6 + (state >> 24) % 14) {
            text += (state & 16) ? ". " : "? ";
            inSentence = 0;
        } else {
            text += (state & 7) == 0 ? ", " : " ";
        }
        if (inLine > 60 + (state >> 20) % 60) {
            text += "\r\n";
            inLine = 0;
        }
    }
    return text;
}

} // namespace vorlane::bench
