#pragma once
// Whole-file reading and writing at the edges of the analysis.

#include <string>
#include <string_view>

namespace vorlane {

// True when `path` names a regular file (folders, devices and pipes are not documents).
bool isExistingFile(const std::string& path);

// The whole file as bytes. Throws FileError "Cannot open file <path>" when it cannot be read.
std::string readWholeFile(const std::string& path);

// The lines of the file, each followed by CR LF (a CR, an LF or a CR LF pair ends a line; the
// first NUL byte ends the text); empty when the file has no lines. Reads in pieces, so the
// file's bytes are never held twice. Throws FileError "Cannot open file <path>".
std::string readLinesCrLf(const std::string& path);

// Writes the lines of `text` to `path`, each followed by CR LF, creating or replacing the file.
// Throws FileError "Cannot create file <path>" or "Cannot write file <path>: ...".
void writeLinesCrLf(const std::string& path, std::string_view text);

} // namespace vorlane
