// libFuzzer harness for the word boundaries with the memo of ASCII tokens (word_breaks.h): any
// bytes in, the first picking the word locale of one of the languages, the rest read as UTF-8
// (other bytes as U+FFFD) or, when the first byte is odd, as UTF-16 units of two bytes each (so
// that lone surrogates, controls and carriage returns come too).
//
// Checked: the same boundaries with the same rule statuses as ICU's own iteration of the text,
// with a memo kept from one input to the next, as a segmenter keeps it from piece to piece.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unicode/ubrk.h>
#include <unicode/ustring.h>

#include "analysis/standard/word_breaks.h"

namespace {

constexpr const char* Locales[] = {"en_US", "de", "fr", "es", "it", "nl"};
constexpr std::size_t LocaleCount = sizeof Locales / sizeof Locales[0];

struct Close {
    void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};

struct Pair {
    std::unique_ptr<UBreakIterator, Close> reference;
    std::unique_ptr<UBreakIterator, Close> iterated;
    std::unique_ptr<vorlane::WordBreaks> breaks;
};

Pair& pairFor(std::size_t locale)
{
    static Pair pairs[LocaleCount];
    Pair& pair = pairs[locale];
    if (!pair.breaks) {
        UErrorCode status = U_ZERO_ERROR;
        pair.reference.reset(ubrk_open(UBRK_WORD, Locales[locale], nullptr, 0, &status));
        pair.iterated.reset(ubrk_open(UBRK_WORD, Locales[locale], nullptr, 0, &status));
        if (U_FAILURE(status))
            std::abort();
        pair.breaks = std::make_unique<vorlane::WordBreaks>(pair.iterated.get());
    }
    return pair;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    Pair& pair = pairFor((data[0] >> 1) % LocaleCount);
    std::u16string text;
    if ((data[0] & 1) != 0) {
        for (std::size_t i = 1; i + 1 < size; i += 2)
            text.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
    } else {
        text.resize(size);
        std::int32_t length = 0;
        UErrorCode status = U_ZERO_ERROR;
        u_strFromUTF8WithSub(text.data(), static_cast<std::int32_t>(text.size()), &length,
            reinterpret_cast<const char*>(data + 1), static_cast<std::int32_t>(size - 1), 0xFFFD, nullptr, &status);
        if (U_FAILURE(status))
            return 0;
        text.resize(static_cast<std::size_t>(length));
    }
    const auto length = static_cast<std::int32_t>(text.size());
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(pair.reference.get(), text.data(), length, &status);
    ubrk_setText(pair.iterated.get(), text.data(), length, &status);
    if (U_FAILURE(status))
        std::abort();
    if (pair.breaks->first(text.data(), length) != ubrk_first(pair.reference.get()))
        std::abort();
    for (;;) {
        const std::int32_t expected = ubrk_next(pair.reference.get());
        std::int32_t rule = 0;
        const std::int32_t got = pair.breaks->next(rule);
        if (got != expected)
            std::abort();
        if (expected == UBRK_DONE)
            break;
        if (rule != ubrk_getRuleStatus(pair.reference.get()))
            std::abort();
    }
    return 0;
}
