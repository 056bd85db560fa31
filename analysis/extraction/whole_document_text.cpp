/*
 * Hands a document's path to the reader of its kind and returns the text. Exceptions are not
 * caught here, so a DocumentFormatError reaches the caller without kind or path, whereas
 * readDocumentText would wrap it in a DocumentReadError.
 */
#include "whole_document_text.h"

#include "analysis/docx/docx_reader.h"
#include "analysis/epub/epub_reader.h"
#include "analysis/markdown/markdown_reader.h"
#include "analysis/odt/odt_reader.h"
#include "analysis/rtf/rtf_to_plain_text.h"

namespace vorlane::extraction {

std::string wholeDocumentText(DocumentKind kind, const std::string& path)
{
    switch (kind) {
    case DocumentKind::Docx:
        return docx::readDocxText(path);
    case DocumentKind::Odt:
        return odt::readOdtText(path);
    case DocumentKind::Epub:
        return epub::readEpubText(path);
    case DocumentKind::Markdown:
        return markdown::readMarkdownText(path);
    case DocumentKind::RichText:
    case DocumentKind::PlainText:
    case DocumentKind::Html:
        break;
    }
    return RtfToPlainText(path);
}

} // namespace vorlane::extraction
