#pragma once
// Character entities of HTML, for chapters of e-books (XHTML read as XML, which knows only
// five of them) and for Markdown, which passes them on as written.

#include <string_view>

namespace vorlane::xml {

// The character of a named HTML entity ("nbsp", "mdash"...), or 0 when the name is unknown.
char32_t htmlEntityCharacter(std::string_view name);

// The character of an entity reference as written: "&amp;", "&#233;", "&#xE9;". Numbers out of
// Unicode's range, surrogates and NUL give U+FFFD; an unknown name gives 0.
char32_t entityReferenceCharacter(std::string_view reference);

} // namespace vorlane::xml
