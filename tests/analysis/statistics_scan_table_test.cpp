// The scan counts through a table of character kinds; here it is checked against the
// counting rules applied one character at a time, on random text made of every kind of byte.

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "analysis/analysis.h"
#include "analysis/char_classes.h"
#include "analysis/line_splitting.h"
#include "analysis/statistics_counter.h"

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
    constexpr ByteTable blanked = makeByteTable(",/{}[]|\\=+)(*^~#@\"");
    constexpr ByteTable enders = makeByteTable(".!?;:");
    constexpr ByteTable vowels = makeByteTable("aeiouyAEIOUY");
    Counts counts;
    if (text.size() <= 11)
        return counts;
    std::string t = text;
    const std::size_t last = t.size() - 11;
    char previous = '\0';
    for (std::size_t i = 0; i < last; ++i) {
        char& current = t[i];
        char& next = t[i + 1];
        if (inTable(blanked, current))
            current = ' ';
        if (inTable(blanked, next))
            next = ' ';
        if (current == '\n' && !lineBreaksAreSentences)
            current = ' ';
        if (current == '\r')
            current = ' ';
        if (current == '.' && next != ' ')
            current = ' ';
        if (inTable(enders, current) && next == ' ')
            ++counts.sentences;
        if (current == '\n')
            ++counts.sentences;
        if (current == ' ') {
            if (next != ' ')
                ++counts.words;
        } else {
            ++counts.chars;
            if (inTable(vowels, current)) {
                if (!inTable(vowels, next))
                    ++counts.syllables;
                if (current == 'e' || current == 'E') {
                    if (next == 's' || next == 'S')
                        --counts.syllables;
                    if (next == 'd' || next == 'D')
                        --counts.syllables;
                    if (next == ' ' && previous != 'l' && previous != 'L')
                        --counts.syllables;
                }
            }
            if (current >= '0' && current <= '9')
                counts.syllables += (current == '0' || current == '7') ? 2 : 1;
        }
        previous = current;
    }
    return counts;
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
} // namespace
} // namespace vorlane
