#pragma once
// Plain text of a Markdown (.md, .markdown) document, read as CommonMark with tables and
// strikethrough: the text a reader of the rendered page sees.
// - Headings, paragraphs, list items and table rows are lines, without their markers; table
//   cells are separated by tabs; a paragraph's soft line breaks are spaces, hard ones new lines.
// - Emphasis marks are dropped; a link shows its text (not its address), an image its
//   alternative text; entities are resolved.
// - Code blocks are their lines; raw HTML, in blocks or inline, is dropped.
// - Bytes that are not UTF-8 pass through as they are, as in a plain-text document.

#include <cstddef>
#include <string>

#include "analysis/stop_flag.h"

namespace vorlane::markdown {

// The text of Markdown source given whole. Throws DocumentFormatError past the text limit or
// the limits of markdown_limits.h; with a stop flag, AnalysisStopped once it is set.
//
// The source is a std::string so that the byte after its end is always a NUL (see below).
std::string markdownText(const std::string& source, const StopFlag* stop = nullptr);

// The same for the `size` bytes at `data`, which a NUL must follow: data[size] == '\0'. md4c
// 0.4.8 (Debian 12's) reads the byte after the end of its input when the input ends in a digit,
// taking it for a possible ordered list marker, and reads on when that byte is '.' or ')'; a
// NUL there makes it stop without reading further. markdownText() is the one caller.
std::string markdownTextBeforeNul(const char* data, std::size_t size, const StopFlag* stop = nullptr);

// The text of the Markdown file at `path`. Throws FileError "Cannot open file <path>" when it
// cannot be read, and DocumentFormatError and AnalysisStopped as markdownText does.
std::string readMarkdownText(const std::string& path, const StopFlag* stop = nullptr);

} // namespace vorlane::markdown
