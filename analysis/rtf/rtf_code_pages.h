#pragma once
// The code pages in which rich text writes its 8-bit characters, decoded to UTF-8.
// Every real code page goes through glibc's iconv (to UCS-4, checked before it becomes UTF-8); a document uses one to three of them, so the
// converters are opened once per document and kept in a `CodePages` cache.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <iconv.h>

#include "analysis/utf8.h"

namespace vorlane::rtf {

class CodePage {
public:
    enum class Kind : std::uint8_t {
        SingleByte, // one byte, one character: decoded through a 256-entry table
        MultiByte,  // lead and trail bytes (Shift-JIS, GBK, Big5, UTF-8...): runs go through iconv
        Symbol,     // the Symbol font's own encoding, ASCII range included
        PrivateUse, // other symbol fonts (Wingdings...): byte b is U+F000 + b, as Windows maps them
    };

    // The Symbol font and the other symbol fonts.
    static std::unique_ptr<CodePage> symbolFont();
    static std::unique_ptr<CodePage> privateUseFont();
    // An iconv converter from `iconvName` to UTF-8; nullptr when glibc has none.
    static std::unique_ptr<CodePage> open(const char* iconvName);
    // Bytes 0x80..0xFF read as U+0080..U+00FF; the last resort when iconv cannot serve.
    static std::unique_ptr<CodePage> latin1();

    ~CodePage();
    CodePage(const CodePage&) = delete;
    CodePage& operator=(const CodePage&) = delete;

    Kind kind() const { return m_kind; }
    // True when the bytes 0x20..0x7F stand for themselves (every kind but the symbol fonts).
    bool keepsAscii() const { return m_kind == Kind::SingleByte || m_kind == Kind::MultiByte; }
    // SingleByte, Symbol, PrivateUse: the UTF-8 of one byte (U+FFFD for a byte the page lacks).
    std::string_view utf8Of(unsigned char byte) const
    {
        const auto& entry = m_utf8[byte];
        return {entry.data(), static_cast<std::size_t>(entry[3])};
    }
    // MultiByte: a byte that takes a further byte to make a character.
    bool isLeadByte(unsigned char byte) const { return m_leadBytes[byte]; }
    // MultiByte: appends the UTF-8 of `bytes` to `out`, U+FFFD for each byte that does not decode
    // and for an unfinished character at the end.
    void convert(std::string_view bytes, std::string& out);

private:
    explicit CodePage(Kind kind) : m_kind(kind) {}
    void setCharacter(unsigned char byte, char32_t character);

    Kind m_kind;
    iconv_t m_converter = reinterpret_cast<iconv_t>(-1); // iconv's "no converter"
    // UTF-8 of each byte: up to three bytes, the fourth holds the length.
    std::array<std::array<char, 4>, 256> m_utf8{};
    std::array<bool, 256> m_leadBytes{};
    std::vector<unsigned char> m_ucs4; // iconv's output before it becomes UTF-8
};

// Opens each code page once and hands out the same object for the rest of the document.
class CodePages {
public:
    // The Windows code page `number` (1252, 1251, 932, 10000...); nullptr for a code page this
    // reader does not take or glibc cannot convert.
    CodePage* tryNumber(int number);
    // The same, with Windows-1252 in place of a code page that cannot be had.
    CodePage& byNumber(int number);
    CodePage& symbolFont();
    CodePage& privateUseFont();

private:
    CodePage* cached(int key, std::unique_ptr<CodePage> (*make)());

    // Code page number (or a negative key for the fonts) and its converter, null if none.
    std::vector<std::pair<int, std::unique_ptr<CodePage>>> m_open;
};

// The code page of a font character set (\fcharsetN): 1250 for 238, 932 for 128 and so on;
// 0 when the character set means "the document's code page" (0 ANSI, 1 default) or is unknown.
// The symbol character set (2) has no code page: see SymbolCharset.
int codePageOfCharset(int charset);
inline constexpr int SymbolCharset = 2;

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

} // namespace vorlane::rtf
