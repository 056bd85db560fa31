// libFuzzer harness for the rich-text reader: any bytes in, and the text that comes out must
// be valid UTF-8 without NUL, no more than three bytes per input byte. A crash, a sanitizer
// report, a timeout or a broken promise is a finding.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "analysis/rtf_reader.h"

namespace {

bool isValidUtf8(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto lead = static_cast<unsigned char>(text[pos]);
        std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                           : lead >= 0xF0 && lead <= 0xF4                  ? 4
                                                                           : 0;
        if (length == 0 || pos + length > text.size())
            return false;
        char32_t character = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[pos + i]);
            if ((next & 0xC0) != 0x80)
                return false;
            character = (character << 6) | (next & 0x3F);
        }
        const char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (character < shortest[length] || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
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
