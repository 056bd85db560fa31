#include "rtf_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "rtf_code_pages.h"
#include "rtf_control_words.h"
#include "rtf_fonts.h"
#include "rtf_symbol_font.h"
#include "rtf_text_output.h"

// How rich text becomes plain text here:
// - \par, \sect, \page, \row (the end of a table row), \line and \column give CR LF, and so does
//   a backslash followed by a raw CR or LF (producers that never write \par end paragraphs so).
//   Raw CR and LF in the source are not text. The last break of the document gives no CR LF.
// - \tab, \cell and a raw tab give a tab.
// - Not shown: the destinations of rtf_control_words.cpp (font, colour, style, list and revision
//   tables, \info, pictures, object data, headers, footers, notes, \listtext and \pntext, field
//   instructions...), unknown destinations marked \*, and hidden text (\v ... \v0). A field
//   shows its result (\fldrslt, also written {\*\fldrslt ...}); a field without one shows nothing.
// - \'hh and raw bytes of 0x80 and above are read in the code page in force: the font's \cpgN,
//   else its \fcharsetN (0 ANSI and 1 default mean the document's), else \ansicpgN, else the
//   header's character set (\ansi 1252, \mac Mac Roman, \pc 437, \pca 850). Symbol fonts
//   (\fcharset2) map every byte: the Symbol font through its own table, the others (Wingdings...)
//   to U+F000 + byte. \'hh of an ASCII character is that character as text (\'7b is "{").
// - \uN is a signed 16-bit UTF-16 unit (-4064 is U+F020), surrogate pairs are joined, and the
//   next \ucN characters (per group, 1 by default) are the fallback for readers without Unicode:
//   a text byte, a \'hh, a control symbol or a control word counts as one, a brace ends them.
//   With \uc0 the space after \uN is only the word's delimiter.
// - \~ is U+00A0, \_ U+2011, \- nothing; \emdash, \endash, \lquote, \rquote, \ldblquote,
//   \rdblquote, \bullet, \emspace, \enspace and \qmspace give their characters.
// - \binN skips N raw bytes, which may hold braces and backslashes.
// - Text after the brace that closes the document is ignored; a document cut off anywhere
//   gives the text read so far.
// Hostile input: groups are kept on a heap stack (no recursion), at most MaxSavedStates distinct states deep;
// numbers saturate; \uc is held to 0..MaxUnicodeSkip; at most Fonts::MaxFonts fonts are kept;
// NUL and other control bytes are never text.

namespace vorlane {

bool isRichText(std::string_view bytes)
{
    return bytes.starts_with("{\\rtf");
}

namespace {

using namespace rtf;

enum class Destination : std::uint8_t {
    Text,              // the document's own text
    FontTable,         // font definitions: read for their character sets, not shown
    Skipped,           // not shown; only braces and \bin matter inside
    UnicodeAlternates, // the ANSI half of \upr: not shown, its \*\ud twin is
};

// What a group opened with "{" inherits and a "}" restores.
struct GroupState {
    std::int32_t font = -1; // \fN in force; -1 until one is chosen, meaning \deffN
    std::uint8_t unicodeSkip = 1;
    Destination destination = Destination::Text;
    bool hidden = false;

