#pragma once
// Plain text of a Markdown (.md, .markdown) document, read as CommonMark with tables and
// strikethrough: the text a reader of the rendered page sees.
// - Headings, paragraphs, list items and table rows are lines, without their markers; table
//   cells are separated by tabs; a paragraph's soft line breaks are spaces, hard ones new lines.
// - Emphasis marks are dropped; a link shows its text (not its address), an image its
//   alternative text; entities are resolved.
// - Code blocks are their lines; raw HTML, in blocks or inline, is dropped.
// - Bytes that are not UTF-8 pass through as they are, as in a plain-text document.

#include <string>
#include <string_view>

namespace vorlane::markdown {

// The text of Markdown source given whole. Throws DocumentFormatError past the text limit or
// the limits of markdown_limits.h.
std::string markdownText(std::string_view source);

// The text of the Markdown file at `path`. Throws FileError "Cannot open file <path>" when it
// cannot be read, and DocumentFormatError as markdownText does.
std::string readMarkdownText(const std::string& path);

} // namespace vorlane::markdown
