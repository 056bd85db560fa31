// The scan counts through a table of character kinds; here it is checked against the
// counting rules applied one character at a time, on random text made of every kind of byte.

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "analysis/document_reading.h"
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

// Puts the reference totals into the same four fields that the test reads from the record. The
// option passed here must match the one given to the scan, because it decides whether line breaks
// end sentences.
Counts countOneByOne(const std::string& text, bool lineBreaksAreSentences)
{
    const testing::ReferenceScan reference = testing::referenceScan(text, lineBreaksAreSentences);
    return {reference.chars, reference.words, reference.sentences, reference.syllables};
}

TEST(ScanStatisticsTable, AgreesWithTheRulesAppliedOneCharacterAtATime)
{
    // Bytes of every kind the rules tell apart, weighted towards the interesting ones.
    std::string alphabet = "eEsSdDlLaAyY07 19x.!?;:,/\"()\r\n\r\n   \t\xe9";
    // Appended on its own because a string built from a literal stops at the first zero byte, so a
    // NUL inside the quotes would cut the alphabet short.
    alphabet += '\0';
    std::mt19937 random(314);
    // Picks a position, not a character, so a character that stands several times in the alphabet,
    // such as the space, is drawn more often.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        // Rounds 0 to 1899 give lengths 0 to 59; rounds 1900 to 1999 give 71900 to 71999.
        const int length = round < 1900 ? round % 60 : 70000 + round; // a few beyond one flush block
        for (int i = 0; i < length; ++i)
            text += alphabet[pick(random)];
        for (const bool option : {true, false}) {
            const Counts expected = countOneByOne(text, option);
            DocumentReading analysis;
            analysis.lineBreaksAreSentences = option;
            analysis.scanText = text;
            analysis.scanStatistics();
            ASSERT_EQ(expected.chars, analysis.record.chars) << text;
            ASSERT_EQ(expected.words, analysis.record.words) << text;
            ASSERT_EQ(expected.sentences, analysis.record.sentences) << text;
            ASSERT_EQ(expected.syllables, analysis.record.syllables) << text;
        }
    }
}

TEST(StatisticsCounter, PiecesCutAnywhereCountAsTheWholeText)
{
    // CR and LF are both present, so a cut can fall between them as well as inside a word.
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
            // A piece has 0 to 4 characters and never more than are left. An empty piece leaves
            // pos unchanged, so the loop draws again and feed is also tried with nothing.
            const std::size_t length = std::min<std::size_t>(random() % 5, text.size() - pos);
            pieces.feed(std::string_view(text).substr(pos, length));
            pos += length;
        }
        Readability a;
        Readability b;
        whole.finish(a);
        pieces.finish(b);
        ASSERT_EQ(a.chars, b.chars) << text;
        ASSERT_EQ(a.words, b.words) << text;
        ASSERT_EQ(a.sentences, b.sentences) << text;
        ASSERT_EQ(a.syllables, b.syllables) << text;
    }
}
} // namespace
} // namespace vorlane