    bool operator==(const GroupState&) const = default;
};

// Enclosing groups in the same state are kept as one entry with a count, so that plain nesting
// (a brace without formatting, however deep) costs no memory.
struct SavedState {
    GroupState state;
    std::uint32_t repeats;
};

// Real documents nest a few dozen groups. Past this many kept states, further groups share the
// state of the innermost kept one, so memory stays bounded whatever the input.
constexpr std::size_t MaxSavedStates = 100'000;
constexpr std::int32_t MaxUnicodeSkip = 255;
constexpr std::int64_t ParameterLimit = std::int64_t{1} << 31;

enum class ByteClass : std::uint8_t { Text, High, Tab, Backslash, OpenBrace, CloseBrace, LineEnd, Ignored };

constexpr std::array<ByteClass, 256> makeByteClasses()
{
    std::array<ByteClass, 256> classes{};
    for (int byte = 0; byte < 256; ++byte)
        classes[byte] = byte < 0x20 ? ByteClass::Ignored : byte < 0x80 ? ByteClass::Text : ByteClass::High;
    classes['\t'] = ByteClass::Tab;
    classes['\r'] = ByteClass::LineEnd;
    classes['\n'] = ByteClass::LineEnd;
    classes['\\'] = ByteClass::Backslash;
    classes['{'] = ByteClass::OpenBrace;
    classes['}'] = ByteClass::CloseBrace;
    return classes;
}
constexpr auto ByteClasses = makeByteClasses();

constexpr bool isLetter(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr bool isDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

constexpr int hexValue(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

class RtfReader {
public:
    explicit RtfReader(std::string_view rtf)
        : m_pos(reinterpret_cast<const unsigned char*>(rtf.data()))
        , m_end(m_pos + rtf.size())
        , m_output(rtf.size())
    {
    }

    std::string read();

private:
    bool showsText() const { return m_state.destination == Destination::Text && !m_state.hidden; }
    // True when this token is one of the fallback characters after \uN, to be passed over.
    bool consumeFallback()
    {
        if (m_fallbackLeft == 0)
            return false;
        --m_fallbackLeft;
        return true;
    }

    void textRun();
    void skipRun();
    void textByte(unsigned char byte);
    void showByte(unsigned char byte);
    void openGroup();
    bool closeGroup();
    void controlSequence();
    void controlSymbol(unsigned char symbol);
    void namedCharacter(char32_t character);
    void controlWord();
    void applyControlWord(ControlWord word, bool hasParameter, std::int32_t parameter);
    void applyTextWord(ControlWord word, bool hasParameter, std::int32_t parameter);
    void applyFontTableWord(ControlWord word, bool ignorable, bool hasParameter, std::int32_t parameter);
    void unicodeCharacter(std::int32_t parameter);
    CodePage& codePageInForce() { return m_fonts.codePageOf(m_state.font); }

    const unsigned char* m_pos;
    const unsigned char* m_end;
    GroupState m_state;
    std::vector<SavedState> m_enclosing; // states to restore, innermost last
    std::size_t m_unstoredDepth = 0;     // groups open beyond MaxSavedStates
    bool m_ignorableNext = false;        // \* seen: an unknown destination word follows
    std::int32_t m_fallbackLeft = 0;

    Fonts m_fonts;
    TextOutput m_output;
};

std::string RtfReader::read()
{
    while (m_pos < m_end) {
        const unsigned char byte = *m_pos;
        switch (ByteClasses[byte]) {
        case ByteClass::Text:
        case ByteClass::High:
            if (m_fallbackLeft == 0 && showsText()) {
                textRun();
                break;
            }
            if (m_fallbackLeft == 0 && m_state.destination != Destination::FontTable) {
                skipRun();
                break;
            }
            [[fallthrough]];
        case ByteClass::Tab:
            ++m_pos;
            textByte(byte);
            break;
        case ByteClass::Backslash:
            ++m_pos;
            controlSequence();
            break;
        case ByteClass::OpenBrace:
            ++m_pos;
            openGroup();
            break;
        case ByteClass::CloseBrace:
            ++m_pos;
            if (!closeGroup())
                return m_output.finish();
            break;
        case ByteClass::LineEnd:
        case ByteClass::Ignored:
            // Raw CR and LF only lay out the source; NUL and other control bytes are no text.
            ++m_pos;
            break;
        }
    }
    return m_output.finish(); // the document broke off
}

// Shown text, the bulk of most documents, taken as one run: printable ASCII and, in a
// single-byte code page, the upper bytes too. A multi-byte code page takes its upper bytes
// one by one, so that lead and trail bytes pair up.
void RtfReader::textRun()
{
    CodePage& codePage = codePageInForce();
    const unsigned char* start = m_pos;
    m_ignorableNext = false;
    if (codePage.kind() == CodePage::Kind::MultiByte) {
        if (*m_pos >= 0x80) {
            ++m_pos;
            m_output.appendByte(*start, codePage);
            return;
        }
        while (m_pos < m_end && ByteClasses[*m_pos] == ByteClass::Text)
            ++m_pos;
        m_output.appendAscii({reinterpret_cast<const char*>(start), static_cast<std::size_t>(m_pos - start)});
        return;
    }
    while (m_pos < m_end && (ByteClasses[*m_pos] == ByteClass::Text || ByteClasses[*m_pos] == ByteClass::High))
        ++m_pos;
    m_output.appendSingleByteText({reinterpret_cast<const char*>(start), static_cast<std::size_t>(m_pos - start)}, codePage);
}

// Text nobody sees (pictures in hex, hidden text): passed over up to the next brace or backslash.
void RtfReader::skipRun()
{
    while (m_pos < m_end) {
        const ByteClass byteClass = ByteClasses[*m_pos];
        if (byteClass == ByteClass::Backslash || byteClass == ByteClass::OpenBrace || byteClass == ByteClass::CloseBrace)
            break;
        ++m_pos;
    }
    m_ignorableNext = false;
}

// One character of the source: a raw byte, a \'hh or an escaped \\, \{ or \}.
void RtfReader::textByte(unsigned char byte)
{
    m_ignorableNext = false;
    if (consumeFallback())
        return;
    if (m_state.destination == Destination::FontTable)
        m_fonts.nameByte(byte);
    else if (showsText())
        showByte(byte);
}

void RtfReader::showByte(unsigned char byte)
{
    if (byte < 0x20) {
        if (byte == '\t')
            m_output.appendAscii("\t");
        return;
    }
    CodePage& codePage = codePageInForce();
    if (byte < 0x80 && codePage.keepsAscii()) {
        const char ascii = static_cast<char>(byte);
        m_output.appendAscii({&ascii, 1});
    } else {
        m_output.appendByte(byte, codePage);
    }
}

void RtfReader::openGroup()
{
    m_ignorableNext = false;
    m_fallbackLeft = 0;
    if (m_unstoredDepth == 0 && !m_enclosing.empty() && m_enclosing.back().state == m_state
        && m_enclosing.back().repeats < UINT32_MAX)
        ++m_enclosing.back().repeats;
    else if (m_unstoredDepth == 0 && m_enclosing.size() < MaxSavedStates)
        m_enclosing.push_back({m_state, 1});
    else
        ++m_unstoredDepth;
}

// False when the brace closes the document itself (or there is no group to close).
bool RtfReader::closeGroup()
{
    m_ignorableNext = false;
    m_fallbackLeft = 0;
    if (m_unstoredDepth > 0) {
        --m_unstoredDepth;
        return true;
    }
    if (m_enclosing.empty())
        return false;
    m_state = m_enclosing.back().state;
    if (--m_enclosing.back().repeats == 0)
        m_enclosing.pop_back();
    return !m_enclosing.empty();
}

void RtfReader::controlSequence()
{
    if (m_pos == m_end)
        return; // a backslash ending a cut-off document
    const unsigned char next = *m_pos;
    if (isLetter(next)) {
        controlWord();
        return;
    }
    ++m_pos;
    controlSymbol(next);
}

void RtfReader::controlSymbol(unsigned char symbol)
{
    switch (symbol) {
    case '\'': {
        // Two hex digits make a byte. Fewer (a cut-off or broken \') are dropped with it.
        int value = 0;
        int digits = 0;
        for (; digits < 2 && m_pos < m_end && hexValue(*m_pos) >= 0; ++digits, ++m_pos)
            value = value * 16 + hexValue(*m_pos);
        if (digits == 2)
            textByte(static_cast<unsigned char>(value));
        else
            m_ignorableNext = false;
        return;
    }
    case '\\':
    case '{':
    case '}':
        textByte(symbol);
        return;
    case '*':
        m_ignorableNext = true;
        return;
    case '~':
        namedCharacter(0x00A0); // no-break space
        return;
    case '_':
        namedCharacter(0x2011); // no-break hyphen
        return;
    case '\r':
    case '\n':
        m_ignorableNext = false;
        if (!consumeFallback() && showsText())
            m_output.lineBreak();
        return;
    default:
        // \- (optional hyphen), \|, \: and unknown symbols show nothing.
        namedCharacter(0);
        return;
    }
}

void RtfReader::namedCharacter(char32_t character)
{
    m_ignorableNext = false;
    if (!consumeFallback() && showsText())
        m_output.appendCharacter(character);
}

void RtfReader::controlWord()
{
    const unsigned char* start = m_pos;
    while (m_pos < m_end && isLetter(*m_pos))
        ++m_pos;
    const std::string_view letters(reinterpret_cast<const char*>(start), static_cast<std::size_t>(m_pos - start));

    bool hasParameter = false;
    std::int32_t parameter = 0;
    const bool negative = m_pos < m_end && *m_pos == '-' && m_end - m_pos > 1 && isDigit(m_pos[1]);
    if (negative || (m_pos < m_end && isDigit(*m_pos))) {
        if (negative)
            ++m_pos;
        std::int64_t value = 0; // saturates: a parameter a megabyte long is still one number
        for (; m_pos < m_end && isDigit(*m_pos); ++m_pos)
            value = std::min(value * 10 + (*m_pos - '0'), ParameterLimit);
        hasParameter = true;
        parameter = negative ? static_cast<std::int32_t>(-value)
                             : static_cast<std::int32_t>(std::min(value, ParameterLimit - 1));
    }
    if (m_pos < m_end && *m_pos == ' ')
        ++m_pos; // the delimiting space belongs to the word

    applyControlWord(lookupControlWord(letters), hasParameter, parameter);
}

void RtfReader::applyControlWord(ControlWord word, bool hasParameter, std::int32_t parameter)
{
    const bool ignorable = std::exchange(m_ignorableNext, false);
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
        if (ignorable && word.action != Action::ShownDestination)
            m_state.destination = Destination::Skipped;
        else
            applyTextWord(word, hasParameter, parameter);
        return;
    }
}

void RtfReader::applyTextWord(ControlWord word, bool hasParameter, std::int32_t parameter)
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

void RtfReader::applyFontTableWord(ControlWord word, bool ignorable, bool hasParameter, std::int32_t parameter)
{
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

void RtfReader::unicodeCharacter(std::int32_t parameter)
{
    if (!m_state.hidden) {
        // A signed 16-bit number; anything beyond -32768..65535 names no character.
        const std::int32_t unit = parameter < -32768 || parameter > 65535 ? 0xFFFD
                                : parameter < 0                        ? parameter + 65536
                                                                       : parameter;
        if (unit < 0x20) {
            if (unit == '\t')
                m_output.appendAscii("\t");
        } else if (unit >= 0xF020 && unit <= 0xF0FF && codePageInForce().kind() == CodePage::Kind::Symbol) {
            // Symbol-font characters written in the private-use area where Windows puts them.
            m_output.appendCharacter(symbolFontCharacter(static_cast<unsigned char>(unit - 0xF000)));
        } else {
            m_output.appendUtf16(static_cast<char16_t>(unit));
        }
    }
    m_fallbackLeft = m_state.unicodeSkip;
}

} // namespace

std::string readRtfText(std::string_view rtf)
{
    return RtfReader(rtf).read();
}

} // namespace vorlane
