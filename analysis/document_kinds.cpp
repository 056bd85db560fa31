/*
 * Matches the end of a file name against one table, from which both the kind and the lists of
 * extensions are taken. A name without a match is still given a kind, plain text, so only
 * isDocumentFileName() tells it from a listed one. A new kind needs its rows in the table and a
 * case in documentKindName().
 */
#include "document_kinds.h"

#include <array>

#include "char_classes.h"

namespace vorlane {

namespace {

struct KindExtension {
    std::string_view extension; // lower-case, dot included
    DocumentKind kind;
};

// The size must equal the number of rows: a spare entry would have an empty extension, which every
// file name ends in.
constexpr std::array<KindExtension, 9> KindExtensions{{
    {".htm", DocumentKind::Html},
    {".html", DocumentKind::Html},
    {".rtf", DocumentKind::RichText},
    {".txt", DocumentKind::PlainText},
    {".docx", DocumentKind::Docx},
    {".odt", DocumentKind::Odt},
    {".epub", DocumentKind::Epub},
    {".md", DocumentKind::Markdown},
    {".markdown", DocumentKind::Markdown},
}};

// Copied from the table at compile time, so order and content cannot drift apart; the span handed
// out by documentExtensions() stays valid for the whole run.
constexpr std::array<std::string_view, KindExtensions.size()> Extensions = [] {
    std::array<std::string_view, KindExtensions.size()> extensions{};
    for (std::size_t i = 0; i < KindExtensions.size(); ++i)
        extensions[i] = KindExtensions[i].extension;
    return extensions;
}();

bool endsWithIgnoringCase(std::string_view name, std::string_view lowerSuffix)
{
    // The size test must come first, or the subtraction would wrap for a name shorter than the
    // suffix and substr() would throw.
    return name.size() >= lowerSuffix.size()
        && equalIgnoringAsciiCase(name.substr(name.size() - lowerSuffix.size()), lowerSuffix);
}

const KindExtension* kindExtensionOf(std::string_view fileName)
{
    // Row order does not affect the match: "page.html" ends in "html", not ".htm", so the shorter
    // extension cannot claim it.
    for (const KindExtension& entry : KindExtensions) {
        if (endsWithIgnoringCase(fileName, entry.extension))
            return &entry;
    }
    return nullptr;
}

} // namespace

DocumentKind documentKindOf(std::string_view fileName)
{
    const KindExtension* entry = kindExtensionOf(fileName);
    return entry != nullptr ? entry->kind : DocumentKind::PlainText;
}

std::span<const std::string_view> documentExtensions()
{
    return Extensions;
}

std::vector<std::string_view> documentExtensionsOf(DocumentKind kind)
{
    std::vector<std::string_view> extensions;
    for (const KindExtension& entry : KindExtensions) {
        if (entry.kind == kind)
            extensions.push_back(entry.extension);
    }
    return extensions;
}

bool isDocumentFileName(std::string_view fileName)
{
    // "notes.txt" gives true and "notes.log" false, though both are of kind PlainText.
    return kindExtensionOf(fileName) != nullptr;
}

std::string_view documentKindName(std::string_view fileName)
{
    switch (documentKindOf(fileName)) {
    case DocumentKind::Html:
        return "html";
    case DocumentKind::RichText:
        return "rtf";
    case DocumentKind::Docx:
        return "docx";
    case DocumentKind::Odt:
        return "odt";
    case DocumentKind::Epub:
        return "epub";
    case DocumentKind::Markdown:
        return "markdown";
    case DocumentKind::PlainText:
        // Leaves the switch for the return below; without a default label, a compiler that warns
        // about switches can point out a kind that has no case.
        break;
    }
    return "text";
}

} // namespace vorlane
