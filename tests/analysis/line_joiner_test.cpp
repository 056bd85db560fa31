#include "analysis/line_splitting.h"

#include <algorithm>
#include <random>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace vorlane {
namespace {

TEST(LineJoiner, PiecesCutAnywhereJoinAsTheWholeText)
{
    const std::string alphabet = std::string("ab\r\n\r\n") + '\0';
    std::mt19937 random(1618);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        for (int i = 0; i < round % 40; ++i)
            text += alphabet[pick(random) % (round % 3 == 0 ? alphabet.size() : alphabet.size() - 1)];
        std::string joined;
        LineJoiner joiner;
        for (std::size_t pos = 0; pos < text.size();) {
            const std::size_t length = std::min<std::size_t>(random() % 4, text.size() - pos);
            joiner.add(std::string_view(text).substr(pos, length), joined);
            pos += length;
        }
        joiner.finish(joined);
        ASSERT_EQ(joinLinesCrLf(text), joined) << text;
    }
}

// Long pieces go through the eight-bytes-at-a-time search; the bytes near its threshold (tab,
// 13, 14, high bytes whose low seven bits are CR or LF) must not be taken for line breaks.
TEST(LineJoiner, LongPiecesWithBytesNearTheLineBreaksJoinAsTheWholeText)
{
    const std::string alphabet = std::string("abcdefgh\t\x0c\x0e\x8d\x8a\xff\r\n") + '\0';
    std::mt19937 random(31415);
    for (int round = 0; round < 2000; ++round) {
        // Mostly ordinary letters, so that whole words of eight plain bytes occur.
        std::string text;
        for (int i = 0; i < round % 120; ++i)
            text += alphabet[random() % 3 == 0 ? random() % alphabet.size() : random() % 8];
        if (round % 2 == 0)
            std::erase(text, '\0');
        std::string joined;
        LineJoiner joiner;
        for (std::size_t pos = 0; pos < text.size();) {
            const std::size_t length = std::min<std::size_t>(random() % 40, text.size() - pos);
            joiner.add(std::string_view(text).substr(pos, length), joined);
            pos += length;
        }
        joiner.finish(joined);
        ASSERT_EQ(joinLinesCrLf(text), joined) << text;
    }
}

} // namespace
} // namespace vorlane
