#pragma once
// Reading a whole document by the reader of its kind (the kind table's `read`, document_kinds.h),
// with the error that names the file and the kind.
//
// Rich text, the packaged kinds, Markdown and PDF are read whole (a PDF by Poppler in a helper
// program of its own, whose messages are FileErrors of their own that name the file:
// analysis/pdf/pdf_reader.h). Plain text and HTML have no reader here: the document loader
// reads them piece by piece, so that a document of any size is never held whole.

#include <string>

#include "analysis/document_kinds.h"
#include "analysis/stop_flag.h"

namespace vorlane {
class DocumentFile;
}

namespace vorlane::extraction {

// The text of the document `file` by the reader of `kind` (one with a whole-document reader).
// Throws FileError "Cannot open file <path>" when the file cannot be read, and DocumentReadError
// "Cannot read file <path>: not a valid <kind> document: <reason>" when it is not a readable
// document of its kind; AnalysisStopped once the file's stop flag is set (every reader looks at
// it at least every StopCheckBytes of work).
std::string readDocumentText(DocumentKind kind, DocumentFile& file);
// The same for the file at `path`, opened here with `stop` (which may be null).
std::string readDocumentText(DocumentKind kind, const std::string& path, const StopFlag* stop = nullptr);

class TextBuilder;
// The same text written to `text` as it is extracted, by the reader of a kind that reads in
// pieces (the kind table's `readInPieces`); throws as readDocumentText() does.
void readDocumentTextInPieces(DocumentKind kind, DocumentFile& file, TextBuilder& text);

} // namespace vorlane::extraction
