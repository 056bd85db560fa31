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

bool hasOnlyCrLfBreaks(std::string_view text)
{
    const char* const end = text.data() + text.size();
    for (const char* p = findFirstOf3(text.data(), end, '\r', '\n', '\0'); p != end;
         p = findFirstOf3(p + 2, end, '\r', '\n', '\0')) {
        if (*p != '\r' || p + 1 == end || p[1] != '\n')
            return false;
    }
    return true;
}

bool endsWithCrLf(std::string_view text)
{
    return text.size() >= 2 && text[text.size() - 2] == '\r' && text.back() == '\n';
}

bool isJoinedCrLf(std::string_view text)
{
    return (text.empty() || endsWithCrLf(text)) && hasOnlyCrLfBreaks(text);
}

bool appendLinesCrLf(std::string& joined, std::string_view chunk, bool& pendingCr)
{
    const char* p = chunk.data();
    const char* const end = p + chunk.size();
    if (pendingCr && p != end && *p == '\n')
        ++p; // the LF of a CR LF pair split between two pieces
    pendingCr = false;
    while (p != end) {
        const char* mark = findFirstOf3(p, end, '\r', '\n', '\0');
        joined.append(p, static_cast<std::size_t>(mark - p));
        if (mark == end)
            return true;
        if (*mark == '\0')
            return false;
        joined.append("\r\n", 2);
        if (*mark == '\r') {
            if (mark + 1 == end)
                pendingCr = true;
            else if (mark[1] == '\n')
                ++mark;
        }
        p = mark + 1;
    }
    return true;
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
