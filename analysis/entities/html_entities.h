#pragma once
// The character entities of HTML, in the two sets the readers use:
// - the .html reader's own entries (HtmlReaderEntities): a short list matched on the reference as
//   written, lower-cased, each with a replacement text of its own choosing (quotation marks
//   straightened, dashes spaced, symbols spelt out); every other reference is left as written;
// - the fuller set of XHTML (htmlEntityCharacter, entityReferenceCharacter): the characters the
//   names stand for, for chapters of e-books (XHTML read as XML, which knows only five names)
//   and for Markdown, which passes references on as written.
// The two give different text for the same reference on purpose: &rsquo; is a straight double
// quote in a .html document and U+2019 in an e-book, as each reader has always given it.

#include <array>
#include <string_view>

namespace vorlane::entities {

struct HtmlReaderEntity {
    std::string_view from; // lower-case, '&' to ';'
    std::string_view to;
};

// The entities the .html reader knows. Its replacements are deliberate: every single quotation
// mark but &#145; and &#146; becomes a double quote, and &#8364; a comma and a space.
inline constexpr std::array<HtmlReaderEntity, 43> HtmlReaderEntities{{{"&#145;", "'"}, {"&#146;", "'"},
    {"&quot;", "\""}, {"&#34;", "\""}, {"&ldquo;", "\""}, {"&rdquo;", "\""}, {"&bdquo;", "\""}, {"&lsquo;", "\""},
    {"&rsquo;", "\""}, {"&sbquo;", "\""}, {"&#8216;", "\""}, {"&#8217;", "\""}, {"&#8218;", "\""}, {"&#8220;", "\""},
    {"&#8221;", "\""}, {"&#8222;", "\""}, {"&#147;", "\""}, {"&#148;", "\""}, {"&amp;", "&"}, {"&lt;", "<"},
    {"&lang;", "<"}, {"&#9001;", "<"}, {"&gt;", ">"}, {"&rang;", ">"}, {"&#9002;", ">"}, {"&nbsp;", " "},
    {"&#151;", " - "}, {"&#150;", " - "}, {"&minus;", " - "}, {"&#8722;", " - "}, {"&lowast;", "*"}, {"&#8727;", "*"},
    {"&trade;", "TM"}, {"&#8482;", "TM"}, {"&copy;", "(c)"}, {"&#169;", "(c)"}, {"&reg;", "(R)"}, {"&#174;", "(R)"},
    {"&tilde;", "~"}, {"&#732;", "~"}, {"&#8230;", "..."}, {"&#133;", "..."}, {"&#8364;", ", "}}};

// The .html reader's entry for a lower-case reference ('&' to ';'), or nullptr.
inline const HtmlReaderEntity* htmlReaderEntityOf(std::string_view lowerReference)
{
    for (const HtmlReaderEntity& entry : HtmlReaderEntities) {
        if (entry.from == lowerReference)
            return &entry;
    }
    return nullptr;
}

// The character of a named entity of the fuller set ("nbsp", "mdash"...), or 0 when the name is
// unknown. Names are case-sensitive, as in XHTML.
char32_t htmlEntityCharacter(std::string_view name);

// The character of an entity reference as written: "&amp;", "&#233;", "&#xE9;". Numbers out of
// Unicode's range, surrogates and NUL give U+FFFD; an unknown name gives 0.
char32_t entityReferenceCharacter(std::string_view reference);

} // namespace vorlane::entities
