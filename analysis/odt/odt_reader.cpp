#include "odt_reader.h"

#include "analysis/extraction/document_format_error.h"
#include "analysis/zip/zip_archive.h"
#include "odt_content.h"

namespace vorlane::odt {

std::string readOdtText(const std::string& path)
{
    try {
        zip::ZipArchive archive(path);
        extraction::TextBuilder text(static_cast<std::size_t>(archive.fileSize()));
        ContentHandler content(text);
        xml::StreamParser parser(content, "content.xml");
        archive.read("content.xml", [&](std::string_view bytes) { parser.feed(bytes); });
        parser.finish();
        return text.finish();
    } catch (const extraction::DocumentFormatError& error) {
        throw extraction::invalidDocument(path, ".odt", error.what());
    }
}

} // namespace vorlane::odt
