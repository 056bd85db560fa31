// libFuzzer harness for the rich-text reader: any bytes in, and the text that comes out must
// be valid UTF-8 without NUL, no more than three bytes per input byte. A crash, a sanitizer
// report, a timeout or a broken promise is a finding.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "analysis/display_text.h"
#include "analysis/rtf/rtf_reader.h"

namespace {

bool isValidUtf8(std::string_view text)
{
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = vorlane::validUtf8Length(text, pos);
        if (length == 0)
            return false;
        pos += length;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string text = vorlane::readRtfText(input);
    if (text.find('\0') != std::string::npos)
        std::abort();
    if (!isValidUtf8(text))
        std::abort();
    if (text.size() > 3 * size)
        std::abort();
    return 0;
}
