#include <array>
#include <cstdint>
#include <limits>

#include "char_classes.h"
#include "document_reading.h"
#include "readability_formula.h"
#include "scan_tail.h"
#include "sentence_spans.h"
#include "statistics_counter.h"

namespace vorlane {

namespace {

// Punctuation the scan turns into spaces before counting.
constexpr ByteTable BlankedChars = makeByteTable(",/{}[]|\\=+)(*^~#@\"");
constexpr ByteTable SentenceEnders = makeByteTable(".!?;:");
constexpr ByteTable Vowels = makeByteTable("aeiouyAEIOUY");

// Syllables a digit adds: "0" and "7" have two ("zero", "seven"), the others one.
constexpr std::array<std::uint8_t, 256> makeDigitSyllables()
{
    std::array<std::uint8_t, 256> table{};
    for (char c = '0'; c <= '9'; ++c)
        table[static_cast<unsigned char>(c)] = (c == '0' || c == '7') ? 2 : 1;
    return table;
}
constexpr auto DigitSyllables = makeDigitSyllables();

struct Increments {
    int chars = 0;
    int words = 0;
    int sentences = 0;
    int syllables = 0;
};

// The counting rules for one position: the current character, the one after it and the one
// before it (only an 'l' before matters, and blanking never makes or unmakes one, so the
// character before can be taken as written). Blanked punctuation reads as a space, a CR (and,
// when line breaks are not sentences, an LF) is a space as the current character, and a '.'
// not followed by a space is one too.
constexpr Increments countAt(
    unsigned char previous, unsigned char current, unsigned char next, bool lineBreaksAreSentences)
{
    Increments counts;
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

    if (SentenceEnders[current] && next == ' ')
        ++counts.sentences;
    if (current == '\n')
        ++counts.sentences;
    if (current == ' ') {
        if (next != ' ')
            ++counts.words;
    } else {
        ++counts.chars;
        if (Vowels[current]) {
            if (!Vowels[next])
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
        counts.syllables += DigitSyllables[current];
    }
    return counts;
}

// The rules above tell apart only these kinds of byte; every byte of a kind counts alike in
// every role. Each kind is named by one byte that stands for it.
constexpr std::array<unsigned char, 13> KindSamples
    = {'x', ' ', '\r', '\n', '.', '!', 'e', 'a', 's', 'd', 'l', '0', '1'};

constexpr std::array<std::uint8_t, 256> makeKinds()
{
    std::array<std::uint8_t, 256> kinds{};
    for (int c = 0; c < 256; ++c) {
        const auto byte = static_cast<unsigned char>(c);
        std::uint8_t kind = 0; // any other byte
        if (BlankedChars[byte] || byte == ' ')
            kind = 1;
        else if (byte == '\r')
            kind = 2;
        else if (byte == '\n')
            kind = 3;
        else if (byte == '.')
            kind = 4;
        else if (SentenceEnders[byte])
            kind = 5;
        else if (byte == 'e' || byte == 'E')
            kind = 6;
        else if (Vowels[byte])
            kind = 7;
        else if (byte == 's' || byte == 'S')
            kind = 8;
        else if (byte == 'd' || byte == 'D')
            kind = 9;
        else if (byte == 'l' || byte == 'L')
            kind = 10;
        else if (byte == '0' || byte == '7')
            kind = 11;
        else if (DigitSyllables[byte] != 0)
            kind = 12;
        kinds[byte] = kind;
    }
    return kinds;
}
constexpr auto Kinds = makeKinds();

// The increments of every (before, current, after) triple of kinds, packed into four 16-bit
// lanes of one number (chars, words, sentences, syllables), indexed by the three kinds as
// three 4-bit digits. Adding the packed numbers adds the four counts at once.
using PackedTable = std::array<std::uint64_t, 4096>;
constexpr int LaneBits = 16;
constexpr int MaxIncrement = 2;

constexpr PackedTable makePackedTable(bool lineBreaksAreSentences)
{
    PackedTable table{};
    for (std::size_t p = 0; p < KindSamples.size(); ++p) {
        for (std::size_t c = 0; c < KindSamples.size(); ++c) {
            for (std::size_t n = 0; n < KindSamples.size(); ++n) {
                const Increments counts
                    = countAt(KindSamples[p], KindSamples[c], KindSamples[n], lineBreaksAreSentences);
                for (const int count : {counts.chars, counts.words, counts.sentences, counts.syllables}) {
                    if (count < 0 || count > MaxIncrement)
                        throw "an increment does not fit the packed lanes";
                }
                if (counts.sentences > 1)
                    throw "a position counts at most one sentence end";
                table[(p << 8) | (c << 4) | n] = static_cast<std::uint64_t>(counts.chars)
                    | static_cast<std::uint64_t>(counts.words) << LaneBits
                    | static_cast<std::uint64_t>(counts.sentences) << (2 * LaneBits)
                    | static_cast<std::uint64_t>(counts.syllables) << (3 * LaneBits);
            }
        }
    }
    return table;
}
constexpr PackedTable LineBreakSentenceCounts = makePackedTable(true);
constexpr PackedTable LineBreakSpaceCounts = makePackedTable(false);

// The kind of 'l' and 'L', the only character before the current one that the rules ask about.
constexpr unsigned LKind = 10;

// The increments of two positions in a row, by one look-up: of the current character (kind
// `last`, after a character that is an 'l' or not, before `first`) and of the next (`first`,
// after `last`, before `second`), indexed by afterL << 12 | last << 8 | first << 4 | second.
using PairTable = std::array<std::uint64_t, 8192>;

constexpr PairTable makePairTable(const PackedTable& single)
{
    for (std::size_t p = 0; p < KindSamples.size(); ++p) {
        for (std::size_t c = 0; c < 16 * 16; ++c) {
            if (p != LKind && single[(p << 8) | c] != single[c])
                throw "a character before the current one other than 'l' changes a count";
        }
    }
    PairTable pairs{};
    for (std::size_t afterL = 0; afterL < 2; ++afterL) {
        const std::size_t before = afterL != 0 ? LKind : 0;
        for (std::size_t last = 0; last < KindSamples.size(); ++last) {
            for (std::size_t first = 0; first < KindSamples.size(); ++first) {
                for (std::size_t second = 0; second < KindSamples.size(); ++second)
                    pairs[(afterL << 12) | (last << 8) | (first << 4) | second]
                        = single[(before << 8) | (last << 4) | first] + single[(last << 8) | (first << 4) | second];
            }
        }
    }
    return pairs;
}
constexpr PairTable LineBreakSentencePairCounts = makePairTable(LineBreakSentenceCounts);
constexpr PairTable LineBreakSpacePairCounts = makePairTable(LineBreakSpaceCounts);

// A byte's part in a pair index, by where it stands: as the first of the pair before (whether
// it is an 'l'), as the second of the pair before, as the first of the pair.
constexpr std::array<std::uint16_t, 256> makeIndexPart(int role)
{
    std::array<std::uint16_t, 256> parts{};
    for (std::size_t c = 0; c < 256; ++c) {
        const unsigned kind = Kinds[c];
        parts[c] = static_cast<std::uint16_t>(role == 0 ? (kind == LKind ? 1u << 12 : 0u)
                : role == 1                             ? kind << 8
                                                        : kind << 4);
    }
    return parts;
}
constexpr auto AfterLPart = makeIndexPart(0);
constexpr auto LastPart = makeIndexPart(1);
constexpr auto FirstPart = makeIndexPart(2);

// Positions per flush of the packed lanes, so that no lane can overflow.
constexpr std::size_t FlushEvery = ((std::size_t{1} << LaneBits) - 1) / MaxIncrement;

// One lane, and the lanes whose increments tell where a sentence or a word is counted: a
// current character that counts no character is a space.
constexpr std::uint64_t LaneMask = 0xFFFF;
constexpr std::uint64_t CharLane = LaneMask;
constexpr std::uint64_t WordLane = LaneMask << LaneBits;
constexpr std::uint64_t SentenceLane = LaneMask << (2 * LaneBits);

std::int32_t saturate(std::int64_t count)
{
    // Beyond 2^31 - 1 characters the record's 32-bit counts would wrap to negative figures.
    return count > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                            : static_cast<std::int32_t>(count);
}

} // namespace

StatisticsCounter::StatisticsCounter(bool lineBreaksAreSentences)
    : m_table(lineBreaksAreSentences ? LineBreakSentenceCounts.data() : LineBreakSpaceCounts.data()),
      m_pairTable(lineBreaksAreSentences ? LineBreakSentencePairCounts.data() : LineBreakSpacePairCounts.data())
{
}

void StatisticsCounter::feed(std::string_view piece)
{
    const auto* text = reinterpret_cast<const unsigned char*>(piece.data());
    std::size_t size = piece.size();
    if (size == 0)
        return;
    if (!m_started) {
        // Nothing stands before the first character: it counts as an ordinary byte (kind 0).
        m_index = Kinds[*text];
        m_started = true;
        ++text;
        --size;
        ++m_fed;
    }
    // Past the collector's limit nothing more is kept: the rest is only counted.
    if (m_collector != nullptr && m_fed <= m_collector->textLimit()) {
        const std::size_t taken
            = m_collector->wantsWords() ? feedCollecting<true>(text, size) : feedCollecting<false>(text, size);
        text += taken;
        size -= taken;
    }
    feedCounting(text, size);
}

void StatisticsCounter::feedCounting(const unsigned char* text, std::size_t size)
{
    const std::uint64_t* table = m_table;
    const std::uint64_t* pairTable = m_pairTable;
    // The kinds of the two characters before the next one.
    unsigned beforeLast = (m_index >> 4) & 0xF;
    unsigned last = m_index & 0xF;
    for (std::size_t blockStart = 0; blockStart < size; blockStart += FlushEvery) {
        const std::size_t blockEnd = blockStart + FlushEvery < size ? blockStart + FlushEvery : size;
        std::uint64_t packed = 0;
        std::size_t i = blockStart;
        if (i + 2 <= blockEnd) {
            // Two positions per look-up. The part of the index that the two characters before
            // give is taken from their bytes, so that no step waits for the one before it.
            unsigned before = (beforeLast == LKind ? 1u << 12 : 0u) | last << 8;
#pragma GCC unroll 4
            for (; i + 2 <= blockEnd; i += 2) {
                packed += pairTable[before | FirstPart[text[i]] | Kinds[text[i + 1]]];
                before = AfterLPart[text[i]] | LastPart[text[i + 1]];
            }
            beforeLast = Kinds[text[i - 2]];
            last = Kinds[text[i - 1]];
        }
        if (i < blockEnd) {
            const unsigned kind = Kinds[text[i]];
            packed += table[(beforeLast << 8) | (last << 4) | kind];
            beforeLast = last;
            last = kind;
        }
        for (int lane = 0; lane < 4; ++lane)
            m_counts[lane] += static_cast<std::int64_t>((packed >> (lane * LaneBits)) & LaneMask);
    }
    m_index = (beforeLast << 4) | last;
    m_fed += size;
}

// The counting loop above, also cutting sentence spans (and words) where the increments say
// so. Returns how many characters it took: it stops at a block's end once past the limit.
template <bool Words>
std::size_t StatisticsCounter::feedCollecting(const unsigned char* text, std::size_t size)
{
    const std::uint64_t* table = m_table;
    const std::uint64_t base = m_fed; // position of text[0] in the whole text
    unsigned beforeLast = (m_index >> 4) & 0xF;
    unsigned last = m_index & 0xF;
    std::size_t blockStart = 0;
    while (blockStart < size && m_fed <= m_collector->textLimit()) {
        const std::size_t blockEnd = blockStart + FlushEvery < size ? blockStart + FlushEvery : size;
        std::uint64_t packed = 0;
        for (std::size_t i = blockStart; i < blockEnd; ++i) {
            const unsigned kind = Kinds[text[i]];
            const std::uint64_t increments = table[(beforeLast << 8) | (last << 4) | kind];
            packed += increments;
            beforeLast = last;
            last = kind;
            // These are the increments of the current character, at position base + i - 1.
            if ((increments & SentenceLane) != 0) [[unlikely]]
                cutAfter(base + i, packed);
            if constexpr (Words) {
                if ((increments & CharLane) == 0) { // the current character is a space
                    if (m_wordOpen)
                        closeWord(base + i - 1, packed);
                    if ((increments & WordLane) != 0)
                        openWord(base + i, packed);
                }
            }
        }
        for (int lane = 0; lane < 4; ++lane)
            m_counts[lane] += static_cast<std::int64_t>((packed >> (lane * LaneBits)) & LaneMask);
        m_fed = base + blockEnd;
        blockStart = blockEnd;
    }
    m_index = (beforeLast << 4) | last;
    return blockStart;
}

// The count of one lane so far, in the middle of a block whose lanes are `packed`.
std::int64_t StatisticsCounter::total(int lane, std::uint64_t packed) const
{
    return m_counts[lane] + static_cast<std::int64_t>((packed >> (lane * LaneBits)) & LaneMask);
}

void StatisticsCounter::cutAfter(std::uint64_t end, std::uint64_t packed)
{
    const std::int64_t chars = total(0, packed);
    const std::int64_t words = total(1, packed);
    const std::int64_t syllables = total(3, packed);
    SentenceSpan span;
    span.start = m_lastCut;
    span.length = end - m_lastCut;
    span.ends = true;
    span.chars = saturate(chars - m_countsAtCut[0]);
    span.words = saturate(words - m_countsAtCut[1]);
    span.syllables = saturate(syllables - m_countsAtCut[3]);
    m_collector->addSpan(span);
    ++m_spansHanded;
    m_lastCut = end;
    m_countsAtCut[0] = chars;
    m_countsAtCut[1] = words;
    m_countsAtCut[3] = syllables;
}

void StatisticsCounter::openWord(std::uint64_t start, std::uint64_t packed)
{
    m_wordOpen = true;
    m_wordStart = start;
    m_syllablesAtWordStart = total(3, packed);
}

void StatisticsCounter::closeWord(std::uint64_t end, std::uint64_t packed)
{
    m_wordOpen = false;
    m_collector->addWord(m_wordStart, end, total(3, packed) - m_syllablesAtWordStart);
}

void StatisticsCounter::finish(Readability& record) const
{
    record = Readability{};
    record.label = "(unknown)";
    record.chars = saturate(m_counts[0]);
    record.words = saturate(m_counts[1]);
    record.sentences = saturate(m_counts[2]);
    record.syllables = saturate(m_counts[3]);
    applyReadabilityFormula(record);
}

void StatisticsCounter::finishSentences(std::uint64_t textLength) const
{
    if (m_collector == nullptr)
        return;
    if (textLength > m_collector->textLimit()) {
        m_collector->dropAll();
        return;
    }
    // This counter cut its spans before the m_fed-th character and closed its words at
    // spaces before the last character fed; a copy fed further cut and closed only later.
    m_collector->truncate(m_spansHanded, m_fed > 0 ? m_fed - 1 : 0);
    // A word still open reaches the last position the scan looked at as the current one.
    if (m_wordOpen && m_fed > 0)
        m_collector->addWord(m_wordStart, m_fed - 1, m_counts[3] - m_syllablesAtWordStart);
    SentenceSpan span;
    span.start = m_lastCut;
    span.length = textLength - m_lastCut;
    span.chars = saturate(m_counts[0] - m_countsAtCut[0]);
    span.words = saturate(m_counts[1] - m_countsAtCut[1]);
    span.syllables = saturate(m_counts[3] - m_countsAtCut[3]);
    if (span.chars > 0 || span.words > 0)
        m_collector->addSpan(span);
}

void DocumentReading::scanStatistics()
{
    StatisticsCounter counter(lineBreaksAreSentences);
    const auto sentences = newSentenceCollector();
    counter.collectSentences(sentences.get());
    // Only positions 1 .. L - 11 are current characters, each looked at with the one after:
    // the counter takes the first L - 10 characters.
    if (scanText.size() > ScanStopBeforeEnd) {
        forEachStopSlice(std::string_view(scanText).substr(0, scanText.size() - ScanTailLength), stop,
            [&](std::string_view slice) { counter.feed(slice); });
    }
    counter.finishSentences(scanText.size());
    scanText.clear();
    scanText.shrink_to_fit();
    counter.finish(record);
    keepSentences(sentences.get());
}

} // namespace vorlane
