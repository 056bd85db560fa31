/*
 * Writes and reads the helper's frames: the append functions build a payload and hand it to
 * appendFrame, and PdfFrameReader takes the stream apart again. feed gathers bytes until a frame
 * is whole, then readFrame checks its size and its place in the stream before storing it in
 * m_content. The offsets in readFrame must match the order in which the append functions write.
 * 'E' and 'F' set m_ended, after which further bytes are refused. A reader serves one stream, as
 * its counts and flags are not reset.
 */
#include "pdf_frames.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace vorlane::pdf {

namespace {

constexpr std::size_t HeaderBytes = 5;
// The longest payload of any frame: a word of MaxWordBytes after its numbers.
constexpr std::size_t MaxPayloadBytes = 5 * 4 + 1 + MaxWordBytes;

void appendU32(std::string& out, std::uint32_t value)
{
    // Lowest byte first, whatever the machine's own order: 300 (0x12C) goes out as 2C 01 00 00.
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFFu));
}

// Hundredths of a point, within the range of i32 (what no page reaches).
void appendLength(std::string& out, double points)
{
    double hundredths = std::isfinite(points) ? std::round(points * 100) : 0;
    // Casting a double outside the range of the integer is undefined, so the bound comes before
    // the cast; NaN and infinity have become 0 above.
    hundredths = std::clamp(hundredths, -2e9, 2e9);
    // The step through the signed type keeps negatives: -1.5 points is -150, sent as 0xFFFFFF6A,
    // which readLength turns back into -1.5.
    appendU32(out, static_cast<std::uint32_t>(static_cast<std::int32_t>(hundredths)));
}

