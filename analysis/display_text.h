#pragma once
// Document bytes made fit for display.

#include <string>
#include <string_view>

namespace vorlane {

// Length of the valid UTF-8 sequence that starts at text[pos] (1 for ASCII), or 0 when the
// bytes there are not valid UTF-8 (overlong forms, surrogates and values past U+10FFFF included).
std::size_t validUtf8Length(std::string_view text, std::size_t pos);

// The character that the byte `c` (0x80..0xFF) stands for in Windows-1252; the five bytes it
// leaves unassigned keep their C1 code points.
char32_t windows1252Character(unsigned char c);

// `bytes` as UTF-8 for display: valid UTF-8 sequences are kept, every other byte is read as
// Windows-1252 (the encoding of most older documents that are not UTF-8).
std::string displayUtf8(std::string_view bytes);

// `text` (a file name, a message naming one) with its control characters (0x00-0x1F and 0x7F)
// written as "\xHH", two upper-case hex digits: printed as it is, a name holding a line break
// would forge a line of output, one holding an escape sequence would command the terminal.
// Every other byte is kept.
std::string escapedControlCharacters(std::string_view text);

} // namespace vorlane
