#pragma once
// ZIP packages of .docx, .odt and .epub documents made in code, for the tests and the fuzz
// seeds: each holds only the parts our readers look at.

#include <zip.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace vorlane::testing {

struct ZipEntry {
    std::string name;
    std::string bytes;
    bool stored = false; // kept as it is instead of deflated
};

// Writes `entries` as a ZIP archive to `path` (replacing it) and returns `path`.
inline std::string writeZip(const std::string& path, const std::vector<ZipEntry>& entries)
{
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr)
        throw std::runtime_error("zip_open failed");
    for (const ZipEntry& entry : entries) {
        // libzip reads the source's bytes when the archive is closed; they must outlive this loop.
        zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            zip_discard(archive);
            throw std::runtime_error("zip_file_add failed");
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                 entry.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 9);
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        throw std::runtime_error("zip_close failed");
    }
    return path;
}

inline const char* const WordNamespaces =
    "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
    "xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\" "
    "xmlns:v=\"urn:schemas-microsoft-com:vml\"";

// word/document.xml with `body` (the XML inside w:body).
inline std::string wordDocumentXml(const std::string& body)
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:document ")
        + WordNamespaces + "><w:body>" + body + "</w:body></w:document>";
}

inline std::string packageRelationships(const std::string& mainPart)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
           "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
           "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\""
        + mainPart + "\"/></Relationships>";
}

// [Content_Types].xml of a package whose main part is a word-processing document.
inline std::string docxContentTypes(const std::string& mainContentType
                                    = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
           "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default Extension=\"xml\" "
           "ContentType=\"application/xml\"/><Override PartName=\"/word/document.xml\" ContentType=\""
        + mainContentType + "\"/></Types>";
}

// The entries of a .docx package whose main part holds `body`.
inline std::vector<ZipEntry> docxEntries(const std::string& body)
{
    return {{"[Content_Types].xml", docxContentTypes()},
            {"_rels/.rels", packageRelationships("word/document.xml")},
            {"word/document.xml", wordDocumentXml(body)}};
}

// content.xml with `text` (the XML inside office:text).
inline std::string odtContentXml(const std::string& text)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content "
           "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
           "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
           "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
           "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
           "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" "
           "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" office:version=\"1.3\">"
           "<office:body><office:text>"
        + text + "</office:text></office:body></office:document-content>";
}

inline std::vector<ZipEntry> odtEntries(const std::string& text)
{
    return {{"mimetype", "application/vnd.oasis.opendocument.text", true}, {"content.xml", odtContentXml(text)}};
}

// An XHTML chapter with `body` (the XML inside body).
inline std::string xhtmlChapter(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
           "<head><title>Title not shown</title><style>p { margin: 0 }</style></head><body>"
        + body + "</body></html>";
}

inline std::string epubContainer(const std::string& opfPath)
{
    return "<?xml version=\"1.0\"?><container version=\"1.0\" "
           "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles><rootfile full-path=\""
        + opfPath + "\" media-type=\"application/oebps-package+xml\"/></rootfiles></container>";
}

// A package document with `manifest` (item elements) and `spine` (itemref elements).
inline std::string epubPackageDocument(const std::string& manifest, const std::string& spine)
{
    return "<?xml version=\"1.0\"?><package xmlns=\"http://www.idpf.org/2007/opf\" version=\"3.0\">"
           "<metadata/><manifest>"
        + manifest + "</manifest><spine>" + spine + "</spine></package>";
}

// An e-book whose spine lists `chapters` (XHTML bodies) in order, in OEBPS/.
inline std::vector<ZipEntry> epubEntries(const std::vector<std::string>& chapters)
{
    std::string manifest;
    std::string spine;
    std::vector<ZipEntry> entries = {{"mimetype", "application/epub+zip", true},
                                     {"META-INF/container.xml", epubContainer("OEBPS/content.opf")}};
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        const std::string id = "c" + std::to_string(i + 1);
        manifest += "<item id=\"" + id + "\" href=\"text/" + id + ".xhtml\" media-type=\"application/xhtml+xml\"/>";
        spine += "<itemref idref=\"" + id + "\"/>";
        entries.push_back({"OEBPS/text/" + id + ".xhtml", xhtmlChapter(chapters[i])});
    }
    entries.push_back({"OEBPS/content.opf", epubPackageDocument(manifest, spine)});
    return entries;
}

} // namespace vorlane::testing
