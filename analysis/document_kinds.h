#pragma once
// The kinds of document the program reads, told apart by the file name's extension.

#include <string_view>

namespace vorlane {

// True when the name ends in the extension of a document kind the program reads (".htm",
// ".html", ".rtf", ".txt"), compared without regard to letter case. Only the part after the
// last '/' counts.
bool isDocumentFileName(std::string_view fileName);

// The kind the loader reads the file as: "html" (.htm, .html), "rtf" (.rtf), and "text" for
// every other name, a document list's ".txt" included.
std::string_view documentKindName(std::string_view fileName);

} // namespace vorlane
