#pragma once
// The analysis keeps file names and texts as bytes; the windows show Qt strings. These are the
// ways between them: a file name as QFile encodes names (UTF-8; bytes that are not UTF-8 become
// U+FFFD, so such a name does not read back as the same bytes), and a document's text for
// display.

#include <QString>
#include <string>
#include <string_view>

namespace vorlane::app {

// A file name's bytes as a path Qt can open and show.
QString pathFromBytes(std::string_view bytes);
// A path as the bytes the system and the analysis take.
std::string pathToBytes(const QString& path);

// Bytes of a document (its text, a word, a message naming a file) for display: valid UTF-8 as
// it is, every other byte read as Windows-1252 (displayUtf8()).
QString displayString(std::string_view bytes);

} // namespace vorlane::app
