#pragma once
// The kinds of document the program reads, known by the file name's extension. The loader, the
// file list's filter and the checks of a file opened from outside go by this one list.

#include <span>
#include <string_view>

namespace vorlane {

// The extensions, lower-case with their dot, in the order the program names them.
std::span<const std::string_view> documentExtensions();

// True when `fileName` ends in one of documentExtensions(), letters compared without regard to
// case ("NOTES.TXT" counts). A name that is only the extension (".txt") counts too.
bool isDocumentFileName(std::string_view fileName);

} // namespace vorlane
