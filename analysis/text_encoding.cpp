/*
 * Tells a text's encoding from its opening bytes and turns UTF-16 into UTF-8 across pieces of
 * input. Each decode() call joins bytes into 16-bit units, passes them through unit() to pair
 * surrogates, and lets put() write the UTF-8. A leftover byte and a waiting high surrogate carry
 * over between calls, so pieces must come in order, with finish() after the last. The output
 * pointer is advanced without a bounds check; the caller provides the room.
 */
#include "text_encoding.h"

#include <algorithm>

namespace vorlane {

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LeMark = "\xFF\xFE";
constexpr std::string_view Utf16BeMark = "\xFE\xFF";

constexpr char32_t ReplacementCharacter = 0xFFFD;

} // namespace

TextEncodingMark textEncodingOf(std::string_view head)
{
    if (head.starts_with(Utf8Mark))
        return {TextEncoding::Utf8, Utf8Mark.size()};
    if (head.starts_with(Utf16LeMark))
        return {TextEncoding::Utf16Le, Utf16LeMark.size()};
    if (head.starts_with(Utf16BeMark))
        return {TextEncoding::Utf16Be, Utf16BeMark.size()};

    // An odd last byte is left out of the count, and a head of one byte gives zero units, which
    // mostly() rejects.
    const std::size_t units = std::min(head.size(), EncodingHeadSize) / 2;
    std::size_t evenNuls = 0;
    std::size_t oddNuls = 0;
    for (std::size_t i = 0; i < units; ++i) {
        evenNuls += head[2 * i] == '\0' ? 1 : 0;
        oddNuls += head[2 * i + 1] == '\0' ? 1 : 0;
    }
    // The high bytes of Latin text are NUL; a low byte is NUL only for the rare character
    // U+xx00 (or a low surrogate such as that of U+1F600).
    const auto mostly = [units](std::size_t nuls) { return units > 0 && 4 * nuls >= 3 * units; };
    // With a full head of 512 units, one side needs at least 384 NULs and the other at most 32.
    // Below 16 units, a single NUL on the other side rules UTF-16 out.
    const auto few = [units](std::size_t nuls) { return 16 * nuls <= units; };
    if (mostly(oddNuls) && few(evenNuls))
        return {TextEncoding::Utf16Le, 0};
    if (mostly(evenNuls) && few(oddNuls))
        return {TextEncoding::Utf16Be, 0};
    return {};
}

char* Utf16Decoder::put(char32_t character, char* out)
{
    if (character < 0x80) {
        *out++ = static_cast<char>(character);
    } else if (character < 0x800) {
        *out++ = static_cast<char>(0xC0 | (character >> 6));
        *out++ = static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (character >> 12));
        *out++ = static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (character & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (character >> 18));
        *out++ = static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (character & 0x3F));
    }
    return out;
}

char* Utf16Decoder::unit(char16_t value, char* out)
{
    const bool high = value >= 0xD800 && value <= 0xDBFF;
    const bool low = value >= 0xDC00 && value <= 0xDFFF;
    if (m_highSurrogate != 0) {
        if (low) {
            // Each surrogate carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            const char32_t character = 0x10000 + ((char32_t{m_highSurrogate} - 0xD800) << 10) + (value - 0xDC00);
            m_highSurrogate = 0;
            return put(character, out);
        }
        // The current unit is not used up here: it goes on below, where it may itself be a high
        // surrogate that starts a new wait.
        out = put(ReplacementCharacter, out); // a high surrogate without its low one
        m_highSurrogate = 0;
    }
    if (high) {
        m_highSurrogate = value;
        return out;
    }
    return put(low ? ReplacementCharacter : char32_t{value}, out);
}

char* Utf16Decoder::decode(std::string_view bytes, char* out)
{
    std::size_t i = 0;
    const auto byteAt = [&](std::size_t index) { return static_cast<unsigned char>(bytes[index]); };
    const auto join = [this](unsigned first, unsigned second) {
        return static_cast<char16_t>(m_bigEndian ? (first << 8) | second : (second << 8) | first);
    };
    // An empty piece must leave the held byte waiting, as there is nothing to join it with.
    if (m_hasByte && !bytes.empty()) {
        out = unit(join(m_byte, byteAt(0)), out);
        m_hasByte = false;
        i = 1;
    }
    for (; i + 1 < bytes.size(); i += 2) {
        const unsigned first = byteAt(i);
        const unsigned second = byteAt(i + 1);
        // Latin text is mostly units below 0x80: one byte each, without the surrogate tests.
        if (m_highSurrogate == 0 && (m_bigEndian ? first : second) == 0 && (m_bigEndian ? second : first) < 0x80) {
            *out++ = static_cast<char>(m_bigEndian ? second : first);
            continue;
        }
        out = unit(join(first, second), out);
    }
    // The loop stops with at most one byte over, the first half of a unit.
    if (i < bytes.size()) {
        m_byte = byteAt(i);
        m_hasByte = true;
    }
    return out;
}

char* Utf16Decoder::finish(char* out)
{
    // The surrogate came before the held byte. Both can be pending, giving two replacements of
    // three bytes each, which is FinishRoom.
    if (m_highSurrogate != 0) {
        out = put(ReplacementCharacter, out);
        m_highSurrogate = 0;
    }
    if (m_hasByte) {
        out = put(ReplacementCharacter, out);
        m_hasByte = false;
    }
    return out;
}

} // namespace vorlane
