#pragma once
// The kinds of document the program reads, told apart by the file name's extension alone.

#include <span>
#include <string_view>
#include <vector>

namespace vorlane {

enum class DocumentKind {
    PlainText, // .txt, and every name that is no other kind
    Html,      // .htm, .html
    RichText,  // .rtf
    Docx,      // .docx
    Odt,       // .odt
    Epub,      // .epub
    Markdown,  // .md, .markdown
};

// The kind of a document by the extension of `fileName` (case-insensitive); PlainText for a name
// of no known kind.
DocumentKind documentKindOf(std::string_view fileName);

// The extensions of every kind, lower-case with their dot, in the order the program names them.
std::span<const std::string_view> documentExtensions();

// The extensions of `kind` alone, in the same order; none for PlainText but ".txt".
std::vector<std::string_view> documentExtensionsOf(DocumentKind kind);

// True when `fileName` ends in the extension of a kind the program reads, in any letter case:
// .htm .html .rtf .txt .docx .odt .epub .md .markdown.
bool isDocumentFileName(std::string_view fileName);

// The kind's short name, as vorlane-scan's CSV and the folder overview show it: "text" (.txt and
// every name of no known kind), "html", "rtf", "docx", "odt", "epub" or "markdown".
std::string_view documentKindName(std::string_view fileName);

} // namespace vorlane
