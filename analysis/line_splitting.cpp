#include "line_splitting.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vorlane {

namespace {

bool endsLine(char c)
{
    return c == '\r' || c == '\n' || c == '\0';
}

#if !defined(__SSE2__)
// Index of the first CR, LF or NUL in data[pos, size), or size.
// Looks at eight bytes at a time: a byte below 14, which all three are and prose seldom has,
// marks a word for a closer look; a word of ordinary text costs a few arithmetic steps
// instead of eight comparisons.
std::size_t findLineEnd(const char* data, std::size_t pos, std::size_t size)
{
    constexpr std::uint64_t Ones = 0x0101010101010101ULL;
    constexpr std::uint64_t HighBits = 0x8080808080808080ULL;
    for (; pos + 8 <= size; pos += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, data + pos, sizeof word);
        // The high bit of each byte below 14 is set, and of no byte before the first of them
        // (bytes after it may be marked by the borrow: each marked byte is checked).
        std::uint64_t marked = (word - 14 * Ones) & ~word & HighBits;
        while (marked != 0) {
            const int bit
                = std::endian::native == std::endian::little ? std::countr_zero(marked) : 63 - std::countl_zero(marked);
            const std::size_t at = pos + (std::endian::native == std::endian::little ? bit / 8 : 7 - bit / 8);
            if (endsLine(data[at]))
                return at;
            marked &= ~(std::uint64_t{0x80} << (bit / 8 * 8));
        }
    }
    while (pos < size && !endsLine(data[pos]))
        ++pos;
    return pos;
}
#endif

// Copies data[pos, end) to `out`, `end` being the index of the first CR, LF or NUL at or
// after `pos` (or `size`), and returns `end`.
// With SSE2 the search and the copy are one pass: every block of sixteen bytes is stored
// before it is looked at, so up to sixteen bytes past the run are written too (a caller that
// has room for twice the input always has room for them: a block is only stored while
// sixteen input bytes remain).
std::size_t copyToLineEnd(const char* data, std::size_t pos, std::size_t size, char* out)
{
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i nul = _mm_setzero_si128();
    const std::size_t start = pos;
    for (; pos + 16 <= size; pos += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + (pos - start)), bytes);
        const __m128i ends = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf)), _mm_cmpeq_epi8(bytes, nul));
        if (const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(ends)); mask != 0)
            return pos + static_cast<std::size_t>(std::countr_zero(mask));
    }
    for (; pos < size && !endsLine(data[pos]); ++pos)
        out[pos - start] = data[pos];
    return pos;
#else
    const std::size_t end = findLineEnd(data, pos, size);
    std::memcpy(out, data + pos, end - pos);
    return end;
#endif
}

} // namespace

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
    const std::size_t start = out.size();
    out.resize(start + 2 * piece.size());
    char* const end = add(piece, out.data() + start);
    out.resize(static_cast<std::size_t>(end - out.data()));
    return !m_ended;
}

char* LineJoiner::add(std::string_view piece, char* out)
{
    if (m_ended)
        return out;
    const char* data = piece.data();
    const std::size_t size = piece.size();
    std::size_t pos = 0;
    while (pos < size) {
        // Copy the run up to the next CR, LF or NUL in one go.
        const std::size_t end = copyToLineEnd(data, pos, size, out);
        if (end > pos) {
            out += end - pos;
            m_afterCr = false;
            m_lineOpen = true;
        }
        if (end == size)
            break;
        const char c = data[end];
        if (c == '\0') {
            m_ended = true;
            return out;
        }
        if (c == '\r' || !m_afterCr) {
            out[0] = '\r';
            out[1] = '\n';
            out += 2;
        }
        m_afterCr = c == '\r';
        m_lineOpen = false;
        pos = end + 1;
    }
    return out;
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

} // namespace vorlane
