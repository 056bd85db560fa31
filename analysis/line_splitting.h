#pragma once
// Line handling shared by the loader, the working file, the word lists and the finder.
// A line ends at CR, at LF or at a CR LF pair; a break at the very end starts no new line;
// the first NUL byte ends the text.

#include <string>
#include <string_view>

#include "byte_search.h"

namespace vorlane {

// `text` up to (not including) its first NUL byte.
std::string_view cutAtNul(std::string_view text);

// Index of the first CR or LF at or after `pos`, or text.size() when there is none.
inline std::size_t findLineBreak(std::string_view text, std::size_t pos)
{
    if (pos >= text.size())
        return text.size();
    const char* end = text.data() + text.size();
    return static_cast<std::size_t>(findFirstOf3(text.data() + pos, end, '\r', '\n', '\n') - text.data());
}

// True when `text` holds no NUL and every line break in it is a CR LF pair.
bool hasOnlyCrLfBreaks(std::string_view text);

bool endsWithCrLf(std::string_view text);

// True when `text` holds no NUL, every line break in it is a CR LF pair, and it ends with one
// (or is empty): then joining its lines with CR LF gives the text itself.
bool isJoinedCrLf(std::string_view text);

// Appends the lines of `chunk` to `joined`, each ended by CR LF, as one piece of a longer text
// read in pieces. `pendingCr` carries a CR that ended the previous piece (its LF may start this
// one). Returns false when a NUL byte ended the text (nothing after it is taken).
bool appendLinesCrLf(std::string& joined, std::string_view chunk, bool& pendingCr);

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

} // namespace vorlane
