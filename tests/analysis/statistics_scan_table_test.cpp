// The scan counts through a table of character kinds; here it is checked against the
// counting rules applied one character at a time, on random text made of every kind of byte.

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "analysis/analysis.h"
#include "analysis/line_splitting.h"
#include "analysis/statistics_counter.h"
#include "tests/support/sentence_reference.h"

namespace vorlane {
namespace {

struct Counts {
    std::int64_t chars = 0;
    std::int64_t words = 0;
    std::int64_t sentences = 0;
    std::int64_t syllables = 0;
};

Counts countOneByOne(const std::string& text, bool lineBreaksAreSentences)
{
    const testing::ReferenceScan reference = testing::referenceScan(text, lineBreaksAreSentences);
    return {reference.chars, reference.words, reference.sentences, reference.syllables};
}

TEST(ScanStatisticsTable, AgreesWithTheRulesAppliedOneCharacterAtATime)
{
    // Bytes of every kind the rules tell apart, weighted towards the interesting ones.
    std::string alphabet = "eEsSdDlLaAyY07 19x.!?;:,/\"()\r\n\r\n   \t\xe9";
    alphabet += '\0';
    std::mt19937 random(314);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        const int length = round < 1900 ? round % 60 : 70000 + round; // a few beyond one flush block
        for (int i = 0; i < length; ++i)
            text += alphabet[pick(random)];
        for (const bool option : {true, false}) {
            const Counts expected = countOneByOne(text, option);
            Analysis analysis("/nonexistent");
            analysis.LineBreaksAreSentences = option;
            analysis.DocText = text;
            analysis.ScanStatistics();
            ASSERT_EQ(expected.chars, analysis.Readibility.Chars) << text;
            ASSERT_EQ(expected.words, analysis.Readibility.Words) << text;
            ASSERT_EQ(expected.sentences, analysis.Readibility.Sentences) << text;
            ASSERT_EQ(expected.syllables, analysis.Readibility.Syllables) << text;
        }
    }
}

TEST(StatisticsCounter, PiecesCutAnywhereCountAsTheWholeText)
{
    std::string alphabet = "eEsSdDlLa 0.!,\r\nx";
    std::mt19937 random(2718);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    for (int round = 0; round < 300; ++round) {
        std::string text;
        for (int i = 0; i < round; ++i)
            text += alphabet[pick(random)];
        StatisticsCounter whole(true);
        whole.feed(text);
        StatisticsCounter pieces(true);
        for (std::size_t pos = 0; pos < text.size();) {
            const std::size_t length = std::min<std::size_t>(random() % 5, text.size() - pos);
            pieces.feed(std::string_view(text).substr(pos, length));
            pos += length;
        }
        TReadibility a;
        TReadibility b;
        whole.finish(a);
        pieces.finish(b);
        ASSERT_EQ(a.Chars, b.Chars) << text;
        ASSERT_EQ(a.Words, b.Words) << text;
        ASSERT_EQ(a.Sentences, b.Sentences) << text;
        ASSERT_EQ(a.Syllables, b.Syllables) << text;
    }
}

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
