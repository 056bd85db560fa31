/*
 * Turns the characters of an extracted word into plain letters, and steps through UTF-8 text
 * forwards or backwards. The three public functions decode only sequences that validUtf8Length()
 * accepts; a malformed byte becomes U+FFFD and is passed singly, so a scan keeps moving. Nothing
 * is kept between calls: the position lives in the caller's variable.
 */
#include "pdf_text_cleanup.h"

#include "analysis/display_text.h"

namespace vorlane::pdf {

namespace {

// Checks nothing itself: `length` must be what validUtf8Length() gave for `pos`, and anything but
// 1 to 3 is read as four bytes.
char32_t decodeAt(std::string_view text, std::size_t pos, std::size_t length)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    switch (length) {
    case 1:
        return byte(0);
    case 2:
        return (byte(0) & 0x1Fu) << 6 | (byte(1) & 0x3Fu);
    case 3:
        return (byte(0) & 0x0Fu) << 12 | (byte(1) & 0x3Fu) << 6 | (byte(2) & 0x3Fu);
    default:
        return (byte(0) & 0x07u) << 18 | (byte(1) & 0x3Fu) << 12 | (byte(2) & 0x3Fu) << 6 | (byte(3) & 0x3Fu);
    }
}

std::string_view ligatureLetters(char32_t c)
{
    switch (c) {
    case 0xFB00:
        return "ff";
    case 0xFB01:
        return "fi";
    case 0xFB02:
        return "fl";
    case 0xFB03:
        return "ffi";
    case 0xFB04:
        return "ffl";
    case 0xFB05:
    case 0xFB06:
        return "st";
    default:
        return {};
    }
}

bool isDropped(char32_t c)
{
    // The second range stops at U+009F, so the soft hyphen U+00AD passes. Tabs and line feeds
    // vanish without leaving a space.
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x200B || c == 0x200C || c == 0x200D || c == 0x2060
        || c == 0xFEFF;
}

bool isSpace(char32_t c)
{
    return c == 0xA0 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000;
}

} // namespace

char32_t nextCharacter(std::string_view text, std::size_t& pos)
{
    const std::size_t length = validUtf8Length(text, pos);
    if (length == 0) {
        ++pos;
        return 0xFFFD;
    }
    const char32_t c = decodeAt(text, pos, length);
    pos += length;
    return c;
}

char32_t previousCharacter(std::string_view text, std::size_t& end)
{
    // Needs end > 0, or the subtraction wraps round. The loop then steps back over at most three
    // continuation bytes.
    std::size_t start = end - 1;
    while (start > 0 && end - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
        --start;
    // The sequence must end exactly at `end`: after "a" and a stray 0x80, start reaches the "a",
    // whose length 1 is not 2, so only the stray byte is taken.
    if (validUtf8Length(text, start) == end - start) {
        const char32_t c = decodeAt(text, start, end - start);
        end = start;
        return c;
    }
    --end;
    return 0xFFFD;
}

std::string cleanWordText(std::string_view text)
{
    std::string clean;
    clean.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = validUtf8Length(text, pos);
        if (length == 0) {
            clean.append("\xEF\xBF\xBD");
            ++pos;
            continue;
        }
        const char32_t c = decodeAt(text, pos, length);
        if (const std::string_view letters = ligatureLetters(c); !letters.empty())
            clean.append(letters);
        else if (c == 0x2010 || c == 0x2011)
            clean.push_back('-');
        else if (isSpace(c))
            clean.push_back(' ');
        else if (!isDropped(c))
            clean.append(text.substr(pos, length));
        pos += length;
    }
    return clean;
}

} // namespace vorlane::pdf
