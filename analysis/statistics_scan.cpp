#include <array>
#include <cstdint>
#include <limits>
#include <memory>

#include "analysis.h"
#include "char_classes.h"
#include "readability_formula.h"

namespace vorlane {

namespace {

// Punctuation the scan turns into spaces before counting.
constexpr ByteTable BlankedChars = makeByteTable(",/{}[]|\\=+)(*^~#@\"");
constexpr ByteTable SentenceEnders = makeByteTable(".!?;:");
constexpr ByteTable Vowels = makeByteTable("aeiouyAEIOUY");

// What one position adds, for a current and a next character as they stand in the text.
// The rules look at the current character after blanking, the next after blanking of
// punctuation only, and (for one syllable rule) the character before.
struct PositionCounts {
    int chars = 0;
    int words = 0;
    int sentences = 0;
    int syllables = 0;       // everything but the rule that needs the previous character
    bool silentEBeforeSpace = false; // an 'e' before a space: loses its syllable unless after 'l'
};

PositionCounts countPosition(unsigned char current, unsigned char next, bool lineBreaksAreSentences)
{
    if (BlankedChars[current])
        current = ' ';
    if (BlankedChars[next])
        next = ' ';
    if (current == '\n' && !lineBreaksAreSentences)
        current = ' ';
    if (current == '\r')
        current = ' ';
    if (current == '.' && next != ' ')
        current = ' ';

    PositionCounts counts;
    if (SentenceEnders[current] && next == ' ')
        ++counts.sentences;
    if (current == '\n')
        ++counts.sentences;
    if (current == ' ' && next != ' ')
        ++counts.words;
    if (Vowels[current]) {
        if (!Vowels[next])
            ++counts.syllables;
        if (current == 'e' || current == 'E') {
            if (next == 's' || next == 'S' || next == 'd' || next == 'D')
                --counts.syllables;
            counts.silentEBeforeSpace = next == ' ';
        }
    }
    if (current >= '0' && current <= '9')
        counts.syllables += (current == '0' || current == '7') ? 2 : 1;
    if (current != ' ')
        ++counts.chars;
    return counts;
}

// The counts of every (current, next) pair packed into four 16-bit lanes, so that one table
// load and one addition count a position. No lane gains more than 2 per position, so lanes
// are flushed into 64-bit totals every FlushInterval positions, before they can overflow.
constexpr int CharsLane = 0;
constexpr int WordsLane = 16;
constexpr int SentencesLane = 32;
constexpr int SyllablesLane = 48;
constexpr std::size_t FlushInterval = 30000;

struct PairTable {
    std::array<std::uint64_t, 65536> counts;
    std::array<std::uint64_t, 65536> silentE; // 1 << SyllablesLane where the 'e' rule applies
};

std::unique_ptr<PairTable> buildPairTable(bool lineBreaksAreSentences)
{
    auto table = std::make_unique<PairTable>();
    for (unsigned current = 0; current < 256; ++current) {
        for (unsigned next = 0; next < 256; ++next) {
            const PositionCounts c = countPosition(static_cast<unsigned char>(current),
                                                   static_cast<unsigned char>(next), lineBreaksAreSentences);
            // The syllable lane never goes below zero: a silent 'e' has just gained one.
            const std::size_t index = current << 8 | next;
            table->counts[index] = std::uint64_t(c.chars) << CharsLane | std::uint64_t(c.words) << WordsLane
                | std::uint64_t(c.sentences) << SentencesLane | std::uint64_t(c.syllables) << SyllablesLane;
            table->silentE[index] = c.silentEBeforeSpace ? std::uint64_t(1) << SyllablesLane : 0;
        }
    }
    return table;
}

const PairTable& pairTable(bool lineBreaksAreSentences)
{
    static const std::unique_ptr<PairTable> withLineBreaks = buildPairTable(true);
    static const std::unique_ptr<PairTable> withoutLineBreaks = buildPairTable(false);
    return lineBreaksAreSentences ? *withLineBreaks : *withoutLineBreaks;
}

// All ones unless the byte is 'l' or 'L': a silent 'e' after an 'l' keeps its syllable.
constexpr std::array<std::uint64_t, 256> makeNotLMask()
{
    std::array<std::uint64_t, 256> mask{};
    for (auto& m : mask)
        m = ~std::uint64_t(0);
    mask['l'] = 0;
    mask['L'] = 0;
    return mask;
}
constexpr auto NotLMask = makeNotLMask();

struct Totals {
    std::int64_t chars = 0;
    std::int64_t words = 0;
    std::int64_t sentences = 0;
    std::int64_t syllables = 0;

    void add(std::uint64_t lanes)
    {
        chars += static_cast<std::int64_t>(lanes >> CharsLane & 0xFFFF);
        words += static_cast<std::int64_t>(lanes >> WordsLane & 0xFFFF);
        sentences += static_cast<std::int64_t>(lanes >> SentencesLane & 0xFFFF);
        syllables += static_cast<std::int64_t>(lanes >> SyllablesLane & 0xFFFF);
    }
};

std::int32_t saturate(std::int64_t count)
{
    // Beyond 2^31 - 1 the record's 32-bit counts would wrap to negative figures.
    return count > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                             : static_cast<std::int32_t>(count);
}

} // namespace

void Analysis::ScanStatistics()
{
    Readibility = TReadibility{};
    Readibility.ReadabilityLabel = "(unknown)";

    Totals totals;
    const std::size_t length = DocText.size();
    if (length > 11) {
        // Positions 1 .. L - 11 are current characters, each with the one after it. Blanking a
        // character never makes it an 'l', and blanking the next one is what the table's pair
        // does, so every count depends only on the text's own bytes, which stay unchanged.
        const PairTable& table = pairTable(LineBreaksAreSentences);
        const auto* text = reinterpret_cast<const unsigned char*>(DocText.data());
        const std::size_t last = length - 11;
        std::uint64_t previousMask = ~std::uint64_t(0); // nothing before the first character
        for (std::size_t blockStart = 0; blockStart < last; blockStart += FlushInterval) {
            const std::size_t blockEnd = std::min(last, blockStart + FlushInterval);
            std::uint64_t lanes = 0;
            for (std::size_t i = blockStart; i < blockEnd; ++i) {
                const std::size_t pair = std::size_t(text[i]) << 8 | text[i + 1];
                lanes += table.counts[pair] - (table.silentE[pair] & previousMask);
                previousMask = NotLMask[text[i]];
            }
            totals.add(lanes);
        }
    }
    DocText.clear();
    DocText.shrink_to_fit();

    Readibility.Chars = saturate(totals.chars);
    Readibility.Words = saturate(totals.words);
    Readibility.Sentences = saturate(totals.sentences);
    Readibility.Syllables = saturate(totals.syllables);
    applyReadabilityFormula(Readibility);
}

} // namespace vorlane
