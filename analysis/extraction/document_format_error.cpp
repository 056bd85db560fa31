#include "document_format_error.h"

namespace vorlane::extraction {

FileError invalidDocument(const std::string& path, std::string_view extension, const std::string& reason)
{
    return FileError("Cannot read file " + path + ": not a valid " + std::string(extension) + " document: " + reason);
}

} // namespace vorlane::extraction
