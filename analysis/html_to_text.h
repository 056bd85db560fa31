#pragma once
// Plain text of an HTML body.

#include <string>

namespace vorlane {

// Converts the body of an HTML document to plain text in place: tags dropped (four of them
// become line breaks), a fixed table of character entities replaced, blanks and line breaks
// folded, trailing blanks removed. An empty text stays empty.
void HtmlToText(std::string& text);

} // namespace vorlane
