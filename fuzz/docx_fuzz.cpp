// libFuzzer harness for the .docx reader: the input is read both as the main document part's
// XML and as a whole .docx file (a ZIP package). Either gives well-formed text (see
// extracted_text_checks.h) or a DocumentFormatError / FileError; never a crash or a hang.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "analysis/docx/docx_body.h"
#include "analysis/extraction/document_readers.h"
#include "extracted_text_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    vorlane::fuzz::checkReader([&] { return vorlane::docx::documentPartText(input); }, true);
    const std::string path = vorlane::fuzz::writeInput("input.docx", input);
    vorlane::fuzz::checkReader(
        [&] { return vorlane::extraction::readDocumentText(vorlane::DocumentKind::Docx, path); }, true);
    return 0;
}
