#include "file_error.h"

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

} // namespace vorlane
