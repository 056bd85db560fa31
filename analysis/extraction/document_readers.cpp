/*
 * Runs the reader that the kind table holds for a document kind, and turns its DocumentFormatError
 * into a DocumentReadError that also names the file.
 */
#include "document_readers.h"

#include <stdexcept>

#include "analysis/document_file.h"
#include "document_format_error.h"

namespace vorlane::extraction {

std::string readDocumentText(DocumentKind kind, DocumentFile& file)
{
    const DocumentKindRow& row = documentKindRow(kind);
    // A kind without such a reader is a mistake of the caller, not of the document, hence a
    // logic_error.
    if (row.read == nullptr)
        throw std::logic_error("no whole-document reader for this kind");
    try {
        return row.read(file);
    } catch (const DocumentFormatError& error) {
        // Only format errors are rewrapped; a FileError or a stop passes through unchanged.
        throw DocumentReadError(kind, file.path(), error.what());
    }
}

void readDocumentTextInPieces(DocumentKind kind, DocumentFile& file, TextBuilder& text)
{
    const DocumentKindRow& row = documentKindRow(kind);
    if (row.readInPieces == nullptr)
        throw std::logic_error("no reader in pieces for this kind");
    try {
        row.readInPieces(file, text);
    } catch (const DocumentFormatError& error) {
        throw DocumentReadError(kind, file.path(), error.what());
    }
}

std::string readDocumentText(DocumentKind kind, const std::string& path, const StopFlag* stop)
{
    DocumentFile file(path, stop);
    return readDocumentText(kind, file);
}

} // namespace vorlane::extraction
