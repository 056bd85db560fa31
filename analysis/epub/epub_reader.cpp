#include "epub_reader.h"

#include "analysis/extraction/document_format_error.h"
#include "analysis/zip/zip_archive.h"
#include "epub_chapter.h"
#include "epub_package.h"

namespace vorlane::epub {

std::string readEpubText(const std::string& path)
{
    try {
        zip::ZipArchive archive(path);
        const std::string opfName = packageDocumentName(archive.readWhole("META-INF/container.xml"));
        const std::vector<std::string> chapters = spineChapterNames(archive.readWhole(opfName), opfName);
        extraction::TextBuilder text(static_cast<std::size_t>(archive.fileSize()));
        ChapterHandler chapter(text);
        for (const std::string& name : chapters) {
            xml::StreamParser parser(chapter, name);
            archive.read(name, [&](std::string_view bytes) { parser.feed(bytes); });
            parser.finish();
            text.endLine();
        }
        return text.finish();
    } catch (const extraction::DocumentFormatError& error) {
        throw extraction::invalidDocument(path, ".epub", error.what());
    }
}

} // namespace vorlane::epub
