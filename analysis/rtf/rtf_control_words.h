#pragma once
// The control words the rich-text reader acts on. Every other word is formatting, which
// plain text has no use for, and is passed over.

#include <cstdint>
#include <string_view>

namespace vorlane::rtf {

enum class Action : std::uint8_t {
    Ignore,            // formatting, or a word the reader does not know
    SkipDestination,   // a group whose text nobody reads as the document (tables, pictures, notes...)
    FontTable,         // \fonttbl: read for the fonts' character sets, shows nothing
    ShownDestination,  // \fldrslt, \ud: shown even when marked with \*
    UnicodeAlternates, // \upr: an ANSI text followed by its Unicode twin in \*\ud
    Character,         // a named character: `value` is its code point
    Break,             // \par, \line, \row...: CR LF once text follows
    Tab,               // \tab, \cell
    Unicode,           // \uN
    UnicodeSkip,       // \ucN
    Binary,            // \binN: N raw bytes follow
    Font,              // \fN
    FontCharset,       // \fcharsetN (in the font table)
    FontCodePage,      // \cpgN (in the font table)
    DefaultFont,       // \deffN
    Hidden,            // \v, \v0
    Plain,             // \plain: character formatting back to its defaults
    DocumentCharset,   // \ansi, \mac, \pc, \pca: `value` is the code page
    DocumentCodePage,  // \ansicpgN
};

struct ControlWord {
    Action action = Action::Ignore;
    char32_t value = 0;
};

// Control words have at most 32 letters; longer runs of letters are no word the reader knows.
inline constexpr std::size_t MaxControlWordLength = 32;

// The action for the letters of a control word (case matters: \V is not \v).
ControlWord lookupControlWord(std::string_view letters);

} // namespace vorlane::rtf
