#pragma once
// Fast search for the first of a few marker bytes, 16 bytes at a time where SSE2 is available.

#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vorlane {

// Pointer to the first byte in [begin, end) equal to a, b or c, or `end`.
inline const char* findFirstOf3(const char* begin, const char* end, char a, char b, char c)
{
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi8(a);
    const __m128i vb = _mm_set1_epi8(b);
    const __m128i vc = _mm_set1_epi8(c);
    while (end - begin >= 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(begin));
        const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, va), _mm_cmpeq_epi8(block, vb)),
                                          _mm_cmpeq_epi8(block, vc));
        const int mask = _mm_movemask_epi8(hits);
        if (mask != 0)
            return begin + __builtin_ctz(static_cast<unsigned>(mask));
        begin += 16;
    }
#endif
    for (; begin < end; ++begin) {
        if (*begin == a || *begin == b || *begin == c)
            return begin;
    }
    return end;
}

} // namespace vorlane
