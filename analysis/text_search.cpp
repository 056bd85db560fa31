/*
 * Searches byte strings, exactly or ignoring ASCII case, and splits one at a separator. findFrom
 * turns a start counted from 1 into a range of positions where the whole pattern still fits, then
 * picks a scan by mode and by whether the pattern's first byte has letter case.
 */
#include "text_search.h"

#include <algorithm>
#include <cstring>

#include "char_classes.h"

namespace vorlane {

std::ptrdiff_t findFrom(std::string_view pattern, std::string_view text, std::ptrdiff_t start, int mode)
{
    if (text.empty() || pattern.empty())
        return 0;
    const auto textLength = static_cast<std::ptrdiff_t>(text.size());
    const auto patternLength = static_cast<std::ptrdiff_t>(pattern.size());
    const std::ptrdiff_t last = textLength - patternLength + 1;
    // The final position where the pattern fits is last: 10 bytes and a pattern of 3 give 8, so
    // start 20 becomes 8. The upper bound is held at 1 or more because clamp needs low <= high,
    // even when the pattern is longer than the text.
    start = std::clamp<std::ptrdiff_t>(start, 1, std::max<std::ptrdiff_t>(last, 1));
    if (last < 1)
        return 0;

    if (mode == 1) {
        const std::size_t found = text.find(pattern, static_cast<std::size_t>(start - 1));
        return found == std::string_view::npos ? 0 : static_cast<std::ptrdiff_t>(found) + 1;
    }
    if (mode != 0)
        return 0;

    // Scan for either case of the first byte with memchr-speed candidates, then compare the rest.
    const char first = pattern.front();
    const char firstLower = asciiLower(first);
    const char firstUpper = asciiUpper(first);
    if (firstLower == firstUpper) {
        // A first byte without letter case ("<" of a tag) is found by memchr.
        const char* data = text.data();
        for (std::ptrdiff_t p = start; p <= last; ++p) {
            const void* hit = std::memchr(data + p - 1, first, static_cast<std::size_t>(last - p + 1));
            if (hit == nullptr)
                return 0;
            // p moves to the hit, so after a failed comparison ++p resumes one byte past it.
            p = static_cast<const char*>(hit) - data + 1;
            if (equalIgnoringAsciiCase(std::string_view(data + p - 1, pattern.size()), pattern))
                return p;
        }
        return 0;
    }
    for (std::ptrdiff_t p = start; p <= last; ++p) {
        const char c = text[static_cast<std::size_t>(p - 1)];
        if ((c == firstLower || c == firstUpper)
            && equalIgnoringAsciiCase(text.substr(static_cast<std::size_t>(p - 1), pattern.size()), pattern))
            return p;
    }
    return 0;
}

void splitAt(std::string_view text, std::string_view separator, std::string& before, std::string& after)
{
    if (text.empty() || separator.empty())
        return;
    const std::size_t p = text.find(separator);
    if (p == std::string_view::npos)
        return;
    // text is read again for after, so it must not view the storage of before.
    before.assign(text.substr(0, p));
    after.assign(text.substr(p + separator.size()));
}

} // namespace vorlane
