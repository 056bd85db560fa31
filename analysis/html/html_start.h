#pragma once
// What makes a text plainly an HTML document, whatever its file is named.

#include <string_view>

namespace vorlane {

// True when `text`, after blanks (space, tab, CR, LF, form feed), starts with "<!DOCTYPE html"
// or "<html" (letters in any case, as HTML has them), the name ending in a blank or '>'.
// A page that begins otherwise (a comment, a bare fragment of markup) is HTML only by its name.
bool startsAsHtml(std::string_view text);

} // namespace vorlane
