#pragma once
// Reads a rich-text (RTF) document and returns the text its reader sees.

#include <string>
#include <string_view>

namespace vorlane {

// True when `bytes` start with "{\rtf", the mark of a rich-text document.
bool isRichText(std::string_view bytes);

// The text of an RTF document in UTF-8: the characters without formatting codes, paragraphs
// separated by CR LF, no CR LF after the last one. A document that breaks off gives the text
// up to the break; what follows the document's closing brace is ignored. Any input is taken:
// the result holds no NUL, the time is linear in the input and the memory a small multiple of it.
std::string readRtfText(std::string_view rtf);

} // namespace vorlane
