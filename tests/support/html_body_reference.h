#pragma once
// Where the body of an HTML text lies, found with findFrom on the whole joined text, to compare
// the piecewise locator and loader against.

#include <cstddef>
#include <string>
#include <string_view>

#include "analysis/text_search.h"

namespace vorlane::testing {

// The body of `text` (its lines joined, nothing after a NUL): after the '>' closing the first
// "<body", else the first "</head" (its name ended by '>', '/' or a blank), else from the
// start; up to the first "</body", else to the end.
inline std::string referenceBody(const std::string& text)
{
    const auto size = static_cast<std::ptrdiff_t>(text.size());
    std::ptrdiff_t opening = findFrom("<body", text, 1, 0); // 1-based, 0 for none
    std::ptrdiff_t openingLength = 5;
    if (opening == 0) {
        openingLength = 6;
        // findFrom pulls a start past the last place back to it: the last "</head" ends the loop.
        for (std::ptrdiff_t at = findFrom("</head", text, 1, 0); at != 0 && at + 6 <= size;
             at = findFrom("</head", text, at + 1, 0)) {
            if (std::string_view(">/ \t\r\n\f").find(text[at + 5]) != std::string_view::npos) {
                opening = at;
                break;
            }
        }
    }
    std::ptrdiff_t begin = 0; // 0-based: the character after the '>'
    if (opening != 0) {
        if (const std::ptrdiff_t closing = findFrom(">", text, opening + openingLength, 0); closing != 0)
            begin = closing;
    }
    const std::ptrdiff_t bodyEnd = findFrom("</body", text, 1, 0);
    const std::ptrdiff_t end = bodyEnd != 0 ? bodyEnd - 1 : size;
    if (end <= begin)
        return {};
    return text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
}

} // namespace vorlane::testing
