// The word boundaries with the memo of ASCII tokens against ICU's own iteration: the same
// boundaries with the same rule statuses, for every word locale of the language table.

#include "analysis/standard/word_breaks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unicode/ustring.h>

namespace vorlane {
namespace {

struct Close {
    void operator()(UBreakIterator* iterator) const { ubrk_close(iterator); }
};
using Iterator = std::unique_ptr<UBreakIterator, Close>;

Iterator wordIterator(const char* locale)
{
    UErrorCode status = U_ZERO_ERROR;
    Iterator iterator(ubrk_open(UBRK_WORD, locale, nullptr, 0, &status));
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    return iterator;
}

using Segments = std::vector<std::pair<std::int32_t, std::int32_t>>; // (end, rule status)

Segments icuSegments(UBreakIterator* words, const std::u16string& text)
{
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(words, text.data(), static_cast<std::int32_t>(text.size()), &status);
    Segments segments;
    ubrk_first(words);
    for (std::int32_t end = ubrk_next(words); end != UBRK_DONE; end = ubrk_next(words))
        segments.emplace_back(end, ubrk_getRuleStatus(words));
    return segments;
}

Segments memoSegments(WordBreaks& breaks, UBreakIterator* words, const std::u16string& text)
{
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(words, text.data(), static_cast<std::int32_t>(text.size()), &status);
    Segments segments;
    EXPECT_EQ(breaks.first(text.data(), static_cast<std::int32_t>(text.size())), 0);
    std::int32_t rule = 0;
    for (std::int32_t end = breaks.next(rule); end != UBRK_DONE; end = breaks.next(rule))
        segments.emplace_back(end, rule);
    return segments;
}

// Compares both on each text, one memo for all of them (entries made by one text are read by
// the next), under every word locale the languages use.
void expectSameSegments(const std::vector<std::u16string>& texts)
{
    for (const char* locale : {"en_US", "de", "fr", "es", "it", "nl"}) {
        const Iterator reference = wordIterator(locale);
        const Iterator iterated = wordIterator(locale);
        WordBreaks breaks(iterated.get());
        for (int round = 0; round < 2; ++round) { // the second from a full memo
            for (const std::u16string& text : texts) {
                const Segments expected = icuSegments(reference.get(), text);
                const Segments got = memoSegments(breaks, iterated.get(), text);
                if (got != expected) {
                    std::string shown;
                    for (const char16_t unit : text)
                        shown += unit < 0x80 && unit >= 0x20 ? std::string(1, static_cast<char>(unit))
                                                              : "\\u" + std::to_string(unit);
                    ADD_FAILURE() << locale << ": \"" << shown << "\"";
                    return;
                }
            }
        }
    }
}

TEST(WordBreaks, EveryPairOfAsciiCharactersInEveryPlace)
{
    std::vector<std::u16string> texts;
    for (char16_t a = 0; a < 0x80; ++a) {
        for (char16_t b = 0; b < 0x80; ++b) {
            const std::u16string pair{a, b};
            texts.push_back(pair);
            texts.push_back(u"x " + pair + u" y");
            texts.push_back(u"a" + pair + u"1\n" + pair + u"b " + pair);
        }
    }
    expectSameSegments(texts);
}

// Characters of every word-break class that matters around ASCII: letters, digits, the
// characters inside words and numbers, the underscore, spaces and line ends, and next to them
// what is not ASCII: accented and Hebrew letters, a combining mark, joiners and format
// characters, other spaces, the right single quote, an emoji, kana, ideographs and Thai.
const std::vector<std::u16string> Pieces = {u"a", u"Z", u"q", u"7", u"0", u".", u",", u";", u":", u"'", u"\"", u"_",
    u"-", u"/", u"@", u"(", u")", u"?", u"!", u"$", u"%", u"&", u" ", u"  ", u"\n", u"\t", u"\r", u"\v", u"\f",
    u"\u00E9", u"\u05D0", u"\u0301", u"\u200D", u"\u00AD", u"\uFEFF", u"\u00A0", u"\u3000", u"\u2019", u"\u2018",
    u"\U0001F44D", u"\U0001F1FA\U0001F1F8", u"\u30AB", u"\u65E5\u672C", u"\u0E20\u0E32\u0E29\u0E32", u"\u00B7",
    u"don't", u"3.14", u"1,000", u"well-known", u"e.g.", u"snake_case", u"word", u"Word", u"A1", u"x_1", u"_"};

TEST(WordBreaks, RandomTextsOfEveryClass)
{
    std::uint32_t seed = 20270102;
    const auto next = [&](std::uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % below;
    };
    std::vector<std::u16string> texts;
    for (int i = 0; i < 6000; ++i) {
        std::u16string text;
        const std::uint32_t pieces = 1 + next(24);
        for (std::uint32_t p = 0; p < pieces; ++p)
            text += Pieces[next(static_cast<std::uint32_t>(Pieces.size()))];
        texts.push_back(std::move(text));
    }
    // And all of them in one text, whose tokens are seldom found again: the memo gives way to
    // ICU's own iteration part of the way through it.
    std::u16string joined;
    for (const std::u16string& text : texts)
        joined += text + u" ";
    texts.push_back(joined + u"and then plain words, plain words and plain words again.");
    expectSameSegments(texts);
}

// The repository's own documents, as the model reads them: valid UTF-8 as UTF-8.
TEST(WordBreaks, TheRepositorysTexts)
{
    std::vector<std::u16string> texts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VORLANE_TEST_DATA_DIR)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".txt" || entry.file_size() > 4'000'000)
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::u16string units(bytes.size() + 1, u'\0');
        std::int32_t length = 0;
        UErrorCode status = U_ZERO_ERROR;
        u_strFromUTF8WithSub(units.data(), static_cast<std::int32_t>(units.size()), &length, bytes.data(),
            static_cast<std::int32_t>(bytes.size()), 0xFFFD, nullptr, &status);
        if (U_FAILURE(status))
            continue;
        units.resize(static_cast<std::size_t>(length));
        texts.push_back(std::move(units));
    }
    ASSERT_FALSE(texts.empty());
    expectSameSegments(texts);
}

} // namespace
} // namespace vorlane
