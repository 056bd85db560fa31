#include "analysis/standard/standard_text.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "analysis/standard/measure_table.h"

namespace vorlane {
namespace {

// Start and length are byte offsets into the text as it was passed in, so the slice also shows any
// line break inside the sentence. substr throws if a start lies beyond the end.
std::string sentenceText(std::string_view text, const StandardSentence& sentence)
{
    return std::string(text.substr(sentence.start, sentence.length));
}

constexpr ParagraphRule EveryLine = ParagraphRule::EveryLine;
constexpr ParagraphRule BlankLines = ParagraphRule::BlankLines;

std::vector<std::string> sentenceTexts(std::string_view text, ParagraphRule rule)
{
    std::vector<std::string> texts;
    for (const StandardSentence& sentence : standardText(text, rule).sentences)
        texts.push_back(sentenceText(text, sentence));
    return texts;
}

struct CountCase {
    const char* name;
    std::string text;
    ParagraphRule rule;
    std::int64_t sentences;
    std::int64_t words;
    std::int64_t syllables;
};

// The test library finds this overload through the type's namespace and uses it to show the
// parameter. Without it a failure would print the raw bytes of the struct.
void PrintTo(const CountCase& c, std::ostream* out)
{
    *out << c.name;
}

class StandardTextCounts : public testing::TestWithParam<CountCase> {};

TEST_P(StandardTextCounts, MatchesHandCount)
{
    const CountCase& c = GetParam();
    const StandardText model = standardText(c.text, c.rule);
    EXPECT_EQ(model.figures.counts.sentences, c.sentences);
    EXPECT_EQ(model.figures.counts.words, c.words);
    EXPECT_EQ(model.figures.counts.syllables, c.syllables);
    // The figures alone, on pieces and threads, come out the same.
    EXPECT_EQ(standardFigures(c.text, c.rule, 2), model.figures);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StandardTextCounts,
    testing::Values(
        // Every word of one syllable, "the" and "we" included.
        CountCase{"CatDogSun", "The cat sat on the mat. The dog ran to the park. We had fun in the sun.", EveryLine, 3, 18, 18},
        // "Mr." keeps its name; ICU cuts after "Dr." before a capital. "mr" is two syllables (mister).
        CountCase{"Abbreviations", "Mr. Brown met Dr. Smith. He left.", EveryLine, 3, 7, 8},
        // A closing quote stays with its sentence; the quote marks are no words.
        CountCase{"Quotes", "\"Stop!\" she said. \"Now.\" \"", EveryLine, 3, 4, 4},
        // A number is one word of one syllable, its decimal point included.
        CountCase{"Numbers", "It cost 3.50 dollars in 2024.", EveryLine, 1, 6, 7},
        // A hyphen parts two words; an apostrophe does not.
        CountCase{"Hyphens", "A well-known man.", EveryLine, 1, 4, 4},
        CountCase{"Apostrophes", "Don't stop. It's ours.", EveryLine, 2, 4, 5},
        CountCase{"CurlyApostrophe", "Don\u2019t stop.", EveryLine, 1, 2, 2},
        // A heading line is a sentence of its own when every line is a paragraph...
        CountCase{"HeadingLine", "Chapter One\nIt was late. We left.", EveryLine, 3, 7, 8},
        // ... and joins the next line when only blank lines part paragraphs.
        CountCase{"HeadingJoined", "Chapter One\nIt was late. We left.", BlankLines, 2, 7, 8},
        CountCase{"HeadingBlankLine", "Chapter One\r\n \r\nIt was late. We left.", BlankLines, 3, 7, 8},
        CountCase{"LineInsideSentenceOn", "It was a dark\r\nnight. We left.\r\n", EveryLine, 3, 7, 7},
        CountCase{"LineInsideSentenceOff", "It was a dark\r\nnight. We left.\r\n", BlankLines, 2, 7, 7},
        CountCase{"PunctuationOnly", "... -- !!\n\n* * *", BlankLines, 0, 0, 0},
        CountCase{"Empty", "", EveryLine, 0, 0, 0}),
    [](const testing::TestParamInfo<CountCase>& param) { return std::string(param.param.name); });

// Another language's locale: ICU's abbreviations of that language hold a sentence back only
// after a whole word ("z. B." and "Nr." do; "kam." and "Team." do not end like "am."), and
// never at a paragraph's end. English syllables, the model's default, are fine for counting
// sentences.
TEST(StandardTextModel, AbbreviationsOfTheLanguageAreWholeWords)
{
    const TextLanguage german{"de", "de@ss=standard", "de", nullptr};
    const TextLanguage french{"fr", "fr@ss=standard", "fr", nullptr};
    const struct {
        const TextLanguage& language;
        std::string text;
        std::vector<std::string> sentences;
    } cases[] = {
        {german, "Man braucht z. B. Mehl. Das ist gut.", {"Man braucht z. B. Mehl.", "Das ist gut."}},
        {german, "Man braucht z.B. Mehl. Das ist gut.", {"Man braucht z.B. Mehl.", "Das ist gut."}},
        {german, "Das ist Nr. 5. Sie ging.", {"Das ist Nr. 5.", "Sie ging."}},
        {german, "Er kam. Sie ging.", {"Er kam.", "Sie ging."}},
        {german, "Er war im Team. Sie ging.", {"Er war im Team.", "Sie ging."}},
        {german, "Siehe z.B.\n\nDas ist gut.", {"Siehe z.B.", "Das ist gut."}},
        {french, "Il a des animaux. Le chat dort.", {"Il a des animaux.", "Le chat dort."}},
        {french, "Voir fig. 3 et M. Dupont. Il dort.", {"Voir fig. 3 et M. Dupont.", "Il dort."}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> texts;
        for (const StandardSentence& sentence : standardText(c.text, BlankLines, 1, nullptr, c.language).sentences)
            texts.push_back(sentenceText(c.text, sentence));
        EXPECT_EQ(texts, c.sentences) << c.text;
    }
}

TEST(StandardTextModel, CountsWordsOfOneSyllable)
{
    // "The" "cat" "sat" "on" "the" "mat" and the number are monosyllables; "carpet" is not.
    const StandardText model = standardText("The cat sat on the carpet 42 times.", BlankLines);
    EXPECT_EQ(model.figures.counts.monosyllables, 7);
}

TEST(StandardTextModel, SentencesAndWordsCarryTheirPlaceInTheText)
{
    const std::string text = "  Hello, world.  \r\nBye now!\r\n";
    const StandardText model = standardText(text, EveryLine);
    ASSERT_EQ(model.sentences.size(), 2u);
    EXPECT_EQ(sentenceText(text, model.sentences[0]), "Hello, world.");
    EXPECT_EQ(sentenceText(text, model.sentences[1]), "Bye now!");
    EXPECT_EQ(model.sentences[1].firstWord, 2u);
    ASSERT_EQ(model.words.size(), 4u);
    EXPECT_EQ(model.words[1].start, 9u);
    EXPECT_EQ(model.words[1].length, 5u);
    EXPECT_EQ(model.words[1].lower, "world");
    ASSERT_EQ(model.paragraphs.size(), 2u);
    EXPECT_EQ(model.paragraphs[1], (StandardParagraph{19, 8, 1, 1}));
}

TEST(StandardTextModel, ParagraphsOfBlankLinesJoinTheirLines)
{
    const std::string text = "One two\nthree.\n\t\nFour.\n";
    EXPECT_EQ(sentenceTexts(text, BlankLines), (std::vector<std::string>{"One two\nthree.", "Four."}));
    const StandardText model = standardText(text, BlankLines);
    ASSERT_EQ(model.paragraphs.size(), 2u);
    EXPECT_EQ(model.paragraphs[0], (StandardParagraph{0, 14, 0, 1}));
    EXPECT_EQ(model.paragraphs[1], (StandardParagraph{17, 5, 1, 1}));
}

TEST(StandardTextModel, InvalidUtf8IsReadAsWindows1252)
{
    // "caf\xE9" is Windows-1252 for "café"; the valid UTF-8 "é" beside it stays UTF-8.
    const std::string text = "Caf\xE9 ol\xC3\xA9 \x93quoted\x94.";
    const StandardText model = standardText(text, EveryLine);
    ASSERT_EQ(model.words.size(), 3u);
    EXPECT_EQ(model.words[0].lower, "caf\xC3\xA9");
    EXPECT_EQ(model.words[0].length, 4u);
    EXPECT_EQ(model.words[0].letters, 4);
    EXPECT_EQ(model.words[0].syllables, 2);
    EXPECT_EQ(model.words[1].start, 5u);
    EXPECT_EQ(model.words[1].length, 4u);
    EXPECT_EQ(model.words[2].lower, "quoted");
    EXPECT_EQ(model.words[2].start, 11u);
    ASSERT_EQ(model.sentences.size(), 1u);
    EXPECT_EQ(model.sentences[0].length, text.size());
}

TEST(StandardTextModel, WordFiguresCountLettersDigitsAndLongWords)
{
    const StandardText model = standardText("Extraordinary people met 42 times.", EveryLine);
    const StandardCounts& c = model.figures.counts;
    EXPECT_EQ(c.words, 5);
    EXPECT_EQ(c.letters, 13 + 6 + 3 + 5);
    EXPECT_EQ(c.characters, 13 + 6 + 3 + 2 + 5);
    EXPECT_EQ(c.longWords, 1);
    EXPECT_EQ(c.polysyllables, 1); // extraordinary: 5
    EXPECT_EQ(c.syllables, 5 + 2 + 1 + 1 + 1);
    ASSERT_EQ(model.sentences.size(), 1u);
    EXPECT_EQ(model.sentences[0].polysyllables, 1);
    EXPECT_DOUBLE_EQ(model.sentences[0].grade, 0.39 * 5 + 11.8 * 10 / 5 - 15.59);
}

TEST(StandardTextModel, EmptyTextHasNoScoresAndCountsAsEnglish)
{
    const StandardText model = standardText("", BlankLines);
    EXPECT_TRUE(model.sentences.empty());
    for (const Measure& measure : standardMeasures()) {
        if (measure.format == MeasureFormat::Score) {
            EXPECT_EQ(measureValue(measure, model.figures), MeasureValue()) << measure.key;
        }
    }
    EXPECT_TRUE(model.figures.mostlyEnglish);
}

TEST(StandardTextModel, NonEnglishTextIsNotMostlyEnglish)
{
    const StandardText finnish = standardText("Hyvää huomenta, mitä kuuluu tänään? Kiitos hyvää.", EveryLine);
    EXPECT_FALSE(finnish.figures.mostlyEnglish);
    EXPECT_TRUE(std::holds_alternative<double>(
        measureValue(*findStandardMeasure("flesch_reading_ease"), finnish.figures))); // shown, with the note
    EXPECT_TRUE(standardText("The cat sat on the mat.", EveryLine).figures.mostlyEnglish);
}

TEST(StandardTextModel, VisitsTheSameSentencesAsTheModel)
{
    std::string text;
    for (int i = 0; i < 3000; ++i)
        text += "It was late, and the wind rose.\r\n\r\nShe said: \"Wait!\"\r\n";
    for (const ParagraphRule rule : {EveryLine, BlankLines}) {
        std::vector<StandardSentence> visited;
        forEachStandardSentence(text, rule,
                                [&](const StandardSentence& sentence) { visited.push_back(sentence); });
        const StandardText model = standardText(text, rule);
        EXPECT_EQ(visited, model.sentences);
        EXPECT_EQ(standardFigures(text, rule, 3), model.figures);
        // Made of pieces segmented side by side and joined, the whole model is the same.
        const StandardText joined = standardText(text, rule, 3);
        EXPECT_EQ(model.paragraphs, joined.paragraphs);
        EXPECT_EQ(model.sentences, joined.sentences);
        EXPECT_EQ(model.words, joined.words);
        EXPECT_EQ(model.figures, joined.figures);
        // The sentences alone, with the same figures, on one thread or several.
        for (const unsigned threads : {1u, 3u}) {
            const StandardText sentences = standardSentences(text, rule, threads);
            EXPECT_EQ(model.sentences, sentences.sentences) << threads;
            EXPECT_EQ(model.figures, sentences.figures) << threads;
            EXPECT_TRUE(sentences.words.empty() && sentences.paragraphs.empty()) << threads;
        }
    }
}

TEST(StandardTextModel, WhereTheTextIsCutIntoPiecesChangesNothing)
{
    // Long enough for several pieces; blank lines in front move every cut to another place.
    std::string text;
    for (int i = 0; i < 2500; ++i)
        text += "Mr. Brown met Dr. Smith at 3.50 p.m.\r\nIt was\r\nlate.\r\n\r\n\u201cWait!\u201d she said.\r\n";
    for (const ParagraphRule rule : {EveryLine, BlankLines}) {
        const StandardText model = standardText(text, rule);
        for (const std::size_t shift : {1u, 7u, 333u}) {
            std::string prefix;
            while (prefix.size() < shift)
                prefix += prefix.size() + 1 < shift ? "\r\n" : "\n";
            const StandardText shifted = standardText(prefix + text, rule);
            ASSERT_EQ(model.sentences.size(), shifted.sentences.size()) << shift;
            for (std::size_t i = 0; i < model.sentences.size(); ++i) {
                StandardSentence moved = shifted.sentences[i];
                moved.start -= prefix.size();
                ASSERT_EQ(model.sentences[i], moved) << shift << " " << i;
            }
            EXPECT_EQ(model.figures, shifted.figures);
        }
    }
}

TEST(StandardFigures, MostlyEnglishAtHalfTheWordsInTheDictionary)
{
    StandardCounts counts;
    counts.words = 10;
    counts.dictionaryWords = 5;
    EXPECT_TRUE(mostlyEnglish(counts));
    counts.dictionaryWords = 4;
    EXPECT_FALSE(mostlyEnglish(counts));
}

struct SyllableCase {
    const char* word;
    std::int32_t syllables;
    // Read by DictionaryThenRule alone. FallbackRule reuses the struct and ignores this field, so
    // its false says nothing about whether "make" or "table" is in the dictionary.
    bool inDictionary;
};

// syllablesOf looks in the dictionary first and turns to the rule for the rest; the flag tells
// which of the two gave the count. Words without letters or vowels still count one syllable, so a
// number adds to the syllables of its sentence.
TEST(Syllables, DictionaryThenRule)
{
    const SyllableCase cases[] = {
        {"the", 1, true},
        {"we", 1, true},
        {"abandoned", 3, true},
        {"university", 5, true},
        {"don't", 1, true},          // looked up as "dont"
        {"don\u2019t", 1, true},
        {"aaberg", 2, true},         // a headword spelt with a capital in the dictionary
        {"blorptastic", 3, false},   // not in the dictionary: the rule
        {"caf\u00e9", 2, false},
        {"2024", 1, false},          // no letters
        {"3.50", 1, false},
        {"\u6771\u4eac", 1, false},  // letters, no vowels
    };
    for (const SyllableCase& c : cases) {
        const SyllableCount count = syllablesOf(c.word);
        EXPECT_EQ(count.syllables, c.syllables) << c.word;
        EXPECT_EQ(count.inDictionary, c.inDictionary) << c.word;
    }
}

TEST(Syllables, WordsTheDictionaryLacksAsTwoOfItsWords)
{
    const SyllableCase cases[] = {
        {"codebase", 2, false}, // code + base: the rule of letters would say the inner e
        {"makefile", 2, false}, {"lifecycle", 3, false}, {"namespace", 2, false},
        {"codebases", 3, false}, // code + bases
        {"cached", 1, false},    // no "cac" + "hed": parts of at least 4 letters
        {"subnet", 2, false},    // too short to cut: the rule
    };
    for (const SyllableCase& c : cases) {
        const SyllableCount count = syllablesOf(c.word);
        EXPECT_EQ(count.syllables, c.syllables) << c.word;
        EXPECT_EQ(count.inDictionary, c.inDictionary) << c.word;
    }
    // A run of letters far longer than any two dictionary words is no compound, and is not
    // tried as one cut after cut (that would take minutes for a megabyte), nor is a document
    // that is one such word.
    const std::string run(1'000'000, 'x');
    EXPECT_EQ(syllablesOf(run).syllables, 1);
    EXPECT_EQ(standardText(run, BlankLines).figures.counts.syllables, 1);
}

// A missing word gives an empty result rather than zero, which is what lets a caller fall back to
// the rule. Keys must be passed in lower case, the form that StandardText words carry in lower.
TEST(Syllables, DictionaryHoldsOnlyItsHeadwords)
{
    EXPECT_EQ(dictionarySyllables("syllable"), 3);
    EXPECT_EQ(dictionarySyllables("aaa"), 3);
    EXPECT_FALSE(dictionarySyllables("blorptastic").has_value());
    EXPECT_FALSE(dictionarySyllables("").has_value());
    EXPECT_FALSE(dictionarySyllables("Syllable").has_value()); // keys are lower case
}

TEST(Syllables, FallbackRule)
{
    const SyllableCase cases[] = {
        {"make", 1, false},     {"table", 2, false},   {"jumped", 1, false},   {"wanted", 2, false},
        {"mangled", 2, false},  {"makes", 1, false},   {"boxes", 2, false},    {"radio", 3, false},
        {"nation", 2, false},   {"yes", 1, false},     {"happy", 2, false},    {"racism", 3, false},
        {"mcgregor", 3, false}, {"sameness", 2, false}, {"caf\u00e9", 2, false}, {"rhythm", 1, false},
        {"brr", 1, false},      {"identifier", 5, false}, {"modifiers", 4, false}, {"pier", 1, false},
    };
    for (const SyllableCase& c : cases)
        EXPECT_EQ(fallbackSyllables(c.word), c.syllables) << c.word;
}

} // namespace
} // namespace vorlane
