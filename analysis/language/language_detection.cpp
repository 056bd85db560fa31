/*
 * Finds the language of a text with CLD2, which sees only a bounded sample of the text's words.
 * languageSample decodes the leading bytes to UTF-16, lets ICU split them into words and writes
 * the wordlike ones back as UTF-8. detectLanguage passes that sample to CLD2 and turns the answer
 * into an ISO code, a confidence and a verdict on reliability, from which readingLanguage picks
 * the code or the caller's fallback. No state is kept between calls.
 */
#include "language_detection.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

#include <cld2/public/compact_lang_det.h>
#include <cld2/public/encodings.h>
#include <unicode/ubrk.h>
#include <unicode/utf16.h>

#include "analysis/display_text.h"
#include "analysis/utf8.h"

namespace vorlane {

namespace {

struct BreakIteratorClose {
    void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};

// CLD2's code for a language, made ISO 639: its few codes of its own mapped, its unknown and
// its script-only pseudo-languages ("un", "xx-Armi") as none.
std::string isoCode(CLD2::Language language)
{
    const std::string code = CLD2::LanguageCode(language);
    if (code.empty() || code == "un" || code.rfind("xx", 0) == 0 || code.rfind("zz", 0) == 0 || code == "tlh")
        return {};
    if (code == "iw")
        return "he";
    if (code == "jw")
        return "jv";
    if (code == "zh-Hant")
        return "zh";
    if (code == "sr-ME")
        return "sr";
    return code;
}

} // namespace

std::string languageSample(std::string_view text)
{
    text = text.substr(0, std::min(text.size(), LanguageSampleBytes));
    // Decoded as the standard model decodes it; the units remember the byte each came from
    // only through the words copied out below.
    std::u16string units;
    // One unit per byte is enough: a single byte gives one unit, and a four-byte sequence gives
    // two.
    units.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const auto byte = static_cast<unsigned char>(text[pos]);
        char32_t c = byte;
        std::size_t length = 1;
        if (byte >= 0x80) {
            length = validUtf8Length(text, pos);
            if (length == 0) {
                c = windows1252Character(byte);
                length = 1;
            } else {
                // The lead byte's payload bits come first, then six from each byte after it: C3 A9
                // gives 3, then 3 << 6 | 0x29 = 0xE9, an é.
                c = length == 2 ? byte & 0x1Fu : length == 3 ? byte & 0x0Fu : byte & 0x07u;
                for (std::size_t i = 1; i < length; ++i)
                    c = c << 6 | (static_cast<unsigned char>(text[pos + i]) & 0x3Fu);
            }
        }
        // ICU reads UTF-16, so a character beyond U+FFFF goes in as a surrogate pair: U+1F600
        // becomes D83D DE00.
        if (c < 0x10000) {
            units += static_cast<char16_t>(c);
        } else {
            units += static_cast<char16_t>(U16_LEAD(c));
            units += static_cast<char16_t>(U16_TRAIL(c));
        }
        pos += length;
    }
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UBreakIterator, BreakIteratorClose> words(
        ubrk_open(UBRK_WORD, "", units.data(), static_cast<int32_t>(units.size()), &status));
    if (U_FAILURE(status) || !words)
        throw std::runtime_error(std::string("ICU break iterator: ") + u_errorName(status));
    std::string sample;
    std::size_t count = 0;
    int32_t start = ubrk_first(words.get());
    for (int32_t end = ubrk_next(words.get()); end != UBRK_DONE && count < LanguageSampleWords;
         start = end, end = ubrk_next(words.get())) {
        // The status describes the segment that ends at the boundary just returned. ICU's letter,
        // kana and ideograph ranges adjoin, so one half-open range takes all three; numbers,
        // spaces and punctuation lie below it.
        const int32_t rule = ubrk_getRuleStatus(words.get());
        if (rule < UBRK_WORD_LETTER || rule >= UBRK_WORD_IDEO_LIMIT)
            continue;
        if (!sample.empty())
            sample += ' ';
        for (int32_t i = start; i < end;) {
            UChar32 c = 0;
            U16_NEXT(units.data(), i, end, c);
            appendUtf8(sample, static_cast<char32_t>(c));
        }
        ++count;
    }
    return sample;
}

LanguageDetection detectLanguage(std::string_view text)
{
    const std::string sample = languageSample(text);
    LanguageDetection detection;
    if (sample.empty())
        return detection;
    // Words are joined by single spaces, so two spaces mean three words. The empty sample, which
    // would count as one word here, has already returned.
    for (const char c : sample)
        detection.sampleWords += c == ' ' ? 1 : 0;
    ++detection.sampleWords;

    const CLD2::CLDHints hints = {nullptr, nullptr, CLD2::UNKNOWN_ENCODING, CLD2::UNKNOWN_LANGUAGE};
    CLD2::Language languages[3] = {CLD2::UNKNOWN_LANGUAGE, CLD2::UNKNOWN_LANGUAGE, CLD2::UNKNOWN_LANGUAGE};
    int percents[3] = {0, 0, 0};
    double scores[3] = {0, 0, 0};
    int letters = 0;
    bool reliable = false;
    int validPrefix = 0;
    // Best effort: a short text still gets the language it most looks like (and is unreliable).
    const CLD2::Language found
        = CLD2::ExtDetectLanguageSummaryCheckUTF8(sample.data(), static_cast<int>(sample.size()), true, &hints,
            CLD2::kCLDFlagBestEffort, languages, percents, scores, nullptr, &letters, &reliable, &validPrefix);
    detection.code = isoCode(found);
    if (detection.code.empty())
        return detection;
    for (int i = 0; i < 3; ++i) {
        // CLD2's summary language need not be its first entry, so its share is looked up by value.
        // If it is in none of the three slots, confidence stays 0 and the result cannot be
        // reliable.
        if (languages[i] == found)
            detection.confidence = percents[i] / 100.0;
    }
    detection.detectorReliable = reliable;
    detection.sampleLetters = letters > 0 ? static_cast<std::size_t>(letters) : 0;
    // Both limits are inclusive: 60 letters at 70 per cent pass, 69 per cent does not.
    detection.reliable
        = reliable && detection.sampleLetters >= ReliableSampleLetters && detection.confidence >= ReliableConfidence;
    return detection;
}

std::string readingLanguage(const LanguageDetection& detection, std::string_view fallback)
{
    return detection.reliable ? detection.code : std::string(fallback);
}

} // namespace vorlane
