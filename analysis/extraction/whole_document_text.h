#pragma once
// The readers that turn a whole document into its text at once: rich text and the packaged
// and marked-up kinds. Plain text and HTML are read piece by piece by the loader instead.

#include <string>

#include "analysis/document_kinds.h"

namespace vorlane::extraction {

// The text of the document at `path` by the reader of `kind` (RichText, Docx, Odt, Epub or
// Markdown): UTF-8, lines separated by CR LF, none after the last. Throws FileError as the
// reader does.
std::string wholeDocumentText(DocumentKind kind, const std::string& path);

} // namespace vorlane::extraction
