#pragma once
// Line handling shared by the loader, the working file, the word lists and the finder.
// A line ends at CR, at LF or at a CR LF pair; a break at the very end starts no new line;
// the first NUL byte ends the text.

#include <string>
#include <string_view>

namespace vorlane {

// `text` up to (not including) its first NUL byte.
std::string_view cutAtNul(std::string_view text);

// Index of the first CR or LF at or after `pos`, or text.size() when there is none.
inline std::size_t findLineBreak(std::string_view text, std::size_t pos)
{
    const char* data = text.data();
    const std::size_t size = text.size();
    // One cheap comparison per byte; CR and LF are both below 14, which prose rarely is.
    for (; pos < size; ++pos) {
        const auto c = static_cast<unsigned char>(data[pos]);
        if (c <= '\r' && (c == '\r' || c == '\n'))
            return pos;
    }
    return size;
}

// Calls onLine(std::string_view line) for every line of `text` (cut at its first NUL).
template <typename OnLine>
void forEachLine(std::string_view text, OnLine&& onLine)
{
    text = cutAtNul(text);
    std::size_t pos = 0;
    const std::size_t size = text.size();
    while (pos < size) {
        const std::size_t end = findLineBreak(text, pos);
        onLine(text.substr(pos, end - pos));
        if (end == size)
            return;
        pos = end + ((text[end] == '\r' && end + 1 < size && text[end + 1] == '\n') ? 2 : 1);
    }
}

// The lines of `text` joined again, each followed by CR LF (the last one included).
// An empty text (or one that begins with NUL) gives an empty result.
std::string joinLinesCrLf(std::string_view text);

// Joins lines with CR LF as joinLinesCrLf does, for a text that arrives in pieces cut anywhere.
class LineJoiner {
public:
    // Appends the joined form of `piece` to `out`. Returns false once a NUL has ended the
    // text; nothing after it is taken, from this piece or any later one.
    bool add(std::string_view piece, std::string& out);
    // The same, written at `out`, which has room for twice the piece's size (every byte a
    // lone line break); returns the end of what was written. No call per line, no room zeroed.
    char* add(std::string_view piece, char* out);
    // Whether a NUL has ended the text.
    bool ended() const { return m_ended; }
    // Appends the CR LF that ends a last line without a line break.
    void finish(std::string& out);

private:
    bool m_afterCr = false;  // the last character was a CR: an LF now completes its pair
    bool m_lineOpen = false; // characters have come since the last line break
    bool m_ended = false;
};

// True when `text` has no NUL, every line break in it is a CR LF pair and it ends with one:
// joining its lines with CR LF would give the text itself.
bool isJoinedCrLf(std::string_view text);

} // namespace vorlane
