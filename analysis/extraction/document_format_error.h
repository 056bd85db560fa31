#pragma once
// The two errors of reading a document.
// - DocumentFormatError: what is wrong with a container or its markup, as the readers find it,
//   without the file: "missing content.xml". Readers throw it; only the reader table
//   (document_readers.h) catches it.
// - DocumentReadError: the FileError that reaches the windows and vorlane-scan, carrying the
//   document's kind, its path and the reason, with the one message made of them:
//   "Cannot read file <path>: not a valid <kind label> document: <reason>".

#include <stdexcept>
#include <string>
#include <string_view>

#include "analysis/document_kinds.h"
#include "analysis/file_error.h"

namespace vorlane::extraction {

class DocumentFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DocumentReadError : public FileError {
public:
    DocumentReadError(DocumentKind kind, std::string path, std::string reason);

    DocumentKind kind() const { return m_kind; }
    const std::string& path() const { return m_path; }
    const std::string& reason() const { return m_reason; }

    // The message of an error of these three parts, as what() gives it.
    static std::string message(DocumentKind kind, std::string_view path, std::string_view reason);

private:
    DocumentKind m_kind;
    std::string m_path;
    std::string m_reason;
};

// How the message names a kind (the kind table's label): its extension (".docx", ".odt",
// ".epub", ".rtf", ".html", ".txt", ".pdf"), and "Markdown" for the kind of two extensions.
std::string_view documentKindLabel(DocumentKind kind);

} // namespace vorlane::extraction
