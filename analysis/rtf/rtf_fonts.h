#pragma once
// The fonts of a rich-text document, as far as text needs them: the code page in which the
// 8-bit characters of each font are written.

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "rtf_code_pages.h"

namespace vorlane::rtf {

class Fonts {
public:
    // Starts the definition of font `number` (\fN inside \fonttbl), replacing an earlier one.
    void define(std::int32_t number);
    // \fcharsetN, \cpgN and the name text of the font being defined.
    void setCharset(int charset);
    void setCodePage(int codePage);
    void nameByte(unsigned char byte);
    // Leaves the font table: text no longer belongs to a font name.
    void endDefinition() { m_defining = nullptr; }

    // \deffN, the header's \ansi / \mac / \pc / \pca (as a code page), \ansicpgN.
    void setDefaultFont(std::int32_t number);
    void setDocumentCharset(int codePage);
    void setAnsiCodePage(int codePage);

    // The code page of text in font `number` (-1: the default font): the font's \cpgN, else its
    // \fcharsetN, else \ansicpgN, else the header's character set. A symbol font (\fcharset2)
    // has its own: the Symbol font's table, or U+F000 + byte for the others (Wingdings...).
    CodePage& codePageOf(std::int32_t number)
    {
        if (m_cached == nullptr || m_cachedFont != number) {
            m_cached = &resolve(number);
            m_cachedFont = number;
        }
        return *m_cached;
    }

    // A document has a few dozen fonts; more than this are not kept, so memory stays bounded.
    static constexpr std::size_t MaxFonts = 10'000;

private:
    struct Font {
        int charset = -1;
        int codePage = 0;
        bool nameEnded = false;
        std::uint8_t nameLength = 0;
        std::array<char, 8> name{}; // the start of the name: enough to tell the Symbol font

        bool isSymbolFont() const { return std::string_view(name.data(), nameLength).starts_with("Symbol"); }
    };

    CodePage& resolve(std::int32_t number);

    std::unordered_map<std::int32_t, Font> m_fonts;
    Font* m_defining = nullptr;
    std::int32_t m_defaultFont = 0;
    int m_documentCharset = 1252;
    int m_ansiCodePage = 0;
    CodePages m_codePages;
    CodePage* m_cached = nullptr;
    std::int32_t m_cachedFont = 0;
};

} // namespace vorlane::rtf
