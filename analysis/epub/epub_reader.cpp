/*
 * Reads an e-book's text by listing its chapters in spine order and parsing each into one shared
 * TextBuilder. One overload returns the whole text, the other writes to the caller's builder and
 * leaves finish() to the caller.
 */
#include "epub_reader.h"

#include <algorithm>
#include <cstdint>

#include "analysis/extraction/document_format_error.h"
#include "analysis/zip/zip_archive.h"
#include "epub_chapter.h"
#include "epub_package.h"

namespace vorlane::epub {

bool isEpubPackage(zip::ZipArchive& archive)
{
    return zip::holdsMimeType(archive, "application/epub+zip");
}

std::string readEpubText(const std::string& path, const StopFlag* stop)
{
    zip::ZipArchive archive(path, {}, stop);
    return readEpubText(archive);
}

namespace {

std::vector<std::string> chapterNames(zip::ZipArchive& archive)
{
    const std::string opfName = packageDocumentName(archive.readWhole("META-INF/container.xml"));
    return spineChapterNames(archive.readWhole(opfName), opfName);
}

void readChapters(zip::ZipArchive& archive, const std::vector<std::string>& chapters, extraction::TextBuilder& text)
{
    // One handler serves all chapters: start and end events pair up in well-formed XML, so its
    // depth counters are back at 0 when the next chapter begins.
    ChapterHandler chapter(text);
    for (const std::string& name : chapters) {
        throwIfStopped(archive.stop());
        xml::parsePart(chapter, archive, name);
        // Without this, text left on an open line at the end of a chapter would run into the next
        // one. It adds nothing when the line is already empty.
        text.endLine();
    }
}

} // namespace

std::string readEpubText(zip::ZipArchive& archive)
{
    const std::vector<std::string> chapters = chapterNames(archive);
    // The text is shorter than its markup: room for the markup is never moved again.
    std::uint64_t markup = 0;
    for (const std::string& name : chapters)
        markup += archive.statedSize(name);
    // The clamp keeps the cast from cutting off high bits where size_t is narrower than 64 bits.
    extraction::TextBuilder text(static_cast<std::size_t>(std::min<std::uint64_t>(markup, SIZE_MAX)));
    readChapters(archive, chapters, text);
    return text.finish();
}

void readEpubText(zip::ZipArchive& archive, extraction::TextBuilder& text)
{
    readChapters(archive, chapterNames(archive), text);
}

} // namespace vorlane::epub
