#pragma once
// The framed format in which the PDF helper (helper/pdf_text_helper.cpp) hands what it found
// on the pages to the program, through a pipe. Hand-written: it is a dozen lines of bytes, and
// the program must read it defensively (the helper runs on hostile input, so its output may
// be cut off anywhere or be garbage).
//
// A stream is a sequence of frames, each one byte of type, a 32-bit little-endian length and
// that many bytes of payload. Numbers in payloads are 32-bit little-endian; lengths and
// positions are in hundredths of a point.
//   'D' document  page count (u32, capped at 2^32-1)
//   'P' page      number (u32, from 1), width, height (i32)
//   'W' word      left, top, right, bottom, font size (i32), flags (u8: bit 0 a space after,
//                 bits 1-2 the rotation), then the word's text (UTF-8, at most MaxWordBytes)
//   'F' failure   code (u8, PdfFailure), then a message (UTF-8, at most MaxMessageBytes)
//   'E' end       empty
// A stream is whole when it is 'D', then for each page read its 'P' and its 'W' frames, then
// 'E'; or a single 'F' (possibly after 'D' and pages).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "pdf_content.h"

namespace vorlane::pdf {

// Why the helper could not read a document.
enum class PdfFailure : std::uint8_t {
    Damaged = 1,      // Poppler cannot open it; the message is what Poppler reported
    Locked = 2,       // it needs a password to be opened
    TooManyPages = 3, // more pages than MaxPdfPages; the message is the count
    OutOfMemory = 4,  // the helper ran out of the memory it is allowed
};

inline constexpr std::int64_t MaxPdfPages = 2000;
inline constexpr std::size_t MaxWordBytes = 4096;
inline constexpr std::size_t MaxMessageBytes = 1024;
// What the program takes from one document at most: beyond it the output is refused.
inline constexpr std::size_t MaxPdfWords = 4'000'000;
inline constexpr std::size_t MaxPdfTextBytes = 64u << 20;

// Encoding, for the helper. Each appends one frame to `out`; texts longer than their bound
// are cut at a character boundary.
void appendDocumentFrame(std::string& out, std::int64_t pageCount);
void appendPageFrame(std::string& out, int number, double width, double height);
void appendWordFrame(std::string& out, const PdfWord& word);
void appendFailureFrame(std::string& out, PdfFailure failure, std::string_view message);
void appendEndFrame(std::string& out);

// The helper's output is not a stream of this format, or breaks one of its bounds.
class PdfFrameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The helper's output is well-formed but holds more than MaxPdfWords or MaxPdfTextBytes.
class PdfTooMuchText : public PdfFrameError {
public:
    using PdfFrameError::PdfFrameError;
};

// Decoding, in the program: bytes are fed as they arrive from the pipe, in pieces of any size.
class PdfFrameReader {
public:
    // Takes the next bytes of the stream. Throws PdfFrameError at the first frame that is
    // malformed, out of order or past the bounds above; bytes after the end are an error too.
    void feed(std::string_view bytes);

    // The stream ended with 'E' (the content is whole) or with 'F' (failure() says why).
    bool ended() const { return m_ended; }
    const std::optional<PdfFailure>& failure() const { return m_failure; }
    const std::string& failureMessage() const { return m_failureMessage; }

    // What was read so far.
    const PdfContent& content() const { return m_content; }
    PdfContent takeContent() { return std::move(m_content); }

private:
    void readFrame(char type, std::string_view payload);

    std::string m_pending; // the start of a frame whose bytes have not all arrived
    PdfContent m_content;
    bool m_started = false;
    bool m_ended = false;
    std::optional<PdfFailure> m_failure;
    std::string m_failureMessage;
    std::size_t m_words = 0;
    std::size_t m_textBytes = 0;
};

} // namespace vorlane::pdf
