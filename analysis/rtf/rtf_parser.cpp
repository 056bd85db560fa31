#include "rtf_parser.h"

#include <array>

namespace vorlane::rtf {

namespace {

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

} // namespace

std::string Parser::read()
{
    while (m_pos < m_end) {
        if (m_pos >= m_checkAt) {
            throwIfStopped(m_stop);
            m_checkAt = m_end - m_pos > static_cast<std::ptrdiff_t>(StopCheckBytes) ? m_pos + StopCheckBytes : m_end;
        }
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
void Parser::textRun()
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
        const unsigned char* end = runEnd();
        while (m_pos < end && ByteClasses[*m_pos] == ByteClass::Text)
            ++m_pos;
        m_output.appendAscii({reinterpret_cast<const char*>(start), static_cast<std::size_t>(m_pos - start)});
        return;
    }
    const unsigned char* end = runEnd();
    while (m_pos < end && (ByteClasses[*m_pos] == ByteClass::Text || ByteClasses[*m_pos] == ByteClass::High))
        ++m_pos;
    m_output.appendSingleByteText(
        {reinterpret_cast<const char*>(start), static_cast<std::size_t>(m_pos - start)}, codePage);
}

// Text nobody sees (pictures in hex, hidden text): passed over up to the next brace or backslash.
void Parser::skipRun()
{
    const unsigned char* end = runEnd();
    while (m_pos < end) {
        const ByteClass byteClass = ByteClasses[*m_pos];
        if (byteClass == ByteClass::Backslash || byteClass == ByteClass::OpenBrace
            || byteClass == ByteClass::CloseBrace)
            break;
        ++m_pos;
    }
    m_ignorableNext = false;
}

// One character of the source: a raw byte, a \'hh or an escaped \\, \{ or \}.
void Parser::textByte(unsigned char byte)
{
    m_ignorableNext = false;
    if (consumeFallback())
        return;
    if (m_state.destination == Destination::FontTable)
        m_fonts.nameByte(byte);
    else if (showsText())
        showByte(byte);
}

void Parser::showByte(unsigned char byte)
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

void Parser::openGroup()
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
bool Parser::closeGroup()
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

void Parser::controlSequence()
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

void Parser::controlSymbol(unsigned char symbol)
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

void Parser::namedCharacter(char32_t character)
{
    m_ignorableNext = false;
    if (!consumeFallback() && showsText())
        m_output.appendCharacter(character);
}

void Parser::controlWord()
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

} // namespace vorlane::rtf
