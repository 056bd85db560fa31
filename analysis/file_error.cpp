#include "file_error.h"

#include <string.h>

namespace vorlane {

FileError cannotOpenFile(const std::string& path)
{
    return FileError("Cannot open file " + path);
}

FileError cannotCreateFile(const std::string& path)
{
    return FileError("Cannot create file " + path);
}

FileError cannotWriteFile(const std::string& path, const std::string& reason)
{
    return FileError("Cannot write file " + path + ": " + reason);
}

FileError cannotWriteFile(const std::string& path, int errorNumber)
{
    return cannotWriteFile(path, systemErrorText(errorNumber));
}

std::string systemErrorText(int errorNumber)
{
    char buffer[256];
    // The GNU strerror_r: returns the text, in `buffer` or in a static string.
    return ::strerror_r(errorNumber, buffer, sizeof buffer);
}

} // namespace vorlane
