#pragma once
// What is wrong with a document whose container or markup cannot be read. The readers turn it
// into a FileError that names the file and the kind: "Cannot read file <path>: not a valid
// .docx document: <reason>".

#include <stdexcept>
#include <string>
#include <string_view>

#include "analysis/file_error.h"

namespace vorlane::extraction {

class DocumentFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "Cannot read file <path>: not a valid <extension> document: <reason>"
FileError invalidDocument(const std::string& path, std::string_view extension, const std::string& reason);

} // namespace vorlane::extraction
