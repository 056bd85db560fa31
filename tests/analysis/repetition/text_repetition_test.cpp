// The repetition lists of a working text: words and sentences as a reader sees them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "analysis/repetition/repetition_counter.h"
#include "analysis/repetition/repetition_occurrences.h"
#include "analysis/repetition/stop_words.h"
#include "analysis/repetition/text_repetition.h"
#include "analysis/standard/standard_text.h"

namespace vorlane {
namespace {

using List = std::vector<RepeatedText>;

struct TextCase {
    const char* name;
    const char* text;
    ParagraphRule rule;
    List words;
    List openers;
};

class TextRepetition : public testing::TestWithParam<TextCase> {};

TEST_P(TextRepetition, CountsWordsAndOpenersAsAReaderSeesThem)
{
    const RepetitionLists lists = textRepetition(GetParam().text, GetParam().rule);
    EXPECT_EQ(lists.words, GetParam().words);
    EXPECT_EQ(lists.openers, GetParam().openers);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TextRepetition,
    testing::Values(
        // The first word of a paragraph counts, and a quote mark is no part of a word.
        TextCase{"ParagraphFirstWordAndQuotes", "\"Storm,\" she said. The 'storm' passed.\r\nStorm clouds came.\r\n", ParagraphRule::EveryLine,
                 {{"storm", 3}}, {{"storm", 2}}},
        TextCase{"CurlyQuotesAndCase", "\xE2\x80\x9CGull\xE2\x80\x9D cried. GULL, gull!\r\n", ParagraphRule::EveryLine, {{"gull", 3}},
                 {{"gull", 2}}},
        // With the option on every line is a sentence; off, the lines of a paragraph run on.
        TextCase{"OpenersWithLineBreakSentences", "The sea\r\nthe wall fell\r\n", ParagraphRule::EveryLine, {}, {{"the", 2}}},
        TextCase{"OpenersWithoutLineBreakSentences", "The sea\r\nthe wall fell\r\n", ParagraphRule::BlankLines, {}, {}},
        TextCase{"OpenersAcrossParagraphs", "Gulls cried.\r\n\r\nGulls flew.\r\n", ParagraphRule::BlankLines, {{"gulls", 2}}, {{"gulls", 2}}},
        // Windows-1252 bytes read as their characters: "Café" twice.
        TextCase{"Windows1252Bytes", "CAF\xC9 noir. Caf\xE9 au lait.\r\n", ParagraphRule::EveryLine, {{"caf\xC3\xA9", 2}}, {{"caf\xC3\xA9", 2}}},
        TextCase{"Empty", "", ParagraphRule::EveryLine, {}, {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(TextRepetition, PositionsAreByteOffsetsInTheWorkingText)
{
    // "Caf\xE9" is four bytes of Windows-1252; "\xC3\xA9t\xC3\xA9" five of UTF-8.
    const std::string text = "Caf\xE9 \xC3\xA9t\xC3\xA9 bell.\r\nbell caf\xC3\xA9";
    const RepetitionLists lists = textRepetition(text, ParagraphRule::EveryLine);
    ASSERT_EQ(lists.echoes.size(), 2u);
    EXPECT_EQ(lists.wordOf(lists.echoes[0]), "caf\xC3\xA9");
    EXPECT_EQ(lists.echoes[0].first, 0u);
    EXPECT_EQ(lists.echoes[0].second, 23u);
    EXPECT_EQ(lists.wordOf(lists.echoes[1]), "bell");
    EXPECT_EQ(lists.echoes[1].first, 11u);
    EXPECT_EQ(lists.echoes[1].second, 18u);
}

struct MarkCase {
    const char* name;
    RepetitionList list;
    const char* entry;
    std::vector<TextRange> marks;
};

class RepetitionMarks : public testing::TestWithParam<MarkCase> {};

TEST_P(RepetitionMarks, CoverEachOccurrenceOfTheChosenEntry)
{
    //                       0         10        20        30        40        50
    const std::string text = "The old bell rang. The Old  Bell tower fell.\r\nOld bell, old\r\nbell.\r\n";
    const StandardText model = standardText(text, ParagraphRule::BlankLines);
    EXPECT_EQ(repetitionOccurrences(model, GetParam().list, GetParam().entry), GetParam().marks);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RepetitionMarks,
    testing::Values(
        // A phrase runs from its first word's start to its last word's end, across blanks and a
        // line break inside a paragraph, but not across sentences.
        MarkCase{"Phrase", RepetitionList::Phrases, "old bell", {{4, 8}, {23, 9}, {46, 8}, {56, 9}}},
        MarkCase{"Word", RepetitionList::Words, "bell", {{8, 4}, {28, 4}, {50, 4}, {61, 4}}},
        MarkCase{"Opener", RepetitionList::Openers, "the", {{0, 3}, {19, 3}}},
        MarkCase{"NotListedWord", RepetitionList::Words, "gull", {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Long texts are modelled a piece at a time: the lists are those of the whole text's model.
TEST(TextRepetition, PiecesGiveTheListsOfTheWholeText)
{
    std::string text;
    const char* const lines[] = {"The old bell rang over the harbour,", "and the gulls cried. The old bell",
                                 "", "fell silent.  Gulls! The harbour slept", "   ", "while the old bell rang."};
    for (std::size_t i = 0; text.size() < (std::size_t(5) << 19); ++i)
        text += std::string(lines[i % 6]) + (i % 7 == 0 ? " bell" + std::to_string(i % 50) : "") + "\r\n";
    for (const ParagraphRule rule : {ParagraphRule::EveryLine, ParagraphRule::BlankLines}) {
        const RepetitionLists pieces = textRepetition(text, rule);
        const RepetitionLists whole = repetitionLists(standardText(text, rule));
        EXPECT_EQ(pieces.words, whole.words);
        EXPECT_EQ(pieces.phrases, whole.phrases);
        EXPECT_EQ(pieces.openers, whole.openers);
        ASSERT_EQ(pieces.echoes.size(), whole.echoes.size());
        for (std::size_t i = 0; i < whole.echoes.size(); ++i) {
            ASSERT_EQ(pieces.echoes[i].first, whole.echoes[i].first);
            ASSERT_EQ(pieces.echoes[i].second, whole.echoes[i].second);
            ASSERT_EQ(pieces.wordOf(pieces.echoes[i]), whole.wordOf(whole.echoes[i]));
        }
        EXPECT_FALSE(whole.phrases.empty());
    }
}

// Prose of `bytes` bytes whose words and pairs keep coming new: numbered words among common ones.
std::string varied(std::size_t bytes, const char* separator)
{
    std::string text;
    for (std::uint32_t state = 7; text.size() < bytes; state = state * 1664525u + 1013904223u) {
        text += (state >> 28) % 3 == 0 ? "The keeper lit lamp " : "Ships passed tower ";
        text += "w" + std::to_string(state >> 12) + " and w" + std::to_string(state % 5000) + ".";
        text += (state >> 8) % 5 == 0 ? separator : " ";
    }
    return text;
}

void expectSameLists(const RepetitionLists& a, const RepetitionLists& b)
{
    EXPECT_EQ(a.words, b.words);
    EXPECT_EQ(a.phrases, b.phrases);
    EXPECT_EQ(a.openers, b.openers);
    ASSERT_EQ(a.echoes.size(), b.echoes.size());
    for (std::size_t i = 0; i < a.echoes.size(); ++i) {
        ASSERT_EQ(a.echoes[i].first, b.echoes[i].first);
        ASSERT_EQ(a.echoes[i].second, b.echoes[i].second);
    }
}

// Past their memory budget the lists stop at a sentence: they are then the lists of the text
// before it, and what they take, as the counter reckons it, never passed the budget.
TEST(TextRepetition, ABudgetStopsTheListsAtASentence)
{
    const std::string text = varied(std::size_t{3} << 19, "\r\n");
    const RepetitionLists whole = textRepetition(text, ParagraphRule::EveryLine, UINT64_MAX);
    EXPECT_FALSE(whole.stoppedAt);

    const StandardText model = standardText(text, ParagraphRule::EveryLine);
    RepetitionCounter unbounded;
    unbounded.addText(model);
    const std::uint64_t budget = unbounded.memoryUse() / 2;
    const RepetitionLists partial = textRepetition(text, ParagraphRule::EveryLine, budget);
    ASSERT_TRUE(partial.stoppedAt);
    EXPECT_EQ(partial.memoryBudget, budget);
    EXPECT_GT(*partial.stoppedAt, text.size() / 8);
    EXPECT_LT(*partial.stoppedAt, text.size());
    // Where they stop, a sentence starts.
    const auto sentence = std::find_if(model.sentences.begin(), model.sentences.end(),
        [&](const StandardSentence& s) { return s.start == *partial.stoppedAt; });
    EXPECT_NE(sentence, model.sentences.end());
    expectSameLists(
        partial, textRepetition(
                     text.substr(0, static_cast<std::size_t>(*partial.stoppedAt)), ParagraphRule::EveryLine, UINT64_MAX));

    RepetitionCounter bounded(budget);
    for (const StandardSentence& s : model.sentences) {
        bounded.addSentence(std::span(model.words).subspan(s.firstWord, static_cast<std::size_t>(s.words)));
        ASSERT_LE(bounded.memoryUse(), budget);
    }
    EXPECT_TRUE(bounded.full());
}

// A paragraph longer than a piece may be (a text without line breaks, or one whose paragraphs
// are separated by single line breaks while they do not end sentences) is cut into pieces at
// sentences: the lists are those of the whole text's model, and so are the pieces' sentences
// and counts, which the streamed figures and sentences are made of.
TEST(TextRepetition, AnOverlongParagraphIsCutAtASentence)
{
    for (const ParagraphRule rule : {ParagraphRule::EveryLine, ParagraphRule::BlankLines}) {
        const std::string text
            = varied(MaxStandardPiece + (std::size_t{1} << 19), rule == ParagraphRule::EveryLine ? " " : "\n");
        const StandardText whole = standardText(text, rule);
        expectSameLists(textRepetition(text, rule), repetitionLists(whole));

        std::vector<StandardSentence> sentences;
        StandardCounts counts;
        std::uint64_t wordsBefore = 0;
        std::size_t pieces = 0;
        const StandardFigures figures = forEachStandardPiece(text, rule, [&](const StandardText& piece, std::uint64_t start) {
            for (StandardSentence sentence : piece.sentences) {
                sentence.start += start;
                sentence.firstWord += wordsBefore;
                sentences.push_back(sentence);
            }
            counts += piece.figures.counts;
            wordsBefore += piece.words.size();
            ++pieces;
            return true;
        });
        EXPECT_GE(pieces, 2u);
        EXPECT_EQ(sentences, whole.sentences);
        EXPECT_EQ(counts, whole.figures.counts);
        EXPECT_EQ(wordsBefore, whole.words.size());
        // The samples too: the stretches of a forced piece leave out its last sentence as well.
        ASSERT_TRUE(whole.figures.graphSamples);
        EXPECT_EQ(figures, whole.figures);
    }
}

// Read in its own language, a text leaves out that language's function words, not English
// ones: "der", "die", "den" and "el", "la", "al" go. The language's syllables do not matter
// here, so no patterns are read.
TEST(TextRepetition, EachLanguageLeavesOutItsOwnFunctionWords)
{
    const TextLanguage german{"de", "de@ss=standard", "de", nullptr};
    const TextLanguage spanish{"es", "es@ss=standard", "es", nullptr};
    const std::string germanText = "Der Hund bellt. Der Hund schläft, weil er müde ist. Die Katze sieht den Hund.\n";
    const std::string spanishText = "El perro ladra. El perro duerme porque está cansado. La gata mira al perro.\n";

    const RepetitionLists inGerman = textRepetition(germanText, ParagraphRule::BlankLines, nullptr, german);
    EXPECT_EQ(inGerman.words, (List{{"hund", 3}}));
    EXPECT_EQ(inGerman.phrases, (List{{"der hund", 2}}));
    EXPECT_EQ(inGerman.openers, (List{{"der", 2}}));

    const RepetitionLists inSpanish = textRepetition(spanishText, ParagraphRule::BlankLines, nullptr, spanish);
    EXPECT_EQ(inSpanish.words, (List{{"perro", 3}}));
    EXPECT_EQ(inSpanish.phrases, (List{{"el perro", 2}}));

    // Read as English, "der" is a word like any other.
    EXPECT_EQ(textRepetition(germanText, ParagraphRule::BlankLines).words, (List{{"hund", 3}, {"der", 2}}));
    // A language without a list leaves nothing out.
    const RepetitionLists inRussian
        = textRepetition("И он. И она.\n", ParagraphRule::BlankLines, nullptr, {"ru", "ru", "ru", nullptr});
    EXPECT_EQ(inRussian.words, (List{{"и", 2}}));
}

TEST(StopWords, EachLanguageListHoldsItsFunctionWordsInLowerCase)
{
    const struct {
        const char* language;
        std::vector<std::string> function;
        std::vector<std::string> content;
    } cases[] = {
        {"de", {"der", "und", "nicht", "würde", "daß", "dass", "zum"}, {"hund", "haus", "sagte", "Der"}},
        {"fr",
            {"le", "et", "ne", "sont", "c'est",
                "c\xE2\x80\x99"
                "est",
                "aujourd'hui"},
            {"chien", "maison", "dit"}},
        {"es", {"el", "y", "no", "habían", "del", "usted"}, {"perro", "casa", "dijo"}},
        {"it", {"il", "e", "non", "sono", "della", "c'è"}, {"cane", "casa", "disse"}},
        {"nl", {"de", "het", "en", "niet", "zou", "zo'n"}, {"hond", "huis", "zei"}},
        {"ru", {}, {"и", "в"}},
        {"", {}, {"the"}},
    };
    for (const auto& c : cases) {
        for (const std::string& word : c.function)
            EXPECT_TRUE(isStopWord(word, c.language)) << c.language << ": " << word;
        for (const std::string& word : c.content)
            EXPECT_FALSE(isStopWord(word, c.language)) << c.language << ": " << word;
        std::string_view file = stopWordsFile(c.language);
        EXPECT_EQ(file.empty(), c.function.empty()) << c.language;
        std::vector<std::string> words;
        while (!file.empty()) {
            const std::size_t end = file.find('\n');
            const std::string line(file.substr(0, end));
            file = end == std::string_view::npos ? std::string_view() : file.substr(end + 1);
            if (!line.empty() && line[0] != '#') {
                EXPECT_EQ(line.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ \t"), std::string::npos) << line;
                words.push_back(line);
            }
        }
        std::sort(words.begin(), words.end());
        EXPECT_EQ(std::adjacent_find(words.begin(), words.end()), words.end()) << c.language;
    }
}

} // namespace
} // namespace vorlane
