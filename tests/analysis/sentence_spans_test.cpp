/*
 * Checks the sentence spans and hard words that document analysis collects against a reference
 * scan of the working text it leaves. The rule cases and random documents go through
 * checkDocument, which also requires the spans to adjoin and their counts to add up to the record.
 * Two tests go below analyzeDocument and feed the counter or the HTML reader in small random
 * pieces, to show that the place of a cut does not matter. The rest pin hand-worked values, the
 * text length limit and that collecting alters no other result.
 */
#include "analysis/document_analysis.h"
#include "analysis/document_file.h"
#include "analysis/document_reading.h"
#include "analysis/html_document_loader.h"
#include "analysis/readability_formula.h"
#include "analysis/sentence_spans.h"
#include "analysis/statistics_counter.h"

#include <gtest/gtest.h>

#include <random>

#include "../support/scratch_folder.h"
#include "../support/sentence_reference.h"

namespace vorlane {
namespace {

using testing::referenceScan;
using testing::ScratchFolder;

// The working text: the working file's bytes without the CR LF that ends its last line.
std::string workingText(std::string text)
{
    // A text under two bytes is returned unchanged, since size() - 2 would wrap around and resize
    // would ask for an enormous string.
    if (text.size() >= 2)
        text.resize(text.size() - 2);
    return text;
}

// Keeps the words with at least `least` syllables, in order, so the reference's words can be
// compared with a collected hard-word list. Even a least of 1 can drop words: "The cat sat."
// counts 3 words but 2 syllables below, so a counted word can have none.
std::vector<CountedWord> withSyllables(const std::vector<CountedWord>& words, int least)
{
    std::vector<CountedWord> kept;
    for (const CountedWord& word : words) {
        if (word.syllables >= least)
            kept.push_back(word);
    }
    return kept;
}

// The spans follow each other from the start of the text; only the last may stop short of its
// end, and only when it ends a sentence (the rest counted nothing and was left out).
void expectContiguous(const std::vector<SentenceSpan>& spans, std::uint64_t textLength)
{
    // The offset where the next span must start. For the worked example's spans it goes 0, 13, 26
    // and ends at 39; without spans it stays 0, so an empty list passes.
    std::uint64_t next = 0;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        EXPECT_EQ(next, spans[i].start) << "span " << i;
        EXPECT_GT(spans[i].length, 0u) << "span " << i;
        if (i + 1 < spans.size()) {
            EXPECT_TRUE(spans[i].ends) << "span " << i;
        }
        next = spans[i].start + spans[i].length;
    }
    if (!spans.empty() && !spans.back().ends) {
        EXPECT_EQ(textLength, next);
    }
    EXPECT_LE(next, textLength);
}

// A last span without a sentence end still adds its characters, words and syllables, but no
// sentence: the worked example's three spans add up to 20 characters, 8 words, 4 syllables and 2
// sentences.
void expectSumsEqualRecord(const std::vector<SentenceSpan>& spans, const Readability& record)
{
    std::int64_t chars = 0, words = 0, syllables = 0, ends = 0;
    for (const SentenceSpan& span : spans) {
        chars += span.chars;
        words += span.words;
        syllables += span.syllables;
        ends += span.ends ? 1 : 0;
    }
    EXPECT_EQ(record.chars, chars);
    EXPECT_EQ(record.words, words);
    EXPECT_EQ(record.syllables, syllables);
    EXPECT_EQ(record.sentences, ends);
}

// Analyses `document` with spans and words collected, and checks them against the reference
// scan of the working text it left and against the record.
void checkDocument(const std::string& name, const std::string& document, bool lineBreaksAreSentences)
{
    SCOPED_TRACE(name + (lineBreaksAreSentences ? " (line breaks on)" : " (line breaks off)"));
    ScratchFolder folder;
    DocumentAnalysisOptions options;
    options.textOptions = TextOptions{lineBreaksAreSentences, lineBreaksAreSentences ? ParagraphRule::EveryLine : ParagraphRule::BlankLines};
    options.sentenceSpans = true;
    // A least of 1 puts each word with a syllable on the hard-word list, so the comparison below
    // covers short words as well as long ones.
    options.hardWordSyllables = 1;
    // The reference scans the kept text, so it must be complete; a shortened one would give other
    // spans.
    options.keptTextLimit = SIZE_MAX;
    const DocumentAnalysis analysis = analyzeDocument(folder.write(name, document), options);
    const std::string text = workingText(analysis.text);
    const auto reference = referenceScan(text, lineBreaksAreSentences);

    const std::vector<SentenceSpan> spans = analysis.sentenceSpans.toVector();
    EXPECT_EQ(reference.spans, spans);
    EXPECT_EQ(spans.size(), analysis.sentenceSpans.size());
    EXPECT_EQ(withSyllables(reference.words_, 1), analysis.hardWords);
    EXPECT_EQ(reference.chars, analysis.record.chars);
    EXPECT_EQ(reference.words, analysis.record.words);
    EXPECT_EQ(reference.sentences, analysis.record.sentences);
    EXPECT_EQ(reference.syllables, analysis.record.syllables);
    expectSumsEqualRecord(spans, analysis.record);
    expectContiguous(spans, text.size());
}

TEST(SentenceSpans, EachSentenceRuleMatchesTheReference)
{
    const struct {
        const char* name;
        std::string document;
    } cases[] = {
        {"worked.txt", "The cat sat. The dog ran."},
        {"spaced.txt", " The cat sat. The dog ran. "},
        {"two-lines.txt", "One line here.\nAnother line."},
        {"bangs.txt", " Hi!!! There we go. Wait... what now? Yes; no: maybe."},
        {"eg.txt", " Take e.g. this one. Or 3.14 of that.\r\n"},
        {"empty-line.txt", "First line.\r\n\r\nAfter an empty line.\r\nLast one\r\n"},
        {"bracket.txt", " The end.) And more (here). Tabs\tinside, \"quotes\" too.\n"},
        {"short.html", "<body>Hi there!</body>"},         // 4 to 11 characters: reset, not scanned
        {"tiny.html", "<body>Hey</body>"},                // under 4 characters: not scanned
        {"no-tail.html", "<html><body><p>One. Two three. Four five six.</p><p>Seven eight.</p></body></html>"},
        {"ends-on-period.html", "<body>A short one. And a last one that ends here.</body>"},
        {"numbers.txt", " In 1999 and 2007 there were 70 boats.\n"},
        {"empty-text.rtf", "{\\rtf1 }"},
    };
    for (const auto& c : cases) {
        for (const bool option : {true, false})
            checkDocument(c.name, c.document, option);
    }
}

// Each row is start, length, whether it ends a sentence, characters, words and syllables. The
// first span is 13 bytes long but counts 10 characters: the three spaces are left out and the
// period is counted. The last span covers 1 + 2 + 10 = 13 bytes from offset 26.
TEST(SentenceSpans, WorkedExampleSpans)
{
    ScratchFolder folder;
    const DocumentAnalysis analysis = analyzeDocument(folder.write("a.txt", " The cat sat. The dog ran. "), {.sentenceSpans = true});
    // " The cat sat." | " The dog ran." | " " CR LF and the ten spaces: two words, no sentence end.
    const std::vector<SentenceSpan> expected = {
        {0, 13, true, 10, 3, 2},
        {13, 13, true, 10, 3, 2},
        {26, 13, false, 0, 2, 0},
    };
    EXPECT_EQ(expected, analysis.sentenceSpans.toVector());
}

TEST(SentenceSpans, ReadingAgeOfASpanByHand)
{
    ScratchFolder folder;
    const DocumentAnalysis analysis =
        analyzeDocument(folder.write("a.txt", " Elephants are enormous animals. Cats nap. "), {.sentenceSpans = true});
    const std::vector<SentenceSpan> spans = analysis.sentenceSpans.toVector();
    ASSERT_EQ(3u, spans.size());
    // 4 words, 3 + 1 + 3 + 3 syllables: 0.39 x 4 + 11.8 x 2.5 - 6.59
    const SentenceSpan& first = spans[0];
    EXPECT_EQ(4, first.words);
    EXPECT_EQ(10, first.syllables);
    EXPECT_EQ(28, first.chars);
    EXPECT_NEAR(24.47, *sentenceReadingAge(first), 1e-12);
    // 2 words, 2 syllables: 0.39 x 2 + 11.8 x 1 - 6.59
    const SentenceSpan& second = spans[1];
    EXPECT_EQ(2, second.words);
    EXPECT_EQ(2, second.syllables);
    EXPECT_NEAR(5.99, *sentenceReadingAge(second), 1e-12);
    // The same value, bit for bit, as the record gets for the same counts as one sentence.
    Readability record;
    // Counted as one sentence, the span's words are also the record's words per sentence. The
    // comparison is exact, so a reordered formula could fail here and still pass the 1e-12 check
    // above.
    record.chars = second.chars;
    record.words = second.words;
    record.sentences = 1;
    record.syllables = second.syllables;
    applyReadabilityFormula(record);
    EXPECT_EQ(record.readingAge, *sentenceReadingAge(second));

    // A span without words has no syllables per word, so it gets no value instead of a division by
    // zero.
    EXPECT_FALSE(sentenceReadingAge(SentenceSpan{0, 3, true, 2, 0, 0}).has_value());
}

// Random texts over the bytes the rules tell apart, through the plain-text and HTML paths.
std::string randomText(std::mt19937& random, std::size_t length)
{
    // Each of the 35 characters is equally likely, so repeats set the weights: a space comes up 5
    // times in 35, a line feed 2 in 35. CR and LF are drawn separately, so lone ones occur. With
    // no angle bracket or ampersand, the text cannot form markup inside the body element.
    static const std::string alphabet = "   eeaaoslLdD.!?;:,()\"\r\n\n\t07x1.Ee  ";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text;
    for (std::size_t i = 0; i < length; ++i)
        text += alphabet[pick(random)];
    return text;
}

TEST(SentenceSpans, RandomTextsMatchTheReference)
{
    std::mt19937 random(20261216);
    for (int round = 0; round < 60; ++round) {
        const std::string text = randomText(random, 1 + random() % 400);
        const bool option = round % 2 == 0;
        checkDocument("random.txt", text, option);
        checkDocument("random.html", "<body>" + text + "</body>", option);
    }
}

TEST(SentenceSpans, PiecesCutAnywhereGiveTheSameSpans)
{
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        // 12 to 311 characters, so that size() - 10 below cannot wrap and at least two characters
        // are left to feed.
        const std::string text = randomText(random, 12 + random() % 300);
        const bool option = round % 3 != 0;
        const auto reference = referenceScan(text, option);

        SentenceCollector collector(UINT64_MAX, 1);
        StatisticsCounter counter(option);
        counter.collectSentences(&collector);
        // The last ten characters are never fed, but finishSentences still gets the full length,
        // so the last span can reach the end of the text as the reference's does.
        const std::string_view fed = std::string_view(text).substr(0, text.size() - 10);
        for (std::size_t pos = 0; pos < fed.size();) {
            // Pieces of 1 to 9 bytes can split words, runs of periods and CR LF pairs between
            // calls, so the counter must carry its state from one feed to the next. The last piece
            // is clamped to what remains.
            const std::size_t piece = std::min<std::size_t>(1 + random() % 9, fed.size() - pos);
            counter.feed(fed.substr(pos, piece));
            pos += piece;
        }
        counter.finishSentences(text.size());
        EXPECT_EQ(reference.spans, collector.takeSpans().toVector()) << text;
        EXPECT_EQ(withSyllables(reference.words_, 1), collector.takeWords()) << text;

        // The whole text in one piece, as the reading feeds it.
        SentenceCollector wholeCollector(UINT64_MAX, 1);
        StatisticsCounter whole(option);
        whole.collectSentences(&wholeCollector);
        whole.feed(fed);
        whole.finishSentences(text.size());
        EXPECT_EQ(reference.spans, wholeCollector.takeSpans().toVector());
    }
}

