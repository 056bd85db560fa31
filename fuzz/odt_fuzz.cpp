// libFuzzer harness for the .odt reader: the input is read both as content.xml and as a whole
// .odt file (a ZIP package). Either gives well-formed text (see extracted_text_checks.h) or a
// DocumentFormatError / FileError; never a crash or a hang.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "analysis/odt/odt_content.h"
#include "analysis/extraction/document_readers.h"
#include "extracted_text_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    vorlane::fuzz::checkReader([&] { return vorlane::odt::contentPartText(input); }, true);
    const std::string path = vorlane::fuzz::writeInput("input.odt", input);
    vorlane::fuzz::checkReader(
        [&] { return vorlane::extraction::readDocumentText(vorlane::DocumentKind::Odt, path); }, true);
    return 0;
}
