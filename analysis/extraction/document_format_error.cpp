/*
 * Builds the error that reaches the user from a document's kind, path and reason, with the kind's
 * label taken from the kind table.
 */
#include "document_format_error.h"

#include <utility>

namespace vorlane::extraction {

std::string_view documentKindLabel(DocumentKind kind)
{
    return documentKindRow(kind).label;
}

std::string DocumentReadError::message(DocumentKind kind, std::string_view path, std::string_view reason)
{
    std::string text = "Cannot read file ";
    text.append(path).append(": not a valid ").append(documentKindLabel(kind)).append(" document: ").append(reason);
    return text;
}

// The base class is initialised first, so the message is made from path and reason before they are
// moved into the members.
DocumentReadError::DocumentReadError(DocumentKind kind, std::string path, std::string reason)
    : FileError(message(kind, path, reason)), m_kind(kind), m_path(std::move(path)), m_reason(std::move(reason))
{
}

} // namespace vorlane::extraction