TEST(SentenceSpans, HtmlReadInSmallPiecesGivesTheSameSpans)
{
    std::mt19937 random(11);
    for (int round = 0; round < 30; ++round) {
        // Runs of trailing blanks and line breaks that the conversion trims at the end.
        const std::string body = randomText(random, 20 + random() % 200) + "<br> <br>\r\n <p> \n";
        ScratchFolder folder;
        DocumentReading reading;
        reading.collectSentenceSpans = true;
        reading.hardWordSyllables = 1;
        reading.keptTextLimit = SIZE_MAX;
        const std::string path = folder.write("a.html", "<body>" + body + "</body>");
        DocumentFile file(path);
        readHtmlDocument(reading, file, 1 + random() % 16);
        const std::string text = workingText(reading.text);
        // Texts under 4 characters are not scanned, so there are no spans to compare.
        if (text.size() < 4)
            continue;
        const auto reference = referenceScan(text, true);
        EXPECT_EQ(reference.spans, reading.sentenceSpans.toVector()) << body;
        EXPECT_EQ(withSyllables(reference.words_, 1), reading.hardWords) << body;
    }
}

TEST(SentenceSpans, CollectingChangesNoFigureFileOrList)
{
    ScratchFolder folder;
    const std::string path = folder.write("a.txt", "The lighthouse keeper climbed. She wrote, and wrote.\nThe keeper wrote again.\n");
    const DocumentAnalysis plain = analyzeDocument(path, {.wordLists = true, .keptTextLimit = SIZE_MAX});
    const DocumentAnalysis collecting = analyzeDocument(
        path, {.wordLists = true, .sentenceSpans = true, .hardWordSyllables = 3, .keptTextLimit = SIZE_MAX});

    EXPECT_EQ(plain.text, collecting.text);
    const Readability& a = plain.record;
    const Readability& b = collecting.record;
    // Compares the figures as one tuple, the floating-point ones exactly, since collecting must
    // not alter even the last bit.
    EXPECT_EQ(std::tie(a.chars, a.words, a.sentences, a.syllables, a.readingAge, a.gradeLevel, a.label),
              std::tie(b.chars, b.words, b.sentences, b.syllables, b.readingAge, b.gradeLevel, b.label));
    EXPECT_EQ(plain.wordsAtoZ, collecting.wordsAtoZ);
    EXPECT_EQ(plain.wordsByFrequency, collecting.wordsByFrequency);
    EXPECT_TRUE(plain.sentenceSpans.empty());
    EXPECT_EQ(3u, collecting.sentenceSpans.size());
}