// `text` cut to at most `limit` bytes, not inside a UTF-8 sequence.
std::string_view cutText(std::string_view text, std::size_t limit)
{
    if (text.size() <= limit)
        return text;
    std::size_t end = limit;
    // text[end] is the first byte left out. While it continues a sequence, the cut would split a
    // character, so it moves back to the lead byte: a three-byte character starting at 4095 is
    // dropped whole at a limit of 4096.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

void appendFrame(std::string& out, char type, std::string_view payload)
{
    out.push_back(type);
    // The length counts the payload alone, without the five bytes of header.
    appendU32(out, static_cast<std::uint32_t>(payload.size()));
    out.append(payload);
}

std::uint32_t readU32(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    // Goes from the highest byte down. The cast keeps a byte above 127 from being sign-extended
    // over the bytes already read. The caller must have checked that four bytes follow `at`.
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

double readLength(std::string_view bytes, std::size_t at)
{
    return static_cast<std::int32_t>(readU32(bytes, at)) / 100.0;
}

} // namespace

void appendDocumentFrame(std::string& out, std::int64_t pageCount)
{
    std::string payload;
    appendU32(payload, static_cast<std::uint32_t>(std::clamp<std::int64_t>(pageCount, 0, UINT32_MAX)));
    appendFrame(out, 'D', payload);
}

void appendPageFrame(std::string& out, int number, double width, double height)
{
    std::string payload;
    // A negative number becomes 0, which the reader refuses, as its pages start from 1.
    appendU32(payload, static_cast<std::uint32_t>(std::max(number, 0)));
    appendLength(payload, width);
    appendLength(payload, height);
    appendFrame(out, 'P', payload);
}

void appendWordFrame(std::string& out, const PdfWord& word)
{
    std::string payload;
    for (const double length : {word.left, word.top, word.right, word.bottom, word.fontSize})
        appendLength(payload, length);
    // Rotation 3 with a space after gives 1 | 3 << 1 = 7; the mask keeps the rotation from
    // spilling into higher bits.
    payload.push_back(static_cast<char>((word.spaceAfter ? 1 : 0) | (word.rotation & 3) << 1));
    payload.append(cutText(word.text, MaxWordBytes));
    appendFrame(out, 'W', payload);
}

void appendFailureFrame(std::string& out, PdfFailure failure, std::string_view message)
{
    std::string payload(1, static_cast<char>(failure));
    payload.append(cutText(message, MaxMessageBytes));
    appendFrame(out, 'F', payload);
}

void appendEndFrame(std::string& out)
{
    appendFrame(out, 'E', {});
}

void PdfFrameReader::feed(std::string_view bytes)
{
    if (bytes.empty())
        return;
    if (m_ended)
        throw PdfFrameError("bytes after the end");
    m_pending.append(bytes);
    std::size_t at = 0;
    while (m_pending.size() - at >= HeaderBytes) {
        const std::uint32_t length = readU32(m_pending, at + 1);
        // Checked before waiting for the payload, so a garbage length cannot make m_pending grow
        // without bound.
        if (length > MaxPayloadBytes)
            throw PdfFrameError("a frame of " + std::to_string(length) + " bytes");
        // The header stays in m_pending with the partial payload and is read again at the next
        // call.
        if (m_pending.size() - at - HeaderBytes < length)
            break;
        // The payload is a view into m_pending, which therefore must not change until readFrame
        // returns.
        readFrame(m_pending[at], std::string_view(m_pending).substr(at + HeaderBytes, length));
        at += HeaderBytes + length;
        if (m_ended && at < m_pending.size())
            throw PdfFrameError("bytes after the end");
    }
    // Erased once for all frames of this call, not after each. A throw skips this, so a reader
    // that has thrown must not be fed again: it would read the same frames twice.
    m_pending.erase(0, at);
}

void PdfFrameReader::readFrame(char type, std::string_view payload)
{
    const auto expect = [](bool holds, const char* what) {
        if (!holds)
            throw PdfFrameError(what);
    };
    switch (type) {
    case 'D':
        expect(!m_started, "a second document frame");
        expect(payload.size() == 4, "a document frame of the wrong size");
        m_started = true;
        m_content.pageCount = readU32(payload, 0);
        return;
    case 'P': {
        expect(m_started, "a page before the document frame");
        expect(payload.size() == 12, "a page frame of the wrong size");
        expect(m_content.pages.size() < static_cast<std::size_t>(MaxPdfPages), "more pages than allowed");
        PdfPage page;
        // Bounded first, so that the conversion to int cannot make a large number negative.
        page.number = static_cast<int>(std::min<std::uint32_t>(readU32(payload, 0), INT32_MAX));
        expect(page.number >= 1 && page.number <= m_content.pageCount, "a page number out of range");
        // Numbers must rise but may skip: 1 then 3 passes, 3 then 3 does not.
        expect(m_content.pages.empty() || page.number > m_content.pages.back().number, "pages out of order");
        page.width = readLength(payload, 4);
        page.height = readLength(payload, 8);
        m_content.pages.push_back(std::move(page));
        return;
    }
    case 'W': {
        expect(!m_content.pages.empty(), "a word before any page");
        // 21 is five lengths of four bytes and the flags. Testing it first keeps the subtraction
        // from wrapping around.
        expect(payload.size() >= 21 && payload.size() - 21 <= MaxWordBytes, "a word frame of the wrong size");
        // Counted over the whole document and before the word is stored, so the content never
        // grows past the limits.
        m_textBytes += payload.size() - 21;
        if (++m_words > MaxPdfWords || m_textBytes > MaxPdfTextBytes)
            throw PdfTooMuchText("more text than allowed");
        PdfWord word;
        word.left = readLength(payload, 0);
        word.top = readLength(payload, 4);
        word.right = readLength(payload, 8);
        word.bottom = readLength(payload, 12);
        word.fontSize = readLength(payload, 16);
        const auto flags = static_cast<unsigned char>(payload[20]);
        word.spaceAfter = (flags & 1) != 0;
        word.rotation = (flags >> 1) & 3;
        word.text.assign(payload.substr(21));
        m_content.pages.back().words.push_back(std::move(word));
        return;
    }
    case 'F':
        expect(payload.size() >= 1 && payload.size() - 1 <= MaxMessageBytes, "a failure frame of the wrong size");
        // Where char is signed, a byte above 127 is negative and fails the first test; where it is
        // unsigned, it fails the second.
        expect(payload[0] >= 1 && payload[0] <= 4, "an unknown failure");
        m_failure = static_cast<PdfFailure>(payload[0]);
        m_failureMessage.assign(payload.substr(1));
        m_ended = true;
        return;
    case 'E':
        expect(m_started, "an end before the document frame");
        expect(payload.empty(), "an end frame with a payload");
        m_ended = true;
        return;
    default:
        throw PdfFrameError("a frame of unknown type");
    }
}

} // namespace vorlane::pdf
