#pragma once
// Plain text of a rich-text (.rtf) document.

#include <string>

namespace vorlane {

// The text a rich-text editor shows for the file: characters without formatting codes,
// paragraphs separated by CR LF, UTF-8 (see rtf_reader.h). A file that does not start with
// "{\rtf" is plain text: its bytes up to the first NUL are returned as they are.
// Throws FileError "Cannot open file <path>" when the file cannot be read.
std::string rtfToPlainText(const std::string& path);

} // namespace vorlane
