// libFuzzer harness for the .epub reader: the input is read as a chapter (XHTML), as
// container.xml, as a package document (whose chapters must lie inside the archive and never be
// the package itself) and as a whole .epub file. Each gives its result or a
// DocumentFormatError / FileError; never a crash or a hang.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/epub/epub_chapter.h"
#include "analysis/epub/epub_package.h"
#include "analysis/extraction/document_readers.h"
#include "extracted_text_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using vorlane::fuzz::check;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    vorlane::fuzz::checkReader([&] { return vorlane::epub::chapterText(input); }, true);
    try {
        const std::string name = vorlane::epub::packageDocumentName(input);
        check(!name.empty() && name != "META-INF/container.xml" && !name.starts_with("../"));
    } catch (const vorlane::extraction::DocumentFormatError&) {
    }
    try {
        for (const std::string& chapter : vorlane::epub::spineChapterNames(input, "OPS/book.opf"))
            check(!chapter.empty() && chapter != "OPS/book.opf" && !chapter.starts_with("../")
                  && chapter.find("/../") == std::string::npos && !chapter.starts_with('/'));
    } catch (const vorlane::extraction::DocumentFormatError&) {
    }
    const std::string path = vorlane::fuzz::writeInput("input.epub", input);
    vorlane::fuzz::checkReader(
        [&] { return vorlane::extraction::readDocumentText(vorlane::DocumentKind::Epub, path); }, true);
    return 0;
}
