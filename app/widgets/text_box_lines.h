#pragma once
// The finder's text in the form the occurrences window's text box holds it.

#include <QString>
#include <string_view>

namespace vorlane::app {

// Above this many lines the text box gets its lines gathered into fewer paragraphs.
inline constexpr qsizetype MaxTextBoxParagraphs = 20'000;
// Least length, in characters, of a gathered paragraph (the last one may be shorter).
inline constexpr qsizetype MinGatheredParagraph = 2'000;

// `bytes` decoded for display (UTF-8, other bytes as Windows-1252) with every CR LF pair, lone
// CR and lone LF made one "\n". A text of more than MaxTextBoxParagraphs lines is gathered:
// a "\n" stays only where the paragraph before it holds at least MinGatheredParagraph
// characters, every other line break becomes U+2028 (line separator). The text box shows,
// copies and returns a line separator as a line break, but every paragraph costs it time and
// memory of its own: half a million one-word lines take seconds, a few thousand paragraphs
// holding them take milliseconds. Each line break stays one character either way, so
// positions in the result are positions in the text box.
QString textBoxLines(std::string_view bytes);

} // namespace vorlane::app
