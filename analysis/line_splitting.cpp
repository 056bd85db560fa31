#include "line_splitting.h"

#include <cstring>

namespace vorlane {

std::string_view cutAtNul(std::string_view text)
{
    const void* nul = std::memchr(text.data(), '\0', text.size());
    if (nul == nullptr)
        return text;
    return text.substr(0, static_cast<std::size_t>(static_cast<const char*>(nul) - text.data()));
}

std::string joinLinesCrLf(std::string_view text)
{
    text = cutAtNul(text);
    std::string joined;
    // Lone CR or LF grow by one byte each; reserving for the common CR LF case avoids
    // most regrowth, and append() amortises the rest.
    joined.reserve(text.size() + 2);
    forEachLine(text, [&](std::string_view line) {
        joined.append(line);
        joined.append("\r\n", 2);
    });
    return joined;
}

} // namespace vorlane
