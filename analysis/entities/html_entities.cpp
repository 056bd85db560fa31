/*
 * Turns HTML character references into code points. A whole reference such as "&eacute;" or
 * "&#233;" is stripped of its marks, then either looked up by name in a sorted table or parsed as
 * a decimal or hexadecimal number. The result 0 means that the text is no known reference, while
 * U+FFFD stands for a well-formed number that names no usable character.
 */
#include "html_entities.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace vorlane::entities {

namespace {

struct Entity {
    std::string_view name;
    char32_t character;
};

// The entities of HTML 4 that prose uses, sorted by name for a binary search.
constexpr auto Entities = std::to_array<Entity>({{"AElig", 0xC6}, {"Aacute", 0xC1}, {"Acirc", 0xC2}, {"Agrave", 0xC0},
    {"Aring", 0xC5}, {"Atilde", 0xC3}, {"Auml", 0xC4}, {"Ccedil", 0xC7}, {"Dagger", 0x2021}, {"ETH", 0xD0},
    {"Eacute", 0xC9}, {"Ecirc", 0xCA}, {"Egrave", 0xC8}, {"Euml", 0xCB}, {"Iacute", 0xCD}, {"Icirc", 0xCE},
    {"Igrave", 0xCC}, {"Iuml", 0xCF}, {"Ntilde", 0xD1}, {"OElig", 0x152}, {"Oacute", 0xD3}, {"Ocirc", 0xD4},
    {"Ograve", 0xD2}, {"Oslash", 0xD8}, {"Otilde", 0xD5}, {"Ouml", 0xD6}, {"Scaron", 0x160}, {"THORN", 0xDE},
    {"Uacute", 0xDA}, {"Ucirc", 0xDB}, {"Ugrave", 0xD9}, {"Uuml", 0xDC}, {"Yacute", 0xDD}, {"Yuml", 0x178},
    {"aacute", 0xE1}, {"acirc", 0xE2}, {"acute", 0xB4}, {"aelig", 0xE6}, {"agrave", 0xE0}, {"amp", 0x26},
    {"apos", 0x27}, {"aring", 0xE5}, {"atilde", 0xE3}, {"auml", 0xE4}, {"bdquo", 0x201E}, {"brvbar", 0xA6},
    {"bull", 0x2022}, {"ccedil", 0xE7}, {"cedil", 0xB8}, {"cent", 0xA2}, {"copy", 0xA9}, {"curren", 0xA4},
    {"dagger", 0x2020}, {"deg", 0xB0}, {"divide", 0xF7}, {"eacute", 0xE9}, {"ecirc", 0xEA}, {"egrave", 0xE8},
    {"emsp", 0x2003}, {"ensp", 0x2002}, {"eth", 0xF0}, {"euml", 0xEB}, {"euro", 0x20AC}, {"frac12", 0xBD},
    {"frac14", 0xBC}, {"frac34", 0xBE}, {"gt", 0x3E}, {"hellip", 0x2026}, {"iacute", 0xED}, {"icirc", 0xEE},
    {"iexcl", 0xA1}, {"igrave", 0xEC}, {"iquest", 0xBF}, {"iuml", 0xEF}, {"laquo", 0xAB}, {"ldquo", 0x201C},
    {"lsaquo", 0x2039}, {"lsquo", 0x2018}, {"lt", 0x3C}, {"macr", 0xAF}, {"mdash", 0x2014}, {"micro", 0xB5},
    {"middot", 0xB7}, {"minus", 0x2212}, {"nbsp", 0xA0}, {"ndash", 0x2013}, {"not", 0xAC}, {"ntilde", 0xF1},
    {"oacute", 0xF3}, {"ocirc", 0xF4}, {"oelig", 0x153}, {"ograve", 0xF2}, {"ordf", 0xAA}, {"ordm", 0xBA},
    {"oslash", 0xF8}, {"otilde", 0xF5}, {"ouml", 0xF6}, {"para", 0xB6}, {"permil", 0x2030}, {"plusmn", 0xB1},
    {"pound", 0xA3}, {"prime", 0x2032}, {"quot", 0x22}, {"raquo", 0xBB}, {"rdquo", 0x201D}, {"reg", 0xAE},
    {"rsaquo", 0x203A}, {"rsquo", 0x2019}, {"sbquo", 0x201A}, {"scaron", 0x161}, {"sect", 0xA7}, {"shy", 0xAD},
    {"sup1", 0xB9}, {"sup2", 0xB2}, {"sup3", 0xB3}, {"szlig", 0xDF}, {"thinsp", 0x2009}, {"thorn", 0xFE},
    {"times", 0xD7}, {"trade", 0x2122}, {"uacute", 0xFA}, {"ucirc", 0xFB}, {"ugrave", 0xF9}, {"uml", 0xA8},
    {"uuml", 0xFC}, {"yacute", 0xFD}, {"yen", 0xA5}, {"yuml", 0xFF}, {"zwj", 0x200D}, {"zwnj", 0x200C}});

// The binary search needs this order, so a misplaced new entry stops the build. Names compare by
// character code, which puts capitals before small letters: "Yuml" comes before "aacute".
static_assert(
    std::is_sorted(Entities.begin(), Entities.end(), [](const Entity& a, const Entity& b) { return a.name < b.name; }));

} // namespace

char32_t htmlEntityCharacter(std::string_view name)
{
    const auto found = std::lower_bound(Entities.begin(), Entities.end(), name,
        [](const Entity& entity, std::string_view key) { return entity.name < key; });
    // lower_bound gives the first name not less than the key, so equality must still be tested:
    // "foo" lands on "frac12" and yields 0. Case matters, as "Dagger" and "dagger" differ.
    return (found != Entities.end() && found->name == name) ? found->character : 0;
}

char32_t entityReferenceCharacter(std::string_view reference)
{
    // Three characters leave at least one between '&' and ';', which the front() call below relies
    // on.
    if (reference.size() < 3 || reference.front() != '&' || reference.back() != ';')
        return 0;
    reference = reference.substr(1, reference.size() - 2);
    if (reference.front() != '#')
        return htmlEntityCharacter(reference);
    reference.remove_prefix(1);
    int base = 10;
    // from_chars takes no "x" prefix, so it is removed by hand: "&#x41;" is parsed as "41" in base
    // 16 and gives 65, the letter A.
    if (!reference.empty() && (reference.front() == 'x' || reference.front() == 'X')) {
        base = 16;
        reference.remove_prefix(1);
    }
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(reference.data(), reference.data() + reference.size(), value, base);
    // Digits must fill the whole reference: "&#12a;" stops at the 'a' and gives 0. The empty test
    // catches "&#;" and "&#x;", where the end pointer alone would match.
    if (reference.empty() || end != reference.data() + reference.size())
        return 0;
    // A number too large for 32 bits still has all its digits consumed, so it gets here with an
    // error set and becomes U+FFFD, as do zero, surrogates and values past U+10FFFF.
    if (error != std::errc() || value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0xFFFD;
    return value;
}

} // namespace vorlane::entities
