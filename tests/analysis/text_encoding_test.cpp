/*
 * Checks how the encoding of a text is told from its first bytes, and how UTF-16 is then turned
 * into UTF-8. The detection cases pair a head of bytes with the encoding and the length of its
 * mark. The decoder cases run each input through decodedWhole in both byte orders and through
 * decodedInPieces in small cuts, and expect the same UTF-8 each time. A decoder keeps state
 * between calls to decode, so finish has to come last to write out what is still pending.
 */
#include "analysis/text_encoding.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/utf16_text.h"

namespace vorlane {
namespace {

using namespace std::string_literals;
using testing::utf16;

// A mark decides by itself, even before bytes that look binary. Without one, NULs have to fall
// mostly on one side of the byte pairs: the second byte for little-endian Latin text, the first
// for big-endian. Cyrillic units such as 1C 04 hold no NUL, so without a mark they stay Bytes.
TEST(TextEncoding, IsToldByTheByteOrderMarkOrByNulsAtEveryOtherPosition)
{
    const struct {
        const char* what;
        // Heads with NULs inside need the s suffix on their literals; a plain literal would end at
        // the first NUL when made into a string.
        std::string head;
        TextEncoding encoding;
        std::size_t markLength;
    } cases[] = {
        {"empty", "", TextEncoding::Bytes, 0},
        {"ASCII", "The cat sat.", TextEncoding::Bytes, 0},
        {"UTF-8 mark", "\xEF\xBB\xBFThe cat", TextEncoding::Utf8, 3},
        {"UTF-8 mark alone", "\xEF\xBB\xBF", TextEncoding::Utf8, 3},
        {"half a UTF-8 mark", "\xEF\xBBx", TextEncoding::Bytes, 0},
        {"UTF-16 LE mark", "\xFF\xFE" + utf16("Hi", false), TextEncoding::Utf16Le, 2},
        {"UTF-16 BE mark", "\xFE\xFF" + utf16("Hi", true), TextEncoding::Utf16Be, 2},
        {"UTF-16 LE mark before binary", "\xFF\xFE\x01\x02\x03", TextEncoding::Utf16Le, 2},
        {"LE without a mark", utf16("The cat sat on the mat.", false), TextEncoding::Utf16Le, 0},
        {"BE without a mark", utf16("The cat sat on the mat.", true), TextEncoding::Utf16Be, 0},
        {"LE, one character", "a\0"s, TextEncoding::Utf16Le, 0},
        {"LE, an odd last byte", "a\0b"s, TextEncoding::Utf16Le, 0},
        {"one byte", "a", TextEncoding::Bytes, 0},
        {"a NUL ending a text", "Some words\0"s, TextEncoding::Bytes, 0},
        // Latin text with a few characters whose low byte is NUL (U+0100, U+2000) and curly
        // quotes is still UTF-16; with too many of them it is not plainly so.
        {"LE with a few U+xx00", utf16("\xC4\x80 said \xE2\x80\x9Cthe cat sat on the mat\xE2\x80\x9D.", false),
            TextEncoding::Utf16Le, 0},
        {"NULs at both", std::string(64, '\0'), TextEncoding::Bytes, 0},
        {"binary of mixed NULs", "\0\0a\0\0b\0\0"s, TextEncoding::Bytes, 0},
        {"non-Latin UTF-16 without a mark", utf16("\xD0\x9C\xD0\xB0\xD1\x8F\xD0\xBA", false), TextEncoding::Bytes, 0},
    };
    for (const auto& c : cases) {
        const TextEncodingMark mark = textEncodingOf(c.head);
        EXPECT_EQ(c.encoding, mark.encoding) << c.what;
        EXPECT_EQ(c.markLength, mark.markLength) << c.what;
    }
    // Only the first kilobyte counts: NULs after it do not make a text UTF-16.
    EXPECT_EQ(TextEncoding::Bytes, textEncodingOf(std::string(EncodingHeadSize, 'a') + utf16("text", false)).encoding);
}

// Decodes in a single call. The decoder writes through a raw pointer and does not grow the string,
// so the buffer must have room for both decode and finish beforehand; it is then cut to what was
// written.
std::string decodedWhole(std::string_view bytes, bool bigEndian)
{
    Utf16Decoder decoder(bigEndian);
    std::string out(Utf16Decoder::room(bytes.size()) + Utf16Decoder::FinishRoom, '\0');
    char* end = decoder.decode(bytes, out.data());
    end = decoder.finish(end);
    out.resize(static_cast<std::size_t>(end - out.data()));
    return out;
}

// Cut into pieces of `size` bytes.
std::string decodedInPieces(std::string_view bytes, bool bigEndian, std::size_t size)
{
    // One decoder for all pieces, since it has to remember half a unit or a high surrogate from
    // one piece to the next.
    Utf16Decoder decoder(bigEndian);
    std::string out;
    for (std::size_t start = 0; start < bytes.size(); start += size) {
        const std::string_view piece = bytes.substr(start, size);
        // Sized for this piece alone, yet it must also hold what earlier pieces left pending: a
        // single byte can complete a surrogate pair, which takes four bytes in UTF-8.
        std::string room(Utf16Decoder::room(piece.size()), '\0');
        // The returned pointer marks the end of what was written, so only that part of the buffer
        // is appended, possibly nothing.
        out.append(room.data(), decoder.decode(piece, room.data()));
    }
    std::string room(Utf16Decoder::FinishRoom, '\0');
    out.append(room.data(), decoder.finish(room.data()));
    return out;
}

TEST(Utf16Decoder, GivesUtf8WithReplacementsForWhatIsNoCharacter)
{
    // U+FFFD in UTF-8, expected once for each unpaired surrogate and for an odd last byte. In the
    // case of two high surrogates, D83D D83D DE00, only the first is replaced; the second pairs
    // with DE00 into one character of four bytes.
    const std::string replacement = "\xEF\xBF\xBD";
    const struct {
        const char* what;
        std::string le;
        std::string utf8;
    } cases[] = {
        {"empty", "", ""},
        {"ASCII", utf16("Cat.\r\n", false), "Cat.\r\n"},
        {"two and three bytes", utf16("caf\xC3\xA9 \xE2\x80\x9Cq\xE2\x80\x9D", false), "caf\xC3\xA9 \xE2\x80\x9Cq\xE2\x80\x9D"},
        {"a surrogate pair", utf16("a\xF0\x9F\x98\x80z", false), "a\xF0\x9F\x98\x80z"},
        {"U+0000 is a NUL", "a\0\0\0b\0"s, "a\0b"s},
        {"an odd last byte", "a\0b"s, "a" + replacement},
        {"a lone high surrogate at the end", "a\0\x3D\xD8"s, "a" + replacement},
        {"a high surrogate before a letter", "\x3D\xD8z\0"s, replacement + "z"},
        {"two high surrogates", "\x3D\xD8\x3D\xD8\x00\xDE"s, replacement + "\xF0\x9F\x98\x80"},
        {"a lone low surrogate", "\x00\xDEz\0"s, replacement + "z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.utf8, decodedWhole(c.le, false)) << c.what;
        // Swapping the bytes of each pair gives the big-endian form of the same input. The bound
        // leaves an odd last byte in place, so "a\0b" becomes "\0ab" and still ends in half a
        // unit.
        std::string be = c.le;
        for (std::size_t i = 0; i + 1 < be.size(); i += 2)
            std::swap(be[i], be[i + 1]);
        EXPECT_EQ(c.utf8, decodedWhole(be, true)) << c.what;
        // Cut anywhere, even inside a unit or a surrogate pair, it decodes the same.
        for (std::size_t size = 1; size <= 5; ++size)
            EXPECT_EQ(c.utf8, decodedInPieces(c.le, false, size)) << c.what << ", pieces of " << size;
    }
}

} // namespace
} // namespace vorlane
