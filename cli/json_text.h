#pragma once
// JSON string and number encoding for vorlane-scan's output.

#include <string>
#include <string_view>

namespace vorlane::cli {

// A JSON string of raw bytes: bytes 0x80-0xFF become the code points U+0080-U+00FF, so a
// reader recovers the exact bytes by taking every code point as one byte.
std::string jsonBytes(std::string_view bytes);

// A JSON string of text that is meant to be UTF-8 (file names): valid UTF-8 is kept as it
// is; a byte that is not part of valid UTF-8 becomes the code point of its value.
std::string jsonText(std::string_view text);

// The shortest decimal form that reads back as the same double.
std::string jsonNumber(double value);

} // namespace vorlane::cli
