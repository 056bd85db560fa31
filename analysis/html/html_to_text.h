#pragma once
// Plain text of an HTML body.

#include <cstddef>
#include <string>

namespace vorlane {

// Converts the body of an HTML document to plain text in place: tags dropped (four of them
// become line breaks), a fixed table of character entities replaced, blanks and line breaks
// folded, trailing blanks removed. An empty text stays empty.
void htmlToText(std::string& text);

// Replaces `document` with the converted text of its characters [bodyBegin, bodyEnd): the
// same result as cutting out that range and calling htmlToText on it, without a second copy
// of a large document. Requires bodyBegin <= bodyEnd <= document.size().
void htmlBodyToText(std::string& document, std::size_t bodyBegin, std::size_t bodyEnd);

} // namespace vorlane
