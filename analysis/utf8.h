/*
 * Turns one code point into one to four UTF-8 bytes, the count chosen by its size, and appends
 * them to a string in a single call.
 */
#pragma once
// Encoding a character as UTF-8.

#include <cstddef>
#include <string>

namespace vorlane {

// Appends the UTF-8 of `character` (at most U+10FFFF) to `out`.
inline void appendUtf8(std::string& out, char32_t character)
{
    char bytes[4];
    std::size_t length = 0;
    if (character < 0x80) {
        bytes[length++] = static_cast<char>(character);
    } else if (character < 0x800) {
        bytes[length++] = static_cast<char>(0xC0 | (character >> 6));
        bytes[length++] = static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        // Four, six and six bits go into the three bytes: U+20AC becomes E2 82 AC.
        bytes[length++] = static_cast<char>(0xE0 | (character >> 12));
        bytes[length++] = static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        bytes[length++] = static_cast<char>(0x80 | (character & 0x3F));
    } else {
        bytes[length++] = static_cast<char>(0xF0 | (character >> 18));
        bytes[length++] = static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        bytes[length++] = static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        bytes[length++] = static_cast<char>(0x80 | (character & 0x3F));
    }
    // The explicit length lets U+0000 be appended as a real zero byte.
    out.append(bytes, length);
}

} // namespace vorlane
