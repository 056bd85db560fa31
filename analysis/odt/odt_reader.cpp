#include "odt_reader.h"

#include "analysis/extraction/document_format_error.h"
#include "analysis/zip/zip_archive.h"
#include "odt_content.h"

namespace vorlane::odt {

bool isOdtPackage(zip::ZipArchive& archive)
{
    return zip::holdsMimeType(archive, "application/vnd.oasis.opendocument.text");
}

std::string readOdtText(const std::string& path, const StopFlag* stop)
{
    zip::ZipArchive archive(path, {}, stop);
    return readOdtText(archive);
}

std::string readOdtText(zip::ZipArchive& archive)
{
    // The text is shorter than its markup: room for the markup is never moved again.
    extraction::TextBuilder text(static_cast<std::size_t>(archive.statedSize("content.xml")));
    readOdtText(archive, text);
    return text.finish();
}

void readOdtText(zip::ZipArchive& archive, extraction::TextBuilder& text)
{
    ContentHandler content(text);
    xml::parsePart(content, archive, "content.xml");
}

} // namespace vorlane::odt
