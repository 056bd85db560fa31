#pragma once
// The markup the HTML conversion knows: its look-ahead limits, the four tags that become line
// breaks and the table of character entities. Shared by the whole-text converter (HtmlToText)
// and the one that takes a body piece by piece (HtmlStreamConverter).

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

struct Replacement {
    std::string_view from; // lower-case, '&' to ';'
    std::string_view to;
};

// The entities the converter knows. Its replacements are deliberate: every single quotation
// mark but &#145; and &#146; becomes a double quote, and &#8364; a comma and a space.
inline constexpr std::array<Replacement, 43> Entities{{
    {"&#145;", "'"}, {"&#146;", "'"},
    {"&quot;", "\""}, {"&#34;", "\""}, {"&ldquo;", "\""}, {"&rdquo;", "\""}, {"&bdquo;", "\""},
    {"&lsquo;", "\""}, {"&rsquo;", "\""}, {"&sbquo;", "\""}, {"&#8216;", "\""}, {"&#8217;", "\""},
    {"&#8218;", "\""}, {"&#8220;", "\""}, {"&#8221;", "\""}, {"&#8222;", "\""}, {"&#147;", "\""},
    {"&#148;", "\""},
    {"&amp;", "&"},
    {"&lt;", "<"}, {"&lang;", "<"}, {"&#9001;", "<"},
    {"&gt;", ">"}, {"&rang;", ">"}, {"&#9002;", ">"},
    {"&nbsp;", " "},
    {"&#151;", " - "}, {"&#150;", " - "}, {"&minus;", " - "}, {"&#8722;", " - "},
    {"&lowast;", "*"}, {"&#8727;", "*"},
    {"&trade;", "TM"}, {"&#8482;", "TM"},
    {"&copy;", "(c)"}, {"&#169;", "(c)"},
    {"&reg;", "(R)"}, {"&#174;", "(R)"},
    {"&tilde;", "~"}, {"&#732;", "~"},
    {"&#8230;", "..."}, {"&#133;", "..."},
    {"&#8364;", ", "},
}};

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

// The table entry of a lower-case entity candidate ('&' to ';'), or nullptr.
inline const Replacement* entityOf(std::string_view lowerCandidate)
{
    for (const Replacement& entry : Entities) {
        if (entry.from == lowerCandidate)
            return &entry;
    }
    return nullptr;
}

} // namespace vorlane::html
