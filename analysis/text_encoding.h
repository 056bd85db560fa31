#pragma once
// How the text of a plain-text document is encoded, told from its first bytes, and the
// decoding of UTF-16 to UTF-8, piece by piece.
//
// The analysis counts bytes as they are, and most documents are UTF-8 or a single-byte code
// page. Two encodings would be counted wrongly so: a UTF-8 byte-order mark (three bytes of no
// letter in front of the text), and UTF-16, what Windows editors save as "Unicode", whose NUL
// high bytes would end the text after its first character. Hand-written rather than through
// ICU's converters: the two cases are a few lines, and they must run piece by piece on
// documents of any size with the exact replacement rules below.

#include <cstddef>
#include <string_view>

namespace vorlane {

enum class TextEncoding {
    Bytes,   // no mark: the bytes are the text, as they are
    Utf8,    // a UTF-8 byte-order mark, left out of the text
    Utf16Le, // UTF-16, little-endian
    Utf16Be, // UTF-16, big-endian
};

struct TextEncodingMark {
    TextEncoding encoding = TextEncoding::Bytes;
    std::size_t markLength = 0; // the bytes of the byte-order mark, which are not text
};

// How many bytes of a file's start tell its encoding.
inline constexpr std::size_t EncodingHeadSize = 1024;

// The encoding of a text whose first bytes (up to EncodingHeadSize) are `head`:
// - EF BB BF: UTF-8 (mark of 3 bytes); FF FE: UTF-16 little-endian; FE FF: big-endian (2);
// - without a mark, UTF-16 when the head's NUL bytes stand at every other position, as the
//   high bytes of Latin letters do: at least three in four of the odd positions hold NUL and
//   at most one in sixteen of the even ones (little-endian), or the other way round
//   (big-endian). A binary file with NULs all over, and a one-byte text, are neither;
// - otherwise Bytes.
TextEncodingMark textEncodingOf(std::string_view head);

// Decodes UTF-16 into UTF-8 as the bytes come, in pieces cut anywhere: a unit or a surrogate
// pair cut by the end of a piece is completed by the next. An unpaired surrogate becomes
// U+FFFD, and so does an odd last byte (finish()). A U+0000 unit gives a NUL byte, which ends a
// plain text as a NUL in any other one does.
class Utf16Decoder {
public:
    explicit Utf16Decoder(bool bigEndian) : m_bigEndian(bigEndian) {}

    // The most bytes decode() writes for `size` bytes, and finish() writes.
    static constexpr std::size_t room(std::size_t size) { return 3 * (size / 2 + 1) + 3; }
    static constexpr std::size_t FinishRoom = 6;

    // Writes the UTF-8 of `bytes` at `out` (room(bytes.size()) bytes of room); returns the end
    // of what was written.
    char* decode(std::string_view bytes, char* out);
    // Writes U+FFFD for a unit or a surrogate pair left unfinished; returns the end.
    char* finish(char* out);

private:
    char* put(char32_t character, char* out);
    char* unit(char16_t value, char* out);

    bool m_bigEndian;
    bool m_hasByte = false; // the first byte of a unit came at the end of the last piece
    unsigned char m_byte = 0;
    char16_t m_highSurrogate = 0; // a high surrogate waits for its low one; 0 when none
};

} // namespace vorlane
