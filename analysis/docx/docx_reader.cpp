/*
 * Finds the main document part of a .docx package and turns its XML into plain text. The package
 * relationships name the part, which is then parsed through a BodyHandler that writes into a
 * TextBuilder. One form returns the finished string, while the other fills a builder that the
 * caller owns and finishes. A separate check reads the content types instead, so a package can be
 * recognised without its body being parsed.
 */
#include "docx_reader.h"

#include "analysis/extraction/document_format_error.h"
#include "analysis/zip/zip_archive.h"
#include "docx_body.h"

namespace vorlane::docx {

using extraction::DocumentFormatError;

namespace {

constexpr std::string_view PackageRelationships = "_rels/.rels";
constexpr std::string_view RelationshipsNamespace = "http://schemas.openxmlformats.org/package/2006/relationships";

// Finds the target of the package's officeDocument relationship (transitional and strict
// documents name its type differently; both end so).
class RelationshipsHandler : public xml::Handler {
public:
    void startElement(xml::Name name, const char** attributes) override
    {
        // The first match wins: once mainPart is set, later relationships are ignored.
        if (!mainPart.empty() || name.uri != RelationshipsNamespace || name.local != "Relationship")
            return;
        const char* type = xml::attributeValue(attributes, "", "Type");
        const char* target = xml::attributeValue(attributes, "", "Target");
        // TargetMode is optional, and a relationship without it counts as internal. An external
        // target lies outside the package, so it can't be the main part.
        const char* mode = xml::attributeValue(attributes, "", "TargetMode");
        if (type != nullptr && target != nullptr && (mode == nullptr || std::string_view(mode) != "External")
            && std::string_view(type).ends_with("/officeDocument"))
            mainPart = target;
    }
    void endElement(xml::Name) override {}
    void characters(std::string_view) override {}

    std::string mainPart;
};

std::string mainPartName(zip::ZipArchive& archive)
{
    // Tested first so that an archive of some other make gets a message of its own instead of
    // failing in the read below.
    if (!archive.contains(PackageRelationships))
        throw DocumentFormatError("missing _rels/.rels (not an Office Open XML package)");
    RelationshipsHandler relationships;
    xml::parseDocument(relationships, archive.readWhole(PackageRelationships), std::string(PackageRelationships));
    if (relationships.mainPart.empty())
        throw DocumentFormatError("no main document part in _rels/.rels");
    // Targets in the package's own relationships are relative to its root, hence the empty base.
    return zip::resolvePartName("", relationships.mainPart);
}

constexpr std::string_view ContentTypesPart = "[Content_Types].xml";
constexpr std::string_view ContentTypesNamespace = "http://schemas.openxmlformats.org/package/2006/content-types";
constexpr std::size_t MaxContentTypesBytes = std::size_t{1} << 20;

// The content types of a word-processing package's main part.
constexpr std::string_view WordMainContentTypes[] = {
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml",
    "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml",
    "application/vnd.ms-word.document.macroEnabled.main+xml",
    "application/vnd.ms-word.template.macroEnabledTemplate.main+xml",
};

// Looks for a Default or Override element with one of those content types.
class ContentTypesHandler : public xml::Handler {
public:
    void startElement(xml::Name name, const char** attributes) override
    {
        if (name.uri != ContentTypesNamespace || (name.local != "Override" && name.local != "Default"))
            return;
        const char* type = xml::attributeValue(attributes, "", "ContentType");
        for (const std::string_view wordType : WordMainContentTypes) {
            // The null test has to come first, since comparing a string_view with a null pointer
            // is undefined. The type must match in full, so a spreadsheet's main part doesn't
            // count.
            if (type != nullptr && type == wordType)
                holdsWordDocument = true;
        }
    }
    void endElement(xml::Name) override {}
    void characters(std::string_view) override {}

    bool holdsWordDocument = false;
};

} // namespace

bool isDocxPackage(zip::ZipArchive& archive)
{
    // A ZIP archive without this part is an ordinary "no", not an error.
    if (!archive.contains(ContentTypesPart))
        return false;
    ContentTypesHandler contentTypes;
    xml::parseDocument(
        contentTypes, archive.readWhole(ContentTypesPart, MaxContentTypesBytes), std::string(ContentTypesPart));
    return contentTypes.holdsWordDocument;
}

std::string readDocxText(const std::string& path, const StopFlag* stop)
{
    // The stop flag goes to the archive, which the overload below works from.
    zip::ZipArchive archive(path, {}, stop);
    return readDocxText(archive);
}

namespace {

void readMainPart(zip::ZipArchive& archive, const std::string& mainPart, extraction::TextBuilder& text)
{
    BodyHandler body(text);
    xml::parsePart(body, archive, mainPart);
}

} // namespace

std::string readDocxText(zip::ZipArchive& archive)
{
    const std::string mainPart = mainPartName(archive);
    // The text is shorter than its markup: room for the markup is never moved again.
    extraction::TextBuilder text(static_cast<std::size_t>(archive.statedSize(mainPart)));
    readMainPart(archive, mainPart, text);
    return text.finish();
}

void readDocxText(zip::ZipArchive& archive, extraction::TextBuilder& text)
{
    // Leaves text.finish() to the caller, who may still hold the last piece of text in the builder
    // until then.
    readMainPart(archive, mainPartName(archive), text);
}

} // namespace vorlane::docx
