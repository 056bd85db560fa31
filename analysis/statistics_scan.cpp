#include <cstdint>
#include <limits>

#include "analysis.h"
#include "char_classes.h"
#include "readability_formula.h"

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

std::int32_t saturate(std::int64_t count)
{
    // Beyond 2^31 - 1 characters the record's 32-bit counts would wrap to negative figures.
    return count > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                             : static_cast<std::int32_t>(count);
}

} // namespace

void Analysis::ScanStatistics()
{
    Readibility = TReadibility{};
    Readibility.ReadabilityLabel = "(unknown)";

    std::int64_t chars = 0;
    std::int64_t words = 0;
    std::int64_t sentences = 0;
    std::int64_t syllables = 0;

    const std::size_t length = DocText.size();
    if (length > 11) {
        // Only positions 1 .. L - 11 are current characters; the one after is looked at too.
        // The blanking of step "next" is carried in `current` to the following position, which
        // is what writing it back into the text and reading it again would give.
        const unsigned char* text = reinterpret_cast<const unsigned char*>(DocText.data());
        const std::size_t last = length - 11;
        const bool lineBreaksAreSentences = LineBreaksAreSentences;
        unsigned char previous = 0; // none before the first character: neither 'l' nor 'L'
        unsigned char current = text[0];
        for (std::size_t i = 0; i < last; ++i) {
            unsigned char next = text[i + 1];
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
                ++sentences;
            if (current == '\n')
                ++sentences;
            if (current == ' ') {
                if (next != ' ')
                    ++words;
            } else {
                ++chars;
                if (Vowels[current]) {
                    if (!Vowels[next])
                        ++syllables;
                    if (current == 'e' || current == 'E') {
                        if (next == 's' || next == 'S')
                            --syllables;
                        if (next == 'd' || next == 'D')
                            --syllables;
                        if (next == ' ' && previous != 'l' && previous != 'L')
                            --syllables;
                    }
                }
                syllables += DigitSyllables[current];
            }
            previous = current;
            current = next;
        }
    }
    DocText.clear();
    DocText.shrink_to_fit();

    Readibility.Chars = saturate(chars);
    Readibility.Words = saturate(words);
    Readibility.Sentences = saturate(sentences);
    Readibility.Syllables = saturate(syllables);
    applyReadabilityFormula(Readibility);
}

} // namespace vorlane
