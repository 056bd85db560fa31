// The repetition lists over sentences given word by word: which words, phrases, openers and
// echoes are listed, and in which order.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/repetition/repetition_counter.h"
#include "analysis/repetition/stop_words.h"

namespace vorlane {
namespace {

// A text model of sentences that end at '.' and words separated by blanks, lower-cased in
// A to Z only; offsets are byte offsets in `text`.
StandardText textOf(const std::string& text)
{
    // Words lie in one flat vector, and a sentence is a range of it given by its first index and
    // its word count. "bell sea. the bell." gives four words and the sentences {0, 2} and {2, 2}.
    StandardText model;
    std::size_t pos = 0;
    StandardSentence sentence;
    const auto endSentence = [&] {
        // A '.' without words before it adds no sentence, but the next sentence is started afresh
        // either way, at the index its first word will get.
        if (sentence.words > 0)
            model.sentences.push_back(sentence);
        sentence = StandardSentence{};
        sentence.firstWord = model.words.size();
    };
    while (pos < text.size()) {
        if (text[pos] == '.') {
            endSentence();
            ++pos;
        } else if (text[pos] == ' ') {
            ++pos;
        } else {
            // The last word may run to the end of the text, where the search gives npos; the
            // minimum turns that into text.size(). The character at `pos` is neither a blank nor a
            // '.', so `end` lies beyond `pos` and the loop moves on.
            const std::size_t end = std::min(text.find_first_of(" .", pos), text.size());
            StandardWord word;
            word.start = pos;
            word.length = static_cast<std::uint32_t>(end - pos);
            word.lower = text.substr(pos, end - pos);
            for (char& c : word.lower)
                c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            model.words.push_back(word);
            ++sentence.words;
            pos = end;
        }
    }
    // Closes a last sentence that has no '.'; after a final '.' it adds nothing.
    endSentence();
    return model;
}

// Echo offsets in the result are byte offsets in the text passed in, because textOf sets each
// word's start that way.
RepetitionLists listsOf(const std::string& text)
{
    return repetitionLists(textOf(text));
}

using List = std::vector<RepeatedText>;

TEST(StopWords, DataFileHoldsFunctionWordsOnly)
{
    // "don't" is looked up with the plain apostrophe and with the curly one, U+2019.
    for (const char* word : {"the", "a", "of", "and", "would", "themselves", "don't", "don\xE2\x80\x99t", "i"})
        EXPECT_TRUE(isStopWord(word)) << word;
    // "The" is refused because the lookup expects words already in lower case. The empty string
    // and "#" check that the file's empty lines and comment lines have not become entries.
    for (const char* word : {"lighthouse", "said", "time", "The", "", "#", "articles"})
        EXPECT_FALSE(isStopWord(word)) << word;
    // Between 150 and 250 words, each once, in lower case.
    std::vector<std::string> words;
    std::string_view file = englishStopWordsFile();
    EXPECT_EQ(file.substr(0, 1), "#"); // the header says where the list comes from
    while (!file.empty()) {
        const std::size_t end = file.find('\n');
        // On a last line without a line break `end` is npos and substr takes the rest; the view is
        // then emptied, which ends the loop.
        const std::string line(file.substr(0, end));
        file = end == std::string_view::npos ? std::string_view() : file.substr(end + 1);
        if (!line.empty() && line[0] != '#') {
            EXPECT_EQ(line.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << line;
            words.push_back(line);
        }
    }
    // Sorting brings equal words side by side, without which adjacent_find would miss duplicates
    // that stand apart.
    std::sort(words.begin(), words.end());
    EXPECT_EQ(std::adjacent_find(words.begin(), words.end()), words.end());
    EXPECT_GE(words.size(), 150u);
    EXPECT_LE(words.size(), 250u);
}

struct WordCase {
    const char* name;
    const char* text;
    List words;
};

class RepeatedWords : public testing::TestWithParam<WordCase> {};

TEST_P(RepeatedWords, AreListedByCountThenCodePoint)
{
    // Compares the words, their counts and their order in one go.
    EXPECT_EQ(listsOf(GetParam().text).words, GetParam().words);
}

// In the tie row "Apple" joins "apple" for a count of 3, and "zebra" comes before the accented
// word because its first byte, 0x7A, is below 0xC3. The lambda makes each case's name part of the
// test name, so the names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, RepeatedWords,
    testing::Values(
        WordCase{"OnceIsNotRepeated", "Storm bell. Lantern.", {}},
        WordCase{"StopWordsLeftOut", "The storm and the bell. The storm and a bell.", {{"bell", 2}, {"storm", 2}}},
        WordCase{"TiesByCodePoint", "zebra apple \xC3\xA9t\xC3\xA9 apple zebra \xC3\xA9t\xC3\xA9 Apple.",
                 {{"apple", 3}, {"zebra", 2}, {"\xC3\xA9t\xC3\xA9", 2}}},
        WordCase{"CountBeforeOrder", "b a b. c b.", {{"b", 3}}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct PhraseCase {
    const char* name;
    const char* text;
    List phrases;
};

class RepeatedPhrases : public testing::TestWithParam<PhraseCase> {};

TEST_P(RepeatedPhrases, AreListedByCountLengthAndCodePoint)
{
    EXPECT_EQ(listsOf(GetParam().text).phrases, GetParam().phrases);
}

// In the four-word row the sentence has five words, so two overlapping runs of four are listed and
// the shorter runs inside them, with the same count of 2, are not. In "in the storm. in the bell.
// in the harbour." the run "in the" occurs three times but is made of stop words only. In the row
// on sentences, "dark sea" and "sea storm" would each reach 2 if runs could cross a '.'.
INSTANTIATE_TEST_SUITE_P(
    Table, RepeatedPhrases,
    testing::Values(
        // "old bell" and "bell tower" are inside "old bell tower" with the same count.
        PhraseCase{"InsideLongerWithSameCountLeftOut", "The old bell tower fell. An old bell tower stood.",
                   {{"old bell tower", 2}}},
        // "old bell" occurs three times, the longer phrase twice: both are listed.
        PhraseCase{"InsideLongerWithHigherCountKept", "old bell tower. old bell tower. old bell rang.",
                   {{"old bell", 3}, {"old bell tower", 2}}},
        PhraseCase{"FourWordsAtMost", "grey old bell tower fell. grey old bell tower fell.",
                   {{"grey old bell tower", 2}, {"old bell tower fell", 2}}},
        PhraseCase{"OnlyStopWordsLeftOut", "in the storm. in the bell. in the harbour.", {}},
        PhraseCase{"StopWordsInsideKept", "out of the storm. out of the storm.", {{"out of the storm", 2}}},
        PhraseCase{"NotAcrossSentences", "dark sea. storm. dark. sea storm.", {}},
        PhraseCase{"TiesLongerFirstThenCodePoint", "bell rang. sea wall fell. bell rang. sea wall fell. ant ate. ant ate.",
                   {{"sea wall fell", 2}, {"ant ate", 2}, {"bell rang", 2}}},
        // A run's first occurrence counts even when its longer runs were first seen later.
        // "q r" and "r s", "q r s" are inside longer phrases with their counts.
        PhraseCase{"FirstOccurrenceCounted", "p q r s. p q. p q r. p q r s. x p q r s.",
                   {{"p q", 5}, {"p q r", 4}, {"p q r s", 3}}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(SentenceOpeners, AreFirstWordsOfAtLeastTwoSentencesStopWordsIncluded)
{
    const RepetitionLists lists =
        listsOf("The storm came. Then it went. the boats came. Then silence. The end. Storm.");
    // "storm" occurs twice but opens only the last sentence, so it is missing here. Stop words do
    // count as openers, unlike in the word list.
    EXPECT_EQ(lists.openers, (List{{"the", 3}, {"then", 2}}));
}

struct EchoCase {
    const char* name;
    int wordsBetween; // other words between the two occurrences
    bool echoes;
};

class Echoes : public testing::TestWithParam<EchoCase> {};

TEST_P(Echoes, PairAWordWithItsNextOccurrenceUpToThirtyWordsLater)
{
    // "storm", then filler words (function words count in the distance), then "storm" again.
    std::string text = "storm";
    // Neither filler is "storm", so the two occurrences stay exactly wordsBetween words apart.
    for (int i = 0; i < GetParam().wordsBetween; ++i)
        text += i % 2 == 0 ? " the" : " gull";
    text += " storm";
    const RepetitionLists lists = listsOf(text);
    std::vector<std::pair<std::string, std::uint64_t>> storms;
    for (const Echo& echo : lists.echoes) {
        // The filler "gull" repeats as well and makes echoes of its own, so only the pairs for
        // "storm" are kept.
        if (lists.wordOf(echo) == "storm")
            storms.emplace_back(lists.wordOf(echo), echo.second);
    }
    if (GetParam().echoes) {
        ASSERT_EQ(storms.size(), 1u);
        // The text ends with the five letters of "storm", so the second occurrence starts at size
        // - 5: for "storm storm" that is 11 - 5 = 6.
        EXPECT_EQ(storms[0].second, text.size() - 5);
    } else {
        EXPECT_TRUE(storms.empty());
    }
}

// The distance is one more than the words between: 29 fillers put the second "storm" 30 words on,
// still an echo, and 30 fillers put it 31 words on, which is too far.
INSTANTIATE_TEST_SUITE_P(Table, Echoes,
                         testing::Values(EchoCase{"Adjacent", 0, true}, EchoCase{"ThirtyWordsLater", 29, true},
                                         EchoCase{"ThirtyOneWordsLater", 30, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(EchoesList, PairsEachOccurrenceWithTheNextAcrossSentencesInOrderOfTheFirst)
{
    //                                     0    5    10   15   20   25   30
    const RepetitionLists lists = listsOf("bell sea. the bell. sea bell the");
    // "bell" stands at 0, 14 and 24 and gives two pairs, 0 with 14 and 14 with 24, but not 0 with
    // 24. "the" at 10 and 29 gives none, being a stop word.
    ASSERT_EQ(lists.echoes.size(), 3u);
    const auto pair = [&](std::size_t i) {
        return std::tuple(lists.wordOf(lists.echoes[i]), lists.echoes[i].first, lists.echoes[i].second);
    };
    EXPECT_EQ(pair(0), std::tuple(std::string("bell"), 0u, 14u));
    EXPECT_EQ(pair(1), std::tuple(std::string("sea"), 5u, 20u));
    EXPECT_EQ(pair(2), std::tuple(std::string("bell"), 14u, 24u));
}

TEST(RepetitionLists, EmptyInputGivesEmptyLists)
{
    const RepetitionLists lists = repetitionLists(StandardText{});
    EXPECT_TRUE(lists.words.empty() && lists.phrases.empty() && lists.openers.empty() && lists.echoes.empty());
}

} // namespace
} // namespace vorlane

namespace vorlane {
namespace {

// The phrase list worked out the plain way, every run of every length counted, for random
// sentences over a small vocabulary: the counter's lazy counting of longer runs must agree.
List plainPhrases(const StandardText& text)
{
    // Keyed by the list of words rather than the joined text, so that the search for a run inside
    // a longer one compares whole words.
    std::map<std::vector<std::string>, std::uint64_t> counts;
    for (const StandardSentence& sentence : text.sentences) {
        for (std::size_t start = 0; start < static_cast<std::size_t>(sentence.words); ++start) {
            std::vector<std::string> run;
            // The run grows by one word each time and is counted at each length from the minimum
            // to the maximum. With limits of 2 and 4, a sentence of four words gives 3 runs from
            // its first word, 2 from the second, 1 from the third and none from the last.
            for (std::size_t end = start; end < static_cast<std::size_t>(sentence.words) && run.size() < MaxPhraseWords; ++end) {
                run.push_back(text.words[sentence.firstWord + end].lower);
                if (run.size() >= MinPhraseWords)
                    ++counts[run];
            }
        }
    }
    // Keeps the number of words beside the phrase, because the sort needs it and the result entry
    // holds only text and count.
    struct Listed {
        RepeatedText phrase;
        std::size_t words;
    };
    std::vector<Listed> listed;
    for (const auto& [run, count] : counts) {
        // Runs of stop words only stay in `counts` but are not listed. They cannot hide a listed
        // phrase either, since a run inside one of them is itself made of stop words.
        if (count < 2 || std::all_of(run.begin(), run.end(), [](const std::string& w) { return isStopWord(w); }))
            continue;
        bool covered = false;
        // A run is dropped when a longer one with the same count holds its words in a row. With
        // "old bell" 3 times and "old bell tower" twice the counts differ, so both stay.
        for (const auto& [longer, longerCount] : counts) {
            if (longer.size() > run.size() && longerCount == count
                && std::search(longer.begin(), longer.end(), run.begin(), run.end()) != longer.end())
                covered = true;
        }
        if (covered)
            continue;
        std::string phrase;
        for (const std::string& word : run)
            phrase += (phrase.empty() ? "" : " ") + word;
        listed.push_back({{phrase, count}, run.size()});
    }
    std::sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) {
        // Count and length are taken from `b` on the left side and so sort downwards; the text is
        // taken from `a` and sorts upwards.
        return std::tuple(b.phrase.count, b.words, a.phrase.text) < std::tuple(a.phrase.count, a.words, b.phrase.text);
    });
    List phrases;
    for (const Listed& entry : listed)
        phrases.push_back(entry.phrase);
    return phrases;
}

TEST(RepeatedPhrases, AgreeWithCountingEveryRunOnRandomText)
{
    const char* const vocabulary[] = {"the", "of", "bell", "sea", "storm", "and", "gull"};
    // A fixed seed, with the remainder taken directly instead of a library distribution, gives the
    // same sentences on every run and platform, so a failing round can be repeated.
    std::mt19937 random(20261216);
    for (int round = 0; round < 200; ++round) {
        StandardText text;
        const std::size_t sentences = 1 + random() % 6;
        for (std::size_t s = 0; s < sentences; ++s) {
            StandardSentence sentence;
            sentence.firstWord = text.words.size();
            // Lengths run from 0 to 8, so empty sentences, which textOf does not produce, are
            // tried here too.
            sentence.words = static_cast<std::int32_t>(random() % 9);
            for (std::int32_t i = 0; i < sentence.words; ++i) {
                StandardWord word;
                // The start is only the word's index and matches no real text; the test compares
                // nothing but phrases, which must not depend on offsets.
                word.start = text.words.size();
                word.length = 1;
                // The 7 must stay equal to the number of entries in `vocabulary`; so few words
                // make repeated and overlapping runs frequent.
                word.lower = vocabulary[random() % 7];
                text.words.push_back(word);
            }
            text.sentences.push_back(sentence);
        }
        // Stops at the first round that differs and names it, instead of reporting all the later
        // ones.
        ASSERT_EQ(repetitionLists(text).phrases, plainPhrases(text)) << "round " << round;
    }
}

} // namespace
} // namespace vorlane
