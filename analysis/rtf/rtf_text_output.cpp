/*
 * Builds the UTF-8 text while holding back what cannot be written yet: multi-byte text bytes, a
 * high surrogate waiting for its partner, and line breaks. At most one of the three is held at a
 * time, since each append settles the others first, and this keeps the output in input order. Most
 * appends go through beforeText, while lineBreak and finish settle bytes and surrogate themselves
 * so that they can treat the breaks differently.
 */
#include "rtf_text_output.h"

namespace vorlane::rtf {

namespace {

// Multi-byte text is converted at least this often, so the gathering buffer stays small.
constexpr std::size_t MaxPendingBytes = 64 * 1024;

} // namespace

TextOutput::TextOutput(std::size_t expectedSize)
{
    m_text.reserve(expectedSize);
}

// A lead byte still waiting for its trail byte is converted as it stands and comes out as U+FFFD,
// so the expectation ends here too.
void TextOutput::convertPendingBytes()
{
    if (!m_pendingBytes.empty()) {
        m_pendingCodePage->convert(m_pendingBytes, m_text);
        m_pendingBytes.clear();
    }
    m_expectTrailByte = false;
}

void TextOutput::beforeText()
{
    convertPendingBytes();
    if (m_highSurrogate != 0) {
        m_highSurrogate = 0;
        appendUtf8(m_text, ReplacementCharacter);
    }
    for (; m_pendingBreaks > 0; --m_pendingBreaks)
        m_text.append("\r\n", 2);
}

void TextOutput::appendAscii(std::string_view run)
{
    if (run.empty())
        return;
    // The first character may be the second half of a multi-byte character: in Shift-JIS, 0x83
    // followed by "A" is one katakana, not a letter.
    if (m_expectTrailByte) {
        appendByte(static_cast<unsigned char>(run.front()), *m_pendingCodePage);
        run.remove_prefix(1);
    }
    beforeText();
    m_text.append(run);
}

void TextOutput::appendSingleByteText(std::string_view run, const CodePage& codePage)
{
    if (m_expectTrailByte && !run.empty()) {
        appendByte(static_cast<unsigned char>(run.front()), *m_pendingCodePage);
        run.remove_prefix(1);
    }
    if (run.empty())
        return;
    beforeText();
    // Such a page maps bytes below 0x80 to other characters, so each byte needs the table.
    if (!codePage.keepsAscii()) {
        for (const char byte : run)
            m_text.append(codePage.utf8Of(static_cast<unsigned char>(byte)));
        return;
    }
    // Alternates between ASCII stretches, copied in one piece, and upper bytes, looked up one by
    // one.
    std::size_t pos = 0;
    while (pos < run.size()) {
        std::size_t asciiEnd = pos;
        while (asciiEnd < run.size() && static_cast<unsigned char>(run[asciiEnd]) < 0x80)
            ++asciiEnd;
        m_text.append(run.substr(pos, asciiEnd - pos));
        for (pos = asciiEnd; pos < run.size() && static_cast<unsigned char>(run[pos]) >= 0x80; ++pos)
            m_text.append(codePage.utf8Of(static_cast<unsigned char>(run[pos])));
    }
}

void TextOutput::appendByte(unsigned char byte, CodePage& codePage)
{
    if (m_expectTrailByte) {
        // The trail byte belongs to the lead byte's code page, whatever the font says now.
        m_pendingBytes.push_back(static_cast<char>(byte));
        m_expectTrailByte = false;
        // The size is tested only after a complete character, so a conversion forced by the limit
        // never separates a lead byte from its trail byte.
        if (m_pendingBytes.size() >= MaxPendingBytes)
            convertPendingBytes();
        return;
    }
    if (codePage.kind() != CodePage::Kind::MultiByte) {
        beforeText();
        m_text.append(codePage.utf8Of(byte));
        return;
    }
    // The buffer is converted as a whole by one code page, so a change of page empties it first.
    // The page is kept by address and must stay alive until then.
    if (m_pendingCodePage != &codePage || m_highSurrogate != 0 || m_pendingBreaks > 0) {
        beforeText();
        m_pendingCodePage = &codePage;
    }
    m_pendingBytes.push_back(static_cast<char>(byte));
    if (codePage.isLeadByte(byte))
        m_expectTrailByte = true;
    else if (m_pendingBytes.size() >= MaxPendingBytes)
        convertPendingBytes();
}

void TextOutput::appendCharacter(char32_t character)
{
    if (character == 0)
        return;
    beforeText();
    appendUtf8(m_text, character);
}

void TextOutput::appendUtf16(char16_t unit)
{
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        // If another high half is already waiting, this writes U+FFFD for it before the new one is
        // stored.
        beforeText();
        m_highSurrogate = unit;
        return;
    }
    if (unit >= 0xDC00 && unit <= 0xDFFF) {
        if (m_highSurrogate == 0) {
            appendCharacter(ReplacementCharacter);
            return;
        }
        // D83D followed by DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. Breaks and bytes were
        // already settled when the high half arrived, so the character is appended directly.
        const char32_t character = 0x10000 + ((static_cast<char32_t>(m_highSurrogate) - 0xD800) << 10)
            + (static_cast<char32_t>(unit) - 0xDC00);
        m_highSurrogate = 0;
        appendUtf8(m_text, character);
        return;
    }
    appendCharacter(unit);
}

void TextOutput::lineBreak()
{
    // beforeText is not used here because it would write the breaks that have to stay held back.
    convertPendingBytes();
    if (m_highSurrogate != 0) {
        m_highSurrogate = 0;
        appendUtf8(m_text, ReplacementCharacter);
    }
    ++m_pendingBreaks;
}

std::string TextOutput::finish()
{
    convertPendingBytes();
    if (m_highSurrogate != 0) {
        m_highSurrogate = 0;
        appendUtf8(m_text, ReplacementCharacter);
    }
    // The last break of the document is its closing paragraph mark: nothing follows it.
    for (; m_pendingBreaks > 1; --m_pendingBreaks)
        m_text.append("\r\n", 2);
    // Drops the one break the loop leaves: three held breaks give two CR LF, a single one gives
    // none.
    m_pendingBreaks = 0;
    return std::move(m_text);
}

} // namespace vorlane::rtf
