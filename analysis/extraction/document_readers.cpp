#include "document_readers.h"

#include <array>

#include "analysis/docx/docx_reader.h"
#include "analysis/epub/epub_reader.h"
#include "analysis/markdown/markdown_reader.h"
#include "analysis/odt/odt_reader.h"
#include "analysis/rtf/rtf_to_plain_text.h"
#include "document_format_error.h"

namespace vorlane::extraction {

namespace {

struct KindReader {
    DocumentKind kind;
    DocumentReader read;
};

constexpr std::array<KindReader, 5> Readers{{
    {DocumentKind::RichText, rtfToPlainText},
    {DocumentKind::Docx, docx::readDocxText},
    {DocumentKind::Odt, odt::readOdtText},
    {DocumentKind::Epub, epub::readEpubText},
    {DocumentKind::Markdown, markdown::readMarkdownText},
}};

} // namespace

DocumentReader readerOf(DocumentKind kind)
{
    for (const KindReader& entry : Readers) {
        if (entry.kind == kind)
            return entry.read;
    }
    return nullptr;
}

std::string readDocumentText(DocumentKind kind, const std::string& path, const StopFlag* stop)
{
    const DocumentReader read = readerOf(kind);
    if (read == nullptr)
        throw std::logic_error("no whole-document reader for this kind");
    try {
        return read(path, stop);
    } catch (const DocumentFormatError& error) {
        throw DocumentReadError(kind, path, error.what());
    }
}

} // namespace vorlane::extraction
