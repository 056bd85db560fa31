#pragma once
// The kinds of document the program reads, as one table: a row per kind holds all that names,
// recognises and reads it. The file list's masks and drop-down, the open dialog's filters, both
// --help texts, vorlane-scan's CSV and the folder overview's "kind", the readers' error
// messages and the choice of reader come from the rows. The desktop entry, the AppStream
// metadata, the manual pages and the README name the same extensions and media types, and a
// test holds them to the table (tests/analysis/document_kind_lists_test.cpp).
//
// The kind of a document (documentKindOfFile): another kind than its name's when its content
// plainly is that kind (the rows' content tests, in table order: "{\rtf", an HTML start, a ZIP
// archive holding a .docx, .odt or .epub package, a PDF's "%PDF-" header in the first 1,024
// bytes); otherwise the kind of its name's extension; otherwise plain text. A kind whose row
// says so (.rtf) is its name's kind only when its content shows it, and plain text otherwise.
//
// A new kind: its enumerator, its row in document_kinds.cpp (at the end, so that the drop-down's
// stored index keeps its meaning), its reader, and its extensions and media types in
// packaging/ (desktop entry, AppStream metadata, manual pages) and the README.

#include <span>
#include <string>
#include <string_view>

namespace vorlane {

enum class DocumentKind {
    PlainText, // .txt, and every name that is no other kind
    Html,      // .htm, .html
    RichText,  // .rtf
    Docx,      // .docx
    Odt,       // .odt
    Epub,      // .epub
    Markdown,  // .md, .markdown
    Pdf,       // .pdf
};

class DocumentFile;

namespace extraction {
class TextBuilder;
}

struct DocumentKindRow {
    DocumentKind kind;
    // How vorlane-scan's CSV and the folder overview name the kind: "text", "html", ...
    std::string_view name;
    // How the readers' error messages name it: "not a valid .docx document: ...".
    std::string_view label;
    // The file list's drop-down entry and the open dialog's filter: "Word Documents".
    std::string_view caption;
    // Lower-case, dot included, in the order the program names them: a name ending in one, in
    // any letter case, is of this kind.
    std::span<const std::string_view> extensions;
    // The media types a desktop declares the program opens (the desktop entry's MimeType, the
    // AppStream metadata).
    std::span<const std::string_view> mediaTypes;
    // True when the file's content is plainly of this kind, whatever its name; nullptr for a
    // kind told by its name alone. Sees the file's head, the head of its text and its ZIP
    // archive (document_file.h); may throw DocumentFormatError or FileError, which mean no.
    bool (*recognise)(DocumentFile& file);
    // A file named with one of `extensions` is of this kind only when `recognise` holds, and
    // plain text otherwise: the extension alone does not make it so.
    bool onlyWhenRecognised;
    // The text of the whole document: UTF-8, lines separated by CR LF, none after the last.
    // Throws FileError, and DocumentFormatError (without the path) when the file is not a
    // readable document of this kind. nullptr for the kinds the document loader reads piece by
    // piece, so that a document of any size is never held whole: plain text, and HTML's body.
    std::string (*read)(DocumentFile& file);
    // The same text written to `text` as it is extracted, for a kind whose reader can hand it on
    // as it goes (a builder that does: text_builder.h), so that the analysis of a large document
    // runs beside its reading; nullptr for the kinds read whole. Throws as `read` does.
    void (*readInPieces)(DocumentFile& file, extraction::TextBuilder& text) = nullptr;
};

// Every row, in the order the program names the kinds (the file list's masks and drop-down).
std::span<const DocumentKindRow> documentKindRows();
const DocumentKindRow& documentKindRow(DocumentKind kind);

// The kind of a document by the extension of `fileName` (case-insensitive); PlainText for a name
// of no known kind.
DocumentKind documentKindOf(std::string_view fileName);

// The kind `file`, named `fileName`, is read as: by its content, else by its name (see above).
DocumentKind documentKindOfFile(DocumentFile& file, std::string_view fileName);

// The extensions of every kind, in the rows' order.
std::span<const std::string_view> documentExtensions();

// The extensions of `kind` alone; none for PlainText but ".txt".
std::span<const std::string_view> documentExtensionsOf(DocumentKind kind);

// True when `fileName` ends in the extension of a kind the program reads, in any letter case:
// .htm .html .rtf .txt .docx .odt .epub .md .markdown .pdf.
bool isDocumentFileName(std::string_view fileName);

// The kind's short name, as vorlane-scan's CSV and the folder overview show it: "text", "html",
// "rtf", "docx", "odt", "epub", "markdown" or "pdf".
std::string_view documentKindName(DocumentKind kind);

// Every extension as one text, ".htm, .html, .rtf, ...": in the rows' order, or with plain
// text's first (vorlane-scan, which reads every other name as plain text too).
enum class ExtensionOrder { Rows, PlainTextFirst };
std::string documentExtensionList(ExtensionOrder order = ExtensionOrder::Rows);

} // namespace vorlane
