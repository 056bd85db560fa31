/*
 * Finds the chapters of an e-book in two steps, each parsing one XML document with a small handler
 * that only collects attributes. The container gives the name of the package document; the package
 * document gives a manifest and a spine of ids. The ids are looked up only after parsing has
 * ended, so the order of the two lists in the XML does not matter. Paths from either document pass
 * through hrefPath() and are then resolved to part names, and those resolved names are what the
 * checks compare.
 */
#include "epub_package.h"

#include <charconv>
#include <map>
#include <set>

#include "analysis/extraction/document_format_error.h"
#include "analysis/xml/xml_stream.h"
#include "analysis/zip/zip_archive.h"

namespace vorlane::epub {

using extraction::DocumentFormatError;

namespace {

class ContainerHandler : public xml::Handler {
public:
    void startElement(xml::Name name, const char** attributes) override
    {
        // The first rootfile with a path that is not empty wins; one without the attribute is
        // passed over and the search goes on.
        if (!packageName.empty() || name.local != "rootfile")
            return;
        if (const char* path = xml::attributeValue(attributes, "", "full-path"))
            packageName = path;
    }
    void endElement(xml::Name) override {}
    void characters(std::string_view) override {}

    std::string packageName;
};

struct ManifestItem {
    std::string href;
    std::string mediaType;
};

class PackageHandler : public xml::Handler {
public:
    void startElement(xml::Name name, const char** attributes) override
    {
        if (name.local == "item") {
            const char* id = xml::attributeValue(attributes, "", "id");
            const char* href = xml::attributeValue(attributes, "", "href");
            const char* mediaType = xml::attributeValue(attributes, "", "media-type");
            // try_emplace keeps the first item when an id is repeated. A missing media type is
            // stored as empty, which isHtmlMediaType() accepts.
            if (id != nullptr && href != nullptr)
                manifest.try_emplace(id, ManifestItem{href, mediaType != nullptr ? mediaType : ""});
        } else if (name.local == "itemref") {
            if (const char* idref = xml::attributeValue(attributes, "", "idref"))
                spine.emplace_back(idref);
        }
    }
    void endElement(xml::Name) override {}
    void characters(std::string_view) override {}

    std::map<std::string, ManifestItem, std::less<>> manifest;
    std::vector<std::string> spine;
};

// An href as a path: its fragment dropped, its %-escapes decoded.
std::string hrefPath(std::string_view href)
{
    // The fragment is cut before decoding, so an escaped "%23" still becomes a '#' within the
    // path. Without a '#', find() gives npos and substr() keeps the whole href.
    href = href.substr(0, href.find('#'));
    std::string path;
    for (std::size_t i = 0; i < href.size(); ++i) {
        unsigned char byte = 0;
        const char* escape = href.data() + i + 1;
        // Both digits must be present and be read as hexadecimal: "%20" becomes a space, while in
        // "%2G" parsing stops after one digit and the '%' is copied as it stands.
        if (href[i] == '%' && i + 2 < href.size() && std::from_chars(escape, escape + 2, byte, 16).ptr == escape + 2) {
            path.push_back(static_cast<char>(byte));
            i += 2;
        } else {
            path.push_back(href[i]);
        }
    }
    return path;
}

bool isHtmlMediaType(std::string_view mediaType)
{
    return mediaType.empty() || mediaType.find("html") != std::string_view::npos;
}

} // namespace

std::string packageDocumentName(std::string_view containerXml)
{
    ContainerHandler container;
    xml::parseDocument(container, containerXml, "META-INF/container.xml");
    if (container.packageName.empty())
        throw DocumentFormatError("no package document named in META-INF/container.xml");
    std::string name = zip::resolvePartName("", hrefPath(container.packageName));
    if (name == "META-INF/container.xml")
        throw DocumentFormatError("META-INF/container.xml names itself as the package document");
    return name;
}

std::vector<std::string> spineChapterNames(std::string_view opf, const std::string& opfName)
{
    PackageHandler package;
    xml::parseDocument(package, opf, opfName);
    std::vector<std::string> chapters;
    std::set<std::string, std::less<>> named;
    for (const std::string& idref : package.spine) {
        // Looked up with find(), so an id the manifest lacks is skipped without adding an entry
        // for it.
        const auto item = package.manifest.find(idref);
        if (item == package.manifest.end() || !isHtmlMediaType(item->second.mediaType))
            continue;
        std::string name = zip::resolvePartName(opfName, hrefPath(item->second.href));
        if (name == opfName)
            throw DocumentFormatError("the package document lists itself as a chapter");
        // Repeats are judged by the resolved name, not the id: two items with hrefs "c.xhtml#a"
        // and "c.xhtml#b" are one chapter. insert() copies the name, which leaves it free to be
        // moved into the list.
        if (named.insert(name).second)
            chapters.push_back(std::move(name));
    }
    return chapters;
}

} // namespace vorlane::epub
