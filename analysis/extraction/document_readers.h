#pragma once
// The readers of documents, one per kind, all of one shape: a path in, the document's text out.
// The text is UTF-8 (a .rtf file that is not rich text: its bytes as they are), lines separated
// by CR LF, none after the last.
//
// Rich text, the packaged kinds and Markdown are read whole. Plain text and HTML have no reader
// here: the document loader reads them piece by piece, so that a document of any size is never
// held whole.

#include <string>

#include "analysis/document_kinds.h"
#include "analysis/stop_flag.h"

namespace vorlane::extraction {

// Reads the document at `path` and returns its text. Throws FileError when the file cannot be
// read, DocumentFormatError (without the path) when it is not a readable document of its kind,
// AnalysisStopped once `stop` (which may be null) is set: every reader looks at it at least
// every StopCheckBytes of work.
using DocumentReader = std::string (*)(const std::string& path, const StopFlag* stop);

// The reader of `kind`; nullptr for PlainText and Html.
DocumentReader readerOf(DocumentKind kind);

// The text of the document at `path` by the reader of `kind` (not PlainText or Html). Throws
// FileError "Cannot open file <path>" when the file cannot be read, and DocumentReadError
// "Cannot read file <path>: not a valid <kind> document: <reason>" when it is not a readable
// document of its kind; AnalysisStopped once `stop` is set.
std::string readDocumentText(DocumentKind kind, const std::string& path, const StopFlag* stop = nullptr);

} // namespace vorlane::extraction
