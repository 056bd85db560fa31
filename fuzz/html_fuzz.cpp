// libFuzzer harness for the HTML conversion: any bytes in. htmlToText must agree with the
// step-by-step conversion of the tests, never end with a space, CR or LF, and grow the text by
// at most a third (a "<p>" of three characters gives four). htmlBodyToText on a range chosen by
// the first two bytes must give what htmlToText gives for that range alone.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "analysis/html/html_to_text.h"
#include "tests/support/html_reference_conversion.h"

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

std::string converted(std::string text)
{
    vorlane::htmlToText(text);
    return text;
}

void checkConversion(const std::string& input)
{
    const std::string text = converted(input);
    check(text.empty() || (text.back() != ' ' && text.back() != '\r' && text.back() != '\n'));
    check(text.size() <= input.size() + input.size() / 3 + 1);
    check(text == vorlane::testing::referenceConversion(input));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    checkConversion(input);

    if (size >= 2) {
        // The document around the body is the whole input; the body a part of it.
        const std::size_t begin = data[0] % (size + 1);
        const std::size_t end = size - data[1] % (size - begin + 1);
        std::string document = input;
        vorlane::htmlBodyToText(document, begin, end);
        check(document == converted(input.substr(begin, end - begin)));
    }
    return 0;
}
