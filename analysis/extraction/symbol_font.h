#pragma once
// The Symbol font's own encoding, for the readers of rich text and .docx documents. glibc has no
// converter for it, and word processors still write Greek letters and mathematical signs as
// plain bytes in that font.

namespace vorlane::extraction {

// The Unicode character a byte shows in the Symbol font; U+FFFD for bytes the font leaves
// empty, and control bytes (below 0x20) as they are.
char32_t symbolFontCharacter(unsigned char byte);

} // namespace vorlane::extraction
