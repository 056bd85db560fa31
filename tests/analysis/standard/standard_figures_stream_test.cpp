#include "analysis/standard/standard_figures_stream.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/standard/paragraph_shape.h"

namespace vorlane {
namespace {

// Prose of `paragraphs` paragraphs drawn from a fixed list, wrapped at about 70 columns with a
// blank line between paragraphs, with CR LF line ends when asked; a word of 70 syllables now
// and then (past what a note's byte holds), accented words, and a curly quote.
std::string prose(int paragraphs, bool crLf)
{
    const std::vector<std::string> words
        = {"the", "reader", "finds", "a", "sentence", "café", "naïve", "\u201cwait\u201d", "extraordinary", "Mr.",
            "Smith", "went", "home", "3.14", "don't", "well-known", "unbelievably", "z\u00FCrich", "of", "it"};
    std::string longWord;
    for (int i = 0; i < 70; ++i)
        longWord += "ba";
    const std::string lineEnd = crLf ? "\r\n" : "\n";
    std::string text;
    std::uint32_t seed = 12345;
    const auto next = [&](std::uint32_t below) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % below;
    };
    for (int p = 0; p < paragraphs; ++p) {
        std::size_t column = 0;
        const std::uint32_t sentences = 1 + next(6);
        for (std::uint32_t s = 0; s < sentences; ++s) {
            const std::uint32_t length = 3 + next(18);
            for (std::uint32_t w = 0; w < length; ++w) {
                std::string word = next(400) == 0 ? longWord : words[next(static_cast<std::uint32_t>(words.size()))];
                if (w == 0)
                    word[0] = static_cast<char>(word[0] >= 'a' && word[0] <= 'z' ? word[0] - 32 : word[0]);
                if (w + 1 == length)
                    word += next(4) == 0 ? "?" : ".";
                if (column > 0 && column + word.size() > 70) {
                    text += lineEnd;
                    column = 0;
                } else if (column > 0) {
                    text += ' ';
                    ++column;
                }
                text += word;
                column += word.size();
            }
        }
        text += lineEnd + lineEnd;
    }
    return text;
}

// The figures of `text` added to `stream` `chunk` bytes at a time.
StandardFigures streamed(StandardFiguresStream& stream, std::string_view text, std::size_t chunk)
{
    for (std::size_t from = 0; from < text.size(); from += chunk)
        stream.add(text.substr(from, chunk));
    return stream.finish();
}

struct StreamCase {
    const char* name;
    std::string text;
};

void PrintTo(const StreamCase& c, std::ostream* out)
{
    *out << c.name;
}

class StandardFiguresStreamed : public testing::TestWithParam<StreamCase> {};

// Whatever the pieces added and the threads, the figures and samples are those of the whole text.
TEST_P(StandardFiguresStreamed, MatchWholeTextFigures)
{
    const std::string& text = GetParam().text;
    for (const ParagraphRule rule : {ParagraphRule::EveryLine, ParagraphRule::BlankLines, ParagraphRule::Automatic}) {
        const StandardFigures whole = standardFigures(text, rule);
        // Pieces of a byte, of an odd size (characters and CR LF cut), of the packaged kinds'
        // readers (as large as a part), of one large read.
        for (const std::size_t chunk :
            {std::size_t{1}, std::size_t{4093}, std::size_t{1} << 16, std::size_t{1} << 17}) {
            if (chunk == 1 && text.size() > 300'000)
                continue; // the odd size cuts as much; a byte at a time costs time
            for (const unsigned threads : {1u, 3u}) {
                StandardFiguresStream stream(rule, threads); // English by default
                const StandardFigures got = streamed(stream, text, chunk);
                EXPECT_EQ(got, whole) << "rule " << static_cast<int>(rule) << ", chunk " << chunk << ", threads "
                                      << threads;
            }
        }
    }
}

std::string repeated(std::string_view part, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += part;
    return text;
}

INSTANTIATE_TEST_SUITE_P(Texts, StandardFiguresStreamed,
    testing::Values(StreamCase{"Empty", ""}, StreamCase{"OneWord", "Word"},
        StreamCase{"FewWordsNoLineEnd", "Short text. Of two sentences"},
        // Many parts, the rule told past the detection sample, the first words let go of.
        StreamCase{"WrappedProse", prose(2200, false)}, StreamCase{"WrappedProseCrLf", prose(300, true)},
        // One paragraph of 200 KB, no line end: held until it ends.
        StreamCase{"NoLineBreaks", repeated("The sentence goes on and on, and then it ends. ", 4200)},
        // A part that starts with a blank line longer than a part, which looks back to the part
        // before for the line feed in front of it.
        StreamCase{"BlankLineOfSpaces",
            repeated("A line of a paragraph that goes on.\n", 2000) + "\n" + repeated(" ", 70'000) + "\n"
                + prose(200, false)},
        // Three-byte characters with no space between them across every cut.
        StreamCase{"MultiByteRun", repeated("\u2014\u00E9\u201C", 30'000) + "\nEnd of it.\n"},
        // Bytes that are not UTF-8, read as Windows-1252.
        StreamCase{"Windows1252", repeated("Caf\xE9 and \x93quoted\x94 words.\n", 5000)}),
    [](const testing::TestParamInfo<StreamCase>& param) { return std::string(param.param.name); });

class TwoSyllables : public WordSyllables {
public:
    std::int32_t syllables(std::string_view) const override { return 2; }
};

TEST(StandardFiguresStream, ReadsTheTextInItsLanguage)
{
    const TwoSyllables syllables;
    const TextLanguage german{"de", "de_DE@ss=standard", "de_DE", &syllables};
    const std::string text = repeated("Er kam z. B. um drei Uhr an. Das war sp\u00E4t.\n", 4000);
    const StandardFigures whole = standardFigures(text, ParagraphRule::EveryLine, 1, nullptr, german);
    StandardFiguresStream stream(ParagraphRule::EveryLine, 2, nullptr, german);
    EXPECT_EQ(streamed(stream, text, 1000), whole);
    EXPECT_EQ(whole.counts.syllables, 2 * whole.counts.words);
    EXPECT_EQ(whole.counts.sentences, 8000); // "z. B." holds the boundary back
}

TEST(StandardFiguresStream, StopsOnceTheFlagIsSet)
{
    const std::string text = prose(400, false);
    for (const unsigned threads : {1u, 3u}) {
        StopFlag stop;
        stop.request();
        StandardFiguresStream stream(ParagraphRule::EveryLine, threads, &stop);
        EXPECT_THROW(
            {
                for (std::size_t from = 0; from < text.size(); from += 4096)
                    stream.add(std::string_view(text).substr(from, 4096));
                stream.finish();
            },
            AnalysisStopped)
            << threads;
    }
}

TEST(StandardFiguresStream, DroppedHalfWayEndsItsWorkers)
{
    const std::string text = prose(400, false);
    StandardFiguresStream stream(ParagraphRule::EveryLine, 4);
    stream.add(std::string_view(text).substr(0, text.size() / 2));
    // Going out of scope without finish() must neither hang nor crash.
}

} // namespace
} // namespace vorlane
