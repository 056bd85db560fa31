#pragma once
// UTF-16 bytes of a UTF-8 text, as Windows editors save "Unicode" text, for the tests.

#include <string>
#include <string_view>

namespace vorlane::testing {

// `utf8` (valid UTF-8) as UTF-16 bytes, little- or big-endian, without a byte-order mark.
inline std::string utf16(std::string_view utf8, bool bigEndian)
{
    std::string bytes;
    const auto put = [&](char32_t unit) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes.push_back(bigEndian ? high : low);
        bytes.push_back(bigEndian ? low : high);
    };
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t character = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k)
            character = (character << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += length;
        if (character >= 0x10000) {
            put(0xD800 + ((character - 0x10000) >> 10));
            put(0xDC00 + ((character - 0x10000) & 0x3FF));
        } else {
            put(character);
        }
    }
    return bytes;
}

} // namespace vorlane::testing
