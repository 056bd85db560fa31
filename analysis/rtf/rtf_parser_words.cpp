/*
 * Carries out one control word after the tokenizer has split it into action and parameter.
 * applyControlWord settles what holds in every destination, namely the \* mark, binary data and
 * fallback counting, and then lets the current destination decide which words still matter. Shown
 * text goes to m_output, character-set choices go to m_fonts, and the rest changes m_state, which
 * lasts until the enclosing group's state is restored. That is why entering a skipped or
 * font-table destination needs no matching exit here.
 */
#include <algorithm>
#include <utility>

#include "analysis/extraction/symbol_font.h"
#include "rtf_parser.h"

namespace vorlane::rtf {

void Parser::applyControlWord(ControlWord word, bool hasParameter, std::int32_t parameter)
{
    // The mark is taken and cleared before any early return, so \* affects only the word right
    // after it, even when that word is passed over as fallback.
    const bool ignorable = std::exchange(m_ignorableNext, false);
    // Comes before the fallback and destination tests: the data bytes must be jumped over even in
    // skipped groups, or braces among them would be read as groups. The length is cut to what is
    // left of the input.
    if (word.action == Action::Binary) {
        // The data is skipped wherever it stands; it counts as one fallback character.
        if (hasParameter && parameter > 0)
            m_pos += std::min<std::ptrdiff_t>(parameter, m_end - m_pos);
        consumeFallback();
        return;
    }
    if (consumeFallback())
        return;

    switch (m_state.destination) {
    case Destination::Skipped:
        return;
    case Destination::UnicodeAlternates:
        if (word.action == Action::ShownDestination)
            m_state.destination = Destination::Text; // {\*\ud ...}: the Unicode twin
        return;
    case Destination::FontTable:
        applyFontTableWord(word, ignorable, hasParameter, parameter);
        return;
    case Destination::Text:
        // After \*, even a word known here turns the group off, unless its action is
        // ShownDestination.
        if (ignorable && word.action != Action::ShownDestination)
            m_state.destination = Destination::Skipped;
        else
            applyTextWord(word, hasParameter, parameter);
        return;
    }
}

void Parser::applyTextWord(ControlWord word, bool hasParameter, std::int32_t parameter)
{
    switch (word.action) {
    case Action::Ignore:
    case Action::ShownDestination:
    case Action::Binary:
    case Action::FontCharset:
    case Action::FontCodePage:
        return;
    case Action::SkipDestination:
        m_state.destination = Destination::Skipped;
        return;
    case Action::FontTable:
        m_state.destination = Destination::FontTable;
        m_fonts.endDefinition();
        return;
    case Action::UnicodeAlternates:
        m_state.destination = Destination::UnicodeAlternates;
        return;
    case Action::Character:
        if (!m_state.hidden)
            m_output.appendCharacter(word.value);
        return;
    case Action::Break:
        if (!m_state.hidden)
            m_output.lineBreak();
        return;
    case Action::Tab:
        if (!m_state.hidden)
            m_output.appendAscii("\t");
        return;
    case Action::Unicode:
        // Without a number there is no character, and no fallback is expected after it.
        if (hasParameter)
            unicodeCharacter(parameter);
        return;
    case Action::UnicodeSkip:
        if (hasParameter && parameter >= 0)
            m_state.unicodeSkip = static_cast<std::uint8_t>(std::min(parameter, MaxUnicodeSkip));
        return;
    case Action::Font:
        m_state.font = hasParameter ? parameter : 0;
        return;
    case Action::DefaultFont:
        m_fonts.setDefaultFont(hasParameter ? parameter : 0);
        return;
    case Action::Hidden:
        // \v and \v1 hide, \v0 shows again.
        m_state.hidden = !hasParameter || parameter != 0;
        return;
    case Action::Plain:
        m_state.font = -1;
        m_state.hidden = false;
        return;
    case Action::DocumentCharset:
        m_fonts.setDocumentCharset(static_cast<int>(word.value));
        return;
    case Action::DocumentCodePage:
        if (hasParameter)
            m_fonts.setAnsiCodePage(parameter);
        return;
    }
}

void Parser::applyFontTableWord(ControlWord word, bool ignorable, bool hasParameter, std::int32_t parameter)
{
    // Stricter than in shown text: here every word marked \* closes the group to reading,
    // ShownDestination included.
    if (ignorable || word.action == Action::SkipDestination) {
        m_state.destination = Destination::Skipped; // {\*\panose ...}, {\*\falt ...}
        return;
    }
    switch (word.action) {
    case Action::Font:
        m_fonts.define(hasParameter ? parameter : 0);
        return;
    case Action::FontCharset:
        if (hasParameter)
            m_fonts.setCharset(parameter);
        return;
    case Action::FontCodePage:
        if (hasParameter)
            m_fonts.setCodePage(parameter);
        return;
    case Action::Unicode:
        // A font name in \uN: its fallback characters must not be read as the name.
        m_fallbackLeft = m_state.unicodeSkip;
        return;
    case Action::UnicodeSkip:
        if (hasParameter && parameter >= 0)
            m_state.unicodeSkip = static_cast<std::uint8_t>(std::min(parameter, MaxUnicodeSkip));
        return;
    default:
        return;
    }
}

void Parser::unicodeCharacter(std::int32_t parameter)
{
    if (!m_state.hidden) {
        // A signed 16-bit number; anything beyond -32768..65535 names no character.
        const std::int32_t unit = parameter < -32768 || parameter > 65535 ? 0xFFFD
            : parameter < 0                                               ? parameter + 65536
                                                                          : parameter;
        // Control characters other than tab are dropped, yet their fallback is still skipped.
        if (unit < 0x20) {
            // For the symbol range below, -3999 becomes 61537, which is U+F061, and is looked up
            // as byte 0x61.
            if (unit == '\t')
                m_output.appendAscii("\t");
        } else if (unit >= 0xF020 && unit <= 0xF0FF && codePageInForce().kind() == CodePage::Kind::Symbol) {
            // Symbol-font characters written in the private-use area where Windows puts them.
            m_output.appendCharacter(extraction::symbolFontCharacter(static_cast<unsigned char>(unit - 0xF000)));
        } else {
            // Surrogate halves come through here as well and are paired by the output.
            m_output.appendUtf16(static_cast<char16_t>(unit));
        }
    }
    m_fallbackLeft = m_state.unicodeSkip;
}

} // namespace vorlane::rtf
