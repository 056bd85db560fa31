/*
 * Turns raw document bytes into text fit to show. displayUtf8 asks validUtf8Length at each
 * position: a valid sequence is copied whole, and a byte that starts none is looked up in the
 * Windows-1252 table and re-encoded. Escaping control characters is a separate pass that leaves
 * the encoding unchecked.
 */
#include "display_text.h"

#include "utf8.h"

namespace vorlane {

namespace {

// Windows-1252 for 0x80..0x9F; the five unassigned bytes keep their C1 code points.
constexpr char16_t Windows1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6,
    0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013,
    0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

// `pos` must be below text.size(): the lead byte is read without a test.
std::size_t validUtf8Length(std::string_view text, std::size_t pos)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0 a second byte below A0 would be overlong; after ED one above 9F would make a
        // surrogate.
        if (lead == 0xE0)
            low = 0xA0;
        if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // The size test comes first, so a sequence cut off by the end gives 0 before anything past it
    // is read.
    if (pos + length > text.size() || byte(pos + 1) < low || byte(pos + 1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(pos + i) < 0x80 || byte(pos + i) > 0xBF)
            return 0;
    }
    return length;
}

char32_t windows1252Character(unsigned char c)
{
    return c >= 0x80 && c < 0xA0 ? Windows1252High[c - 0x80] : c;
}

std::string escapedControlCharacters(std::string_view text)
{
    constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Unsigned, so bytes from 0x80 up do not compare as negative and get escaped.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            out += c;
            continue;
        }
        out += "\\x";
        out += Hex[byte >> 4];
        out += Hex[byte & 0x0F];
    }
    return out;
}

std::string displayUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t pos = 0; pos < bytes.size();) {
        if (const std::size_t length = validUtf8Length(bytes, pos); length > 0) {
            out.append(bytes.substr(pos, length));
            pos += length;
            continue;
        }
        // One byte is consumed, so a broken sequence is retried from its next byte. ASCII never
        // gets here, which keeps the index from going negative: 0x93 takes entry 19, U+201C.
        const auto c = static_cast<unsigned char>(bytes[pos++]);
        appendUtf8(out, c < 0xA0 ? Windows1252High[c - 0x80] : c);
    }
    return out;
}

} // namespace vorlane
