/*
 * Records the fonts of the font table and picks the code page for 8-bit text. Charset, code page
 * and name bytes go to the font last passed to define, until endDefinition. The resolved page is
 * cached, so changes that could alter the choice drop it.
 */
#include "rtf_fonts.h"

namespace vorlane::rtf {

void Fonts::define(std::int32_t number)
{
    m_cached = nullptr;
    auto found = m_fonts.find(number);
    if (found == m_fonts.end()) {
        if (m_fonts.size() >= MaxFonts) {
            // The setters and nameByte then do nothing, so data of a font not kept cannot
            // overwrite the one before it.
            m_defining = nullptr;
            return;
        }
        found = m_fonts.emplace(number, Font{}).first;
    } else {
        found->second = Font{};
    }
    // Stays valid as more fonts are added: unordered_map does not move its elements when it
    // rehashes.
    m_defining = &found->second;
}

void Fonts::setCharset(int charset)
{
    if (m_defining != nullptr)
        m_defining->charset = charset;
    m_cached = nullptr;
}

void Fonts::setCodePage(int codePage)
{
    if (m_defining != nullptr)
        m_defining->codePage = codePage;
    m_cached = nullptr;
}

void Fonts::nameByte(unsigned char byte)
{
    Font* font = m_defining;
    if (font == nullptr || font->nameEnded)
        return;
    if (byte == ';') {
        font->nameEnded = true;
    } else if ((font->nameLength > 0 || byte != ' ') && font->nameLength < font->name.size()) {
        font->name[font->nameLength++] = static_cast<char>(byte);
        // The name decides between the two symbol pages, so a longer name can change the result.
        m_cached = nullptr;
    }
}

void Fonts::setDefaultFont(std::int32_t number)
{
    m_defaultFont = number;
    m_cached = nullptr;
}

void Fonts::setDocumentCharset(int codePage)
{
    m_documentCharset = codePage;
    m_cached = nullptr;
}

void Fonts::setAnsiCodePage(int codePage)
{
    m_ansiCodePage = codePage;
    m_cached = nullptr;
}

CodePage& Fonts::resolve(std::int32_t number)
{
    const auto found = m_fonts.find(number < 0 ? m_defaultFont : number);
    if (found != m_fonts.end()) {
        const Font& font = found->second;
        if (CodePage* page = m_codePages.tryNumber(font.codePage))
            return *page;
        if (font.charset == SymbolCharset)
            return font.isSymbolFont() ? m_codePages.symbolFont() : m_codePages.privateUseFont();
        if (CodePage* page = m_codePages.tryNumber(codePageOfCharset(font.charset)))
            return *page;
    }
    if (CodePage* page = m_codePages.tryNumber(m_ansiCodePage))
        return *page;
    return m_codePages.byNumber(m_documentCharset);
}

} // namespace vorlane::rtf
