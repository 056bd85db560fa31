#pragma once
// The characters of a word as Poppler gives them, made the letters a reader reads.

#include <string>
#include <string_view>

namespace vorlane::pdf {

inline constexpr std::string_view SoftHyphen = "\xC2\xAD";

// `text` with ligatures as their letters (U+FB00..U+FB06: "ﬁ" as "fi"), the hyphens U+2010 and
// U+2011 as "-", other spaces as " ", and without control characters, zero-width characters
// and byte-order marks; bytes that are not UTF-8 become U+FFFD. Soft hyphens stay: at a line's
// end they mark where a word was broken (pdf_paragraphs.h drops them).
std::string cleanWordText(std::string_view text);

// The character at text[pos], advancing pos past it; a byte that starts no valid UTF-8
// sequence is U+FFFD and one byte long.
char32_t nextCharacter(std::string_view text, std::size_t& pos);

// The character that ends text[0, end), moving end back to its start; U+FFFD for a byte that
// ends no valid sequence (one byte).
char32_t previousCharacter(std::string_view text, std::size_t& end);

} // namespace vorlane::pdf
