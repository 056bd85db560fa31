#pragma once
// The markup the HTML conversion knows: its look-ahead limits and the four tags that become line
// breaks, as the converter (HtmlStreamConverter) uses them; its character entities are
// entities::HtmlReaderEntities.

#include <array>
#include <cstddef>
#include <string_view>

#include "analysis/char_classes.h"

namespace vorlane::html {

// A tag is recognised only when its '>' lies within this many characters from its '<';
// otherwise the characters are passed over in one step and the tag ends at the next '>'.
inline constexpr std::size_t TagLookAhead = 8;
// An entity is recognised only when its ';' lies within this many characters from its '&'.
inline constexpr std::size_t EntityLookAhead = 12;

// The em dash reference swallows one hyphen written directly after it ("&#151;-").
inline constexpr std::string_view DashSwallowingHyphen = "&#151;";

struct LineBreakTag {
    std::string_view tag; // lower-case, '<' to '>'
    std::string_view breaks;
};

inline constexpr std::array<LineBreakTag, 4> LineBreakTags{{
    {"</tr>", "\r\n"},
    {"<br>", "\r\n"},
    {"</table>", "\r\n"},
    {"<p>", "\r\n\r\n"},
}};

// The longest text one step can emit per character consumed: "<p>" gives CR LF CR LF.
inline constexpr std::size_t MaxGrowthNumerator = 4;
inline constexpr std::size_t MaxGrowthDenominator = 3;

// `length` bytes of `text` lower-cased in 'A'..'Z' into `buffer` (at least `length` long).
inline std::string_view lowerCopy(const char* text, std::size_t length, char* buffer)
{
    for (std::size_t i = 0; i < length; ++i)
        buffer[i] = asciiLower(text[i]);
    return {buffer, length};
}

// The line breaks a lower-case tag becomes; empty for every other tag.
inline std::string_view lineBreaksOf(std::string_view lowerTag)
{
    for (const LineBreakTag& entry : LineBreakTags) {
        if (entry.tag == lowerTag)
            return entry.breaks;
    }
    return {};
}

} // namespace vorlane::html
