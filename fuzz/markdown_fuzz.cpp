// libFuzzer harness for the Markdown reader: any bytes in; the text that comes out is
// well-formed (see extracted_text_checks.h; bytes that are not UTF-8 pass through as in a
// plain-text document) and at most four bytes per input byte (a tab of a code block's
// indentation is up to four spaces), or the input is refused with a
// DocumentFormatError. Never a crash or a hang.

#include <cstddef>
#include <cstdint>
#include <string>

#include "analysis/markdown/markdown_reader.h"
#include "extracted_text_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // libFuzzer's bytes have nothing after them that the reader may read: a std::string copy
    // ends in the NUL that markdownText() relies on.
    const std::string input(reinterpret_cast<const char*>(data), size);
    vorlane::fuzz::checkReader(
        [&] {
            std::string text = vorlane::markdown::markdownText(input);
            vorlane::fuzz::check(text.size() <= 4 * size);
            return text;
        },
        false);
    return 0;
}
