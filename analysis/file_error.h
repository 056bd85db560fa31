#pragma once
// Errors of the file layer. The message names the file, so a window can show it as it is.

#include <stdexcept>
#include <string>

namespace vorlane {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "Cannot open file <path>"
FileError cannotOpenFile(const std::string& path);
// "Cannot create file <path>"
FileError cannotCreateFile(const std::string& path);
// "Cannot write file <path>: <reason>" (a full disk, an I/O error while writing)
FileError cannotWriteFile(const std::string& path, const std::string& reason);
// "Cannot write file <path>: <the system's text for errorNumber>".
FileError cannotWriteFile(const std::string& path, int errorNumber);

// The system's text for an errno value; safe on any thread, unlike std::strerror, whose buffer
// other threads may overwrite.
std::string systemErrorText(int errorNumber);

} // namespace vorlane