TEST(SentenceSpans, TextsPastTheLimitOrNotScannedGetNone)
{
    ScratchFolder folder;
    DocumentAnalysisOptions options;
    options.sentenceSpans = true;
    const std::string text = "One two. Three four five. Six.\n"; // 31 + CR + 10 spaces = 42 bytes of working text
    const std::string path = folder.write("a.txt", text);
    // One byte under the text's 42, so no spans are kept while the record still counts its
    // sentences. A limit of exactly 42 lets them through: the limit is inclusive.
    options.sentenceSpanTextLimit = 41;
    DocumentAnalysis analysis = analyzeDocument(path, options);
    EXPECT_TRUE(analysis.sentenceSpans.empty());
    EXPECT_EQ(2, analysis.record.sentences);
    options.sentenceSpanTextLimit = 42;
    analysis = analyzeDocument(path, options);
    // Three spans for two counted sentences: only the last span may lack a sentence end, so here
    // it does.
    EXPECT_EQ(3u, analysis.sentenceSpans.size());

    // A document that is not scanned has none: a file without lines, a text too short to scan.
    analysis = analyzeDocument(folder.write("empty.txt", ""), options);
    EXPECT_TRUE(analysis.sentenceSpans.empty());
    // Brings back three spans first, so the empty list below cannot be a leftover from the empty
    // file.
    analysis = analyzeDocument(path, options);
    EXPECT_EQ(3u, analysis.sentenceSpans.size());
    analysis = analyzeDocument(folder.write("tiny.html", "<body>Hi</body>"), options);
    EXPECT_TRUE(analysis.sentenceSpans.empty());
}

} // namespace
} // namespace vorlane
