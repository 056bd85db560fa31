#include "line_splitting.h"

#include <cstring>
#include <utility>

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

bool LineJoiner::add(std::string_view piece, std::string& out)
{
    if (m_ended)
        return false;
    const char* data = piece.data();
    const std::size_t size = piece.size();
    std::size_t pos = 0;
    while (pos < size) {
        // Copy the run up to the next CR, LF or NUL in one go.
        std::size_t end = pos;
        while (end < size && static_cast<unsigned char>(data[end]) > '\r')
            ++end;
        while (end < size && data[end] != '\r' && data[end] != '\n' && data[end] != '\0') {
            ++end;
            while (end < size && static_cast<unsigned char>(data[end]) > '\r')
                ++end;
        }
        if (end > pos) {
            out.append(data + pos, end - pos);
            m_afterCr = false;
            m_lineOpen = true;
        }
        if (end == size)
            break;
        const char c = data[end];
        if (c == '\0') {
            m_ended = true;
            return false;
        }
        if (c == '\r' || !m_afterCr)
            out.append("\r\n", 2);
        m_afterCr = c == '\r';
        m_lineOpen = false;
        pos = end + 1;
    }
    return true;
}

void LineJoiner::finish(std::string& out)
{
    if (m_lineOpen)
        out.append("\r\n", 2);
    m_lineOpen = false;
}

bool isJoinedCrLf(std::string_view text)
{
    const std::size_t size = text.size();
    if (size < 2 || text[size - 2] != '\r' || text[size - 1] != '\n' || cutAtNul(text).size() != size)
        return false;
    for (std::size_t pos = findLineBreak(text, 0); pos < size; pos = findLineBreak(text, pos + 2)) {
        if (text[pos] != '\r' || pos + 1 >= size || text[pos + 1] != '\n')
            return false;
    }
    return true;
}

std::string joinLinesCrLfReusing(std::string&& text)
{
    if (isJoinedCrLf(text))
        return std::move(text);
    return joinLinesCrLf(std::string_view(text));
}

} // namespace vorlane
