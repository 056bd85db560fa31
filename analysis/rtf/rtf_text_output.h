#pragma once
// The text a rich-text document shows, built up in UTF-8.
// - Line breaks are held back until more text follows, so the document's last paragraph mark
//   (and any break after its last character) adds no CR LF.
// - Bytes of multi-byte code pages (Shift-JIS, GBK...) are gathered and converted in runs;
//   a lead byte keeps the next byte, whatever it is, as its trail byte.
// - UTF-16 surrogate pairs from \uN are joined; a half without its partner becomes U+FFFD.
// - No NUL character is ever written.

#include <cstddef>
#include <string>
#include <string_view>

#include "rtf_code_pages.h"

namespace vorlane::rtf {

class TextOutput {
public:
    // `expectedSize`: bytes to reserve for the text.
    explicit TextOutput(std::size_t expectedSize);

    // Printable ASCII (and tabs), as it is.
    void appendAscii(std::string_view run);
    // Text bytes (0x20 and above) in a code page that is not a multi-byte one.
    void appendSingleByteText(std::string_view run, const CodePage& codePage);
    // One byte of text in `codePage` (a symbol font takes ASCII bytes here too).
    void appendByte(unsigned char byte, CodePage& codePage);
    // A character given by number (named characters, \uN outside the surrogate range).
    void appendCharacter(char32_t character);
    // A UTF-16 code unit from \uN.
    void appendUtf16(char16_t unit);
    // A paragraph mark or line break.
    void lineBreak();

    // The finished text; the object is spent afterwards.
    std::string finish();

private:
    // Writes what must come before new text: converted bytes, a lone surrogate, held-back breaks.
    void beforeText();
    void convertPendingBytes();

    std::string m_text;
    std::string m_pendingBytes;
    CodePage* m_pendingCodePage = nullptr;
    bool m_expectTrailByte = false;
    char16_t m_highSurrogate = 0;
    std::size_t m_pendingBreaks = 0;
};

} // namespace vorlane::rtf
