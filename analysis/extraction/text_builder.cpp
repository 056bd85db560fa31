/*
 * Collects extracted text while holding back line breaks and spaces until more text proves they
 * are needed. Text goes through append(), which checks the size limit, filters characters if it
 * must, and hands a full buffer to the sink if there is one. beforeText() is the one place where
 * pending breaks and spaces are written, so it has to run before text is added to m_text.
 */
#include "text_builder.h"

#include "analysis/file_io.h"
#include "analysis/utf8.h"
#include "document_format_error.h"

namespace vorlane::extraction {

namespace {

constexpr std::string_view LineEnd = "\r\n";

// Bytes that need a closer look: control bytes, and 0xC2, the lead byte of U+00A0 and U+00AD.
constexpr bool needsFilter(unsigned char byte)
{
    return byte < 0x20 || byte == 0xC2;
}

} // namespace

TextBuilder::TextBuilder(std::size_t expectedSize)
{
    // Only the pages written to are ever backed by memory, so reserving generously is cheap.
    reserveLarge(m_text, expectedSize < MaxTextBytes ? expectedSize : MaxTextBytes);
}

TextBuilder::TextBuilder(TextPieceSink& pieces) : m_pieces(&pieces)
{
    // Twice the threshold leaves room for the append that crosses it, so short appends do not make
    // the buffer grow.
    m_text.reserve(2 * HandedOnPieceBytes);
}

void TextBuilder::handOnWhenFull()
{
    if (m_pieces == nullptr || m_text.size() < HandedOnPieceBytes)
        return;
    // The sink sees a view of m_text, which is cleared right afterwards, so it must use or copy
    // the piece before take() returns.
    m_pieces->take(m_text);
    m_handedOn += m_text.size();
    m_text.clear();
}

// Breaks and a space are never pending together: lineBreak() clears the space, and softSpace()
// sets one only on a line that has text, whose breaks are already written.
void TextBuilder::beforeText()
{
    for (; m_pendingBreaks > 0; --m_pendingBreaks)
        m_text.append(LineEnd);
    if (m_pendingSpace) {
        m_text.push_back(' ');
        m_pendingSpace = false;
    }
    m_lineHasText = true;
}

void TextBuilder::append(std::string_view utf8)
{
    if (utf8.empty())
        return;
    // Checked before anything is written, on the unfiltered size, with two bytes for each pending
    // CR LF: 100 bytes held, 3 breaks and 10 new bytes count as 116.
    if (m_handedOn + m_text.size() + utf8.size() + 2 * m_pendingBreaks > MaxTextBytes)
        throw DocumentFormatError("more than " + std::to_string(MaxTextBytes >> 20) + " MB of text");
    std::size_t plain = 0;
    while (plain < utf8.size() && !needsFilter(static_cast<unsigned char>(utf8[plain])))
        ++plain;
    if (plain == utf8.size()) {
        beforeText();
        m_text.append(utf8);
    } else {
        appendFiltered(utf8);
    }
    handOnWhenFull();
}

// Copies the text in runs between the characters to drop or replace. For "a", U+00A0, "b" it
// flushes "a", writes a space, moves runStart past both bytes of the no-break space and flushes
// "b" at the end.
void TextBuilder::appendFiltered(std::string_view utf8)
{
    std::size_t runStart = 0;
    const auto flush = [&](std::size_t end) {
        // An empty run must not call beforeText(): input of nothing but soft hyphens then leaves
        // the line empty and its breaks pending.
        if (end > runStart) {
            beforeText();
            m_text.append(utf8.substr(runStart, end - runStart));
        }
    };
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (!needsFilter(byte))
            continue;
        if (byte == '\t') {
            continue; // a tab is text
        }
        // Other characters led by 0xC2, such as U+00A9, stay in the run. The test needs both bytes
        // in the same call.
        if (byte == 0xC2 && i + 1 < utf8.size()) {
            const auto next = static_cast<unsigned char>(utf8[i + 1]);
            if (next == 0xA0 || next == 0xAD) {
                flush(i);
                if (next == 0xA0) {
                    beforeText();
                    m_text.push_back(' ');
                }
                runStart = i + 2;
                ++i;
            }
            continue;
        }
        if (byte < 0x20) {
            flush(i);
            runStart = i + 1;
        }
    }
    flush(utf8.size());
}

void TextBuilder::appendCollapsingWhiteSpace(std::string_view utf8)
{
    const auto isWhiteSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        std::size_t end = pos;
        while (end < utf8.size() && !isWhiteSpace(utf8[end]))
            ++end;
        append(utf8.substr(pos, end - pos));
        if (end == utf8.size())
            break;
        // The pending space lives in the builder, so white space that ends one call and starts the
        // next still gives a single space.
        softSpace();
        while (end < utf8.size() && isWhiteSpace(utf8[end]))
            ++end;
        pos = end;
    }
}

void TextBuilder::appendCharacter(char32_t character)
{
    // Surrogates and values past Unicode's end have no valid UTF-8 form, so U+FFFD takes their
    // place.
    if (character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        character = 0xFFFD;
    std::string utf8;
    appendUtf8(utf8, character);
    append(utf8);
}

void TextBuilder::tab()
{
    m_pendingSpace = false; // white space before a tab is no text of its own
    append("\t");
}

void TextBuilder::softSpace()
{
    if (m_lineHasText)
        m_pendingSpace = true;
}

void TextBuilder::lineBreak()
{
    // Counts even on an empty line, which is how blank lines survive: two calls after "a" put two
    // CR LF before the next text.
    ++m_pendingBreaks;
    m_pendingSpace = false;
    m_lineHasText = false;
}

void TextBuilder::endLine()
{
    // Nested blocks that close together give one break, since the first call leaves the line
    // empty.
    if (m_lineHasText)
        lineBreak();
    m_pendingSpace = false;
}

std::string TextBuilder::finish()
{
    // Pending breaks are not written here, so the text ends without a line end.
    if (m_pieces != nullptr) {
        if (!m_text.empty())
            m_pieces->take(m_text);
        m_handedOn += m_text.size();
        m_text.clear();
    }
    return std::move(m_text);
}

} // namespace vorlane::extraction
