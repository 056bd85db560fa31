#include "document_kinds.h"

#include <array>
#include <stdexcept>

#include "char_classes.h"
#include "document_file.h"
#include "docx/docx_reader.h"
#include "epub/epub_reader.h"
#include "extraction/document_format_error.h"
#include "file_error.h"
#include "html/html_start.h"
#include "markdown/markdown_reader.h"
#include "odt/odt_reader.h"
#include "pdf/pdf_reader.h"
#include "rtf/rtf_reader.h"
#include "zip/zip_archive.h"

namespace vorlane {

namespace {

constexpr std::string_view HtmlExtensions[] = {".htm", ".html"};
constexpr std::string_view HtmlMediaTypes[] = {"text/html"};
constexpr std::string_view RichTextExtensions[] = {".rtf"};
constexpr std::string_view RichTextMediaTypes[] = {"text/rtf", "application/rtf"};
constexpr std::string_view PlainTextExtensions[] = {".txt"};
constexpr std::string_view PlainTextMediaTypes[] = {"text/plain"};
constexpr std::string_view DocxExtensions[] = {".docx"};
constexpr std::string_view DocxMediaTypes[]
    = {"application/vnd.openxmlformats-officedocument.wordprocessingml.document"};
constexpr std::string_view OdtExtensions[] = {".odt"};
constexpr std::string_view OdtMediaTypes[] = {"application/vnd.oasis.opendocument.text"};
constexpr std::string_view EpubExtensions[] = {".epub"};
constexpr std::string_view EpubMediaTypes[] = {"application/epub+zip"};
constexpr std::string_view MarkdownExtensions[] = {".md", ".markdown"};
constexpr std::string_view MarkdownMediaTypes[] = {"text/markdown"};
constexpr std::string_view PdfExtensions[] = {".pdf"};
constexpr std::string_view PdfMediaTypes[] = {"application/pdf"};

bool isRichTextFile(DocumentFile& file)
{
    return isRichText(file.head());
}

std::string readRichTextFile(DocumentFile& file)
{
    return readRtfText(file.wholeBytes(), file.stop());
}

bool isHtmlFile(DocumentFile& file)
{
    return startsAsHtml(file.textHead());
}

bool isDocxFile(DocumentFile& file)
{
    zip::ZipArchive* package = file.packageIfReadable();
    return package != nullptr && docx::isDocxPackage(*package);
}

std::string readDocxFile(DocumentFile& file)
{
    return docx::readDocxText(file.package());
}

void readDocxFileInPieces(DocumentFile& file, extraction::TextBuilder& text)
{
    docx::readDocxText(file.package(), text);
}

bool isOdtFile(DocumentFile& file)
{
    zip::ZipArchive* package = file.packageIfReadable();
    return package != nullptr && odt::isOdtPackage(*package);
}

std::string readOdtFile(DocumentFile& file)
{
    return odt::readOdtText(file.package());
}

void readOdtFileInPieces(DocumentFile& file, extraction::TextBuilder& text)
{
    odt::readOdtText(file.package(), text);
}

bool isEpubFile(DocumentFile& file)
{
    zip::ZipArchive* package = file.packageIfReadable();
    return package != nullptr && epub::isEpubPackage(*package);
}

std::string readEpubFile(DocumentFile& file)
{
    return epub::readEpubText(file.package());
}

void readEpubFileInPieces(DocumentFile& file, extraction::TextBuilder& text)
{
    epub::readEpubText(file.package(), text);
}

// Markdown is text: a byte-order mark or UTF-16 is decoded, as for plain text.
std::string readMarkdownFile(DocumentFile& file)
{
    return markdown::markdownText(file.wholeText(), file.stop());
}

// A PDF's header, "%PDF-" and its version's first digit, stands in its first 1,024 bytes (the
// head). What a file holds before it is the producer's (a printer's job header, binary bytes);
// a text that merely mentions the header is no PDF: so the mark counts at the file's start, or
// behind bytes of which some are no text (control bytes other than tab, line and page ends).
bool isPdfFile(DocumentFile& file)
{
    const std::string_view head = file.head();
    for (std::size_t at = head.find("%PDF-"); at != std::string_view::npos; at = head.find("%PDF-", at + 1)) {
        if (at + 5 >= head.size() || head[at + 5] < '0' || head[at + 5] > '9')
            continue;
        if (at == 0)
            return true;
        for (const char c : head.substr(0, at)) {
            const auto byte = static_cast<unsigned char>(c);
            if ((byte < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || byte == 0x7F)
                return true;
        }
        return false;
    }
    return false;
}

// Poppler reads the file in a helper program of its own: it is handed the descriptor opened
// here, so it reads the bytes whose kind the head told, and the stop flag, which kills it.
std::string readPdfFile(DocumentFile& file)
{
    pdf::PdfReadOptions options;
    options.stop = file.stop();
    return pdf::readPdfText(file.descriptor(), file.path(), options);
}

// The order is the drop-down's: an entry's stored index keeps its meaning, so a new kind goes
// at the end.
constexpr DocumentKindRow Rows[] = {
    {DocumentKind::Html, "html", ".html", "HTML Documents", HtmlExtensions, HtmlMediaTypes, isHtmlFile, false, nullptr},
    {DocumentKind::RichText, "rtf", ".rtf", "Rich Text Format", RichTextExtensions, RichTextMediaTypes, isRichTextFile,
        true, readRichTextFile},
    {DocumentKind::PlainText, "text", ".txt", "Text Documents", PlainTextExtensions, PlainTextMediaTypes, nullptr,
        false, nullptr},
    {DocumentKind::Docx, "docx", ".docx", "Word Documents", DocxExtensions, DocxMediaTypes, isDocxFile, false,
        readDocxFile, readDocxFileInPieces},
    {DocumentKind::Odt, "odt", ".odt", "OpenDocument Text", OdtExtensions, OdtMediaTypes, isOdtFile, false, readOdtFile,
        readOdtFileInPieces},
    {DocumentKind::Epub, "epub", ".epub", "EPUB E-books", EpubExtensions, EpubMediaTypes, isEpubFile, false,
        readEpubFile, readEpubFileInPieces},
    {DocumentKind::Markdown, "markdown", "Markdown", "Markdown Documents", MarkdownExtensions, MarkdownMediaTypes,
        nullptr, false, readMarkdownFile},
    {DocumentKind::Pdf, "pdf", ".pdf", "PDF Documents", PdfExtensions, PdfMediaTypes, isPdfFile, false, readPdfFile},
};

constexpr std::size_t ExtensionCount = [] {
    std::size_t count = 0;
    for (const DocumentKindRow& row : Rows)
        count += row.extensions.size();
    return count;
}();

constexpr std::array<std::string_view, ExtensionCount> Extensions = [] {
    std::array<std::string_view, ExtensionCount> extensions{};
    std::size_t next = 0;
    for (const DocumentKindRow& row : Rows) {
        for (const std::string_view extension : row.extensions)
            extensions[next++] = extension;
    }
    return extensions;
}();

bool endsWithIgnoringCase(std::string_view name, std::string_view lowerSuffix)
{
    // The size test must come first, or the subtraction would wrap for a name shorter than the
    // suffix and substr() would throw.
    return name.size() >= lowerSuffix.size()
        && equalIgnoringAsciiCase(name.substr(name.size() - lowerSuffix.size()), lowerSuffix);
}

const DocumentKindRow* rowOfName(std::string_view fileName)
{
    for (const DocumentKindRow& row : Rows) {
        for (const std::string_view extension : row.extensions) {
            if (endsWithIgnoringCase(fileName, extension))
                return &row;
        }
    }
    return nullptr;
}

// A content test that cannot read what it looks at (a damaged archive, a part that is no XML)
// has not recognised its kind; the reader then chosen by the name says what is wrong.
bool recognises(const DocumentKindRow& row, DocumentFile& file)
{
    try {
        return row.recognise != nullptr && row.recognise(file);
    } catch (const extraction::DocumentFormatError&) {
        return false;
    } catch (const FileError&) {
        return false;
    }
}

} // namespace

std::span<const DocumentKindRow> documentKindRows()
{
    return Rows;
}

const DocumentKindRow& documentKindRow(DocumentKind kind)
{
    for (const DocumentKindRow& row : Rows) {
        if (row.kind == kind)
            return row;
    }
    throw std::logic_error("a document kind without a row");
}

DocumentKind documentKindOf(std::string_view fileName)
{
    const DocumentKindRow* row = rowOfName(fileName);
    return row != nullptr ? row->kind : DocumentKind::PlainText;
}

DocumentKind documentKindOfFile(DocumentFile& file, std::string_view fileName)
{
    const DocumentKindRow& named = documentKindRow(documentKindOf(fileName));
    for (const DocumentKindRow& row : Rows) {
        // What the name says needs no test of its own (a .docx's package is not parsed twice),
        // unless the name alone does not make it so.
        if (&row == &named && !named.onlyWhenRecognised)
            continue;
        if (recognises(row, file))
            return row.kind;
    }
    return named.onlyWhenRecognised ? DocumentKind::PlainText : named.kind;
}

std::span<const std::string_view> documentExtensions()
{
    return Extensions;
}

std::span<const std::string_view> documentExtensionsOf(DocumentKind kind)
{
    return documentKindRow(kind).extensions;
}

bool isDocumentFileName(std::string_view fileName)
{
    return rowOfName(fileName) != nullptr;
}

std::string_view documentKindName(DocumentKind kind)
{
    return documentKindRow(kind).name;
}

std::string documentExtensionList(ExtensionOrder order)
{
    std::string list;
    const auto add = [&list](std::span<const std::string_view> extensions) {
        for (const std::string_view extension : extensions)
            list.append(list.empty() ? "" : ", ").append(extension);
    };
    if (order == ExtensionOrder::PlainTextFirst)
        add(documentExtensionsOf(DocumentKind::PlainText));
    for (const DocumentKindRow& row : Rows) {
        if (order == ExtensionOrder::Rows || row.kind != DocumentKind::PlainText)
            add(row.extensions);
    }
    return list;
}

} // namespace vorlane
