// The marks of a text: sentence bands and the target, long words and their suggestions,
// repetition as the lists count it, the kinds a language gets, document order, the counts in
// words, and the same marks made piece by piece on threads as on the whole model.

#include "analysis/findings/marks.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/findings/mark_summary.h"
#include "analysis/findings/plainer_words.h"
#include "analysis/repetition/repetition_counter.h"
#include "analysis/repetition/text_repetition.h"
#include "analysis/standard/standard_text.h"

namespace vorlane {
namespace {

// A mark as "kind: marked words | reason | suggestion".
std::vector<std::string> describe(const std::string& text, const MarkOptions& options, MarkKind only)
{
    // Offsets in a mark count bytes of the source text, so substr gives the marked words back
    // unchanged, line breaks and bytes that are not UTF-8 included.
    const MarkedText marks = markedText(text, standardText(text, ParagraphRule::EveryLine), options);
    std::vector<std::string> lines;
    for (const Mark& mark : marks.marks) {
        if (mark.kind == only) {
            lines.push_back(text.substr(mark.start, mark.length) + " | " + mark.reason
                + (mark.suggestion.empty() ? "" : " | " + mark.suggestion));
        }
    }
    return lines;
}

using Lines = std::vector<std::string>;

// 9 words, 18 syllables: grade 11.5.
const std::string FairlyHard = "The committee considered the proposal carefully before the vote.";
// 8 words, 9 syllables: grade 0.8.
const std::string Easy = "The dog ran to the park after lunch.";

TEST(Marks, SentenceBandsAndTheTarget)
{
    // The grades in these tests fit 0.39 × words per sentence + 11.8 × syllables per word − 15.59.
    // For the first sentence that is 3.51 + 23.6 − 15.59 = 11.52, shown as 11.5.
    const std::string text = FairlyHard + " " + Easy + " Extraordinary circumstances necessitated restructuring.";
    // The four-word sentence is a heading's length: no band however hard.
    EXPECT_EQ(Lines{FairlyHard + " | Fairly hard sentence: grade 11.5"}, describe(text, {}, MarkKind::Band));
    MarkOptions target;
    // A target this low puts even the easy sentence above it. It then gets a band mark although
    // its grade alone would earn none, and its reason says plain "Sentence" with no word for how
    // hard it is.
    target.target = GradeTarget{0, 0.5};
    EXPECT_EQ((Lines{FairlyHard + " | Fairly hard sentence: grade 11.5, above your target of 0 to 0.5",
                  Easy + " | Sentence: grade 0.8, above your target of 0 to 0.5"}),
        describe(text, target, MarkKind::Band));

    const MarkedText marks = markedText(text, standardText(text, ParagraphRule::EveryLine), target);
    EXPECT_EQ(3u, marks.counts.sentences);
    // The four-word sentence counts among the 3 sentences but not among those above the target,
    // because it is too short to be judged.
    EXPECT_EQ(2u, marks.counts.sentencesAboveTarget);
    EXPECT_EQ(SentenceBand::Light, marks.marks.front().band);

    // Each band includes its lower limit: 9, 12 and 16 already belong to the harder band, while
    // 8.99 is still easy.
    EXPECT_EQ(SentenceBand::Easy, sentenceBandOf(8.99, 5));
    EXPECT_EQ(SentenceBand::Light, sentenceBandOf(9, 5));
    EXPECT_EQ(SentenceBand::Stronger, sentenceBandOf(12, 5));
    EXPECT_EQ(SentenceBand::Strongest, sentenceBandOf(16, 5));
    // One word too few outweighs any grade. Five words are enough in the lines above, and the
    // four-word sentence at the start gets no band.
    EXPECT_EQ(SentenceBand::Easy, sentenceBandOf(20, MinBandedWords - 1));
    // A sentence without a grade counts as easy, however many words it has.
    EXPECT_EQ(SentenceBand::Easy, sentenceBandOf(std::nullopt, 10));
}

TEST(Marks, LongWordsWithAPlainerWordInEnglishOnly)
{
    const std::string text = "We utilize the committee.";
    // A long word is marked whether or not a plainer one is known; "committee" has none, so its
    // line ends after the reason.
    EXPECT_EQ((Lines{"utilize | Long word: 3 syllables | use", "committee | Long word: 3 syllables"}),
        describe(text, {}, MarkKind::LongWord));
    MarkOptions german;
    german.language = "de";
    // The same words are marked as long, but the suggestions come from an English list and are
    // left out.
    EXPECT_EQ((Lines{"utilize | Long word: 3 syllables", "committee | Long word: 3 syllables"}),
        describe(text, german, MarkKind::LongWord));
}

TEST(Marks, RepetitionAsTheListsCountIt)
{
    const std::string text = "The old house stood. The old house fell, and a garden grew. Gardens grew.";
    // "the old house" is listed (the shorter "old house" has its count): the phrase is marked,
    // not its words again; "grew" is a listed word.
    EXPECT_EQ((Lines{"The old house | \xE2\x80\x9Cthe old house\xE2\x80\x9D occurs twice in the text",
                  "The old house | \xE2\x80\x9Cthe old house\xE2\x80\x9D occurs twice in the text",
                  "grew | \xE2\x80\x9Cgrew\xE2\x80\x9D occurs twice in the text",
                  "grew | \xE2\x80\x9Cgrew\xE2\x80\x9D occurs twice in the text"}),
        describe(text, {}, MarkKind::Repeated));
    // An echo needs an earlier occurrence, so the first "old" and "house" are not marked, unlike
    // in the repeated kind. The distance is the difference of word positions: "old" is word 2 and
    // word 6, which gives 4. "The" comes back at the same distance but is a function word, and
    // "Gardens" does not count as "garden".
    EXPECT_EQ((Lines{"old | \xE2\x80\x9Cold\xE2\x80\x9D again, 4 words after the last one",
                  "house | \xE2\x80\x9Chouse\xE2\x80\x9D again, 4 words after the last one",
                  "grew | \xE2\x80\x9Cgrew\xE2\x80\x9D again, 2 words after the last one"}),
        describe(text, {}, MarkKind::Echo));
}

TEST(Marks, OtherLanguagesGetNoEnglishKinds)
{
    const std::string text = "The report was quickly written in order to save time. The report was very long.";
    MarkOptions options;
    // The language is English when its first part is "en" in upper or lower case, with or without
    // a region after "-" or "_".
    for (const char* language : {"en", "en-GB", "EN_us"}) {
        options.language = language;
        const MarkedText marks = markedText(text, standardText(text, ParagraphRule::EveryLine), options);
        // Only "was quickly written" is passive; "was very long" has the same verb but no
        // participle.
        EXPECT_EQ(1u, marks.counts.of(MarkKind::Passive)) << language;
        EXPECT_EQ(1u, marks.counts.of(MarkKind::Wordy)) << language;
    }
    // "eng" shows that a mere beginning with "en" is not enough, and an empty language is not
    // taken for English.
    for (const char* language : {"de", "fr", "", "eng"}) {
        options.language = language;
        const MarkedText marks = markedText(text, standardText(text, ParagraphRule::EveryLine), options);
        // Goes by the table of kinds, so a kind added there as English-only is checked here
        // without a change to the test.
        for (const MarkKindRow& row : markKinds()) {
            if (row.englishOnly) {
                EXPECT_EQ(0u, marks.counts.of(row.kind)) << language << " " << row.key;
            }
        }
        // "report" echoes in every language; the function words left out are the language's,
        // so "the" and "was" echo too where they are not among them.
        EXPECT_GE(marks.counts.of(MarkKind::Echo), 1u) << language;
    }
}

TEST(Marks, DocumentOrderAndTheCountsInWords)
{
    // 14 words, 24 syllables: grade 10.1.
    const std::string text = "The report was quickly written by an international committee in order to save time.";
    const MarkedText marks = markedText(text, standardText(text, ParagraphRule::EveryLine), MarkOptions{});
    std::vector<std::string> order;
    for (const Mark& mark : marks.marks)
        order.push_back(std::string(markKindKey(mark.kind)) + " " + text.substr(mark.start, mark.length));
    // By start, then the longer first, then by kind.
    EXPECT_EQ((std::vector<std::string>{"band " + text, "passive was quickly written", "adverb quickly",
                  "long_word international", "long_word committee", "wordy in order to"}),
        order);
    // Kinds with no marks are still named, with a 0 and the plural. Without a target the sentences
    // are counted from grade 9, where the light band begins.
    EXPECT_EQ("2 long words, 1 passive, 1 adverb, 0 qualifiers, 1 wordy phrase, 0 repeated words and phrases, "
              "0 echoes; 1 of 1 sentence at grade 9 and over.",
        markSummaryText(marks.counts, {}));
    MarkOptions target;
    target.target = GradeTarget{5, 6};
    target.language = "de";
    MarkCounts counts = marks.counts;
    // Set by hand because the marks were made without a target. The counts still hold the passive,
    // the adverb and the wordy phrase, so their absence below shows that the wording goes by the
    // language in the options, not by what was counted.
    counts.sentencesAboveTarget = 1;
    EXPECT_EQ("2 long words, 0 repeated words and phrases, 0 echoes; 1 of 1 sentence above your target of 5 to 6.",
        markSummaryText(counts, target));
    // The lines give the hard sentences and those above the target side by side, where the summary
    // with a target gives only the latter.
    EXPECT_EQ((std::vector<std::string>{"Hard sentences: 1 of 1 (1 above your target of 5 to 6)", "Long words: 2",
                  "Repeated words and phrases: 0", "Echoes: 0"}),
        markCountLines(counts, target));
}

TEST(Marks, EmptyTextHasNoMarks)
{
    const MarkedText marks = markedText("", standardText("", ParagraphRule::EveryLine), MarkOptions{});
    EXPECT_TRUE(marks.marks.empty());
    EXPECT_EQ(MarkCounts{}, marks.counts);
    // The callback fails the test if it is called even once, so the stream must end without
    // handing out a mark.
    EXPECT_EQ(MarkCounts{},
        forEachMark("", ParagraphRule::EveryLine, RepetitionLists{}, MarkOptions{}, [](const Mark&) { FAIL(); }));
}

// Prose whose lines break inside passives, wordy phrases and qualifiers, with paragraphs,
// repeated phrases and echoes across every piece boundary.
std::string longProse()
{
    const char* const lines[] = {
        "The old lighthouse was\r\n",
        "quickly repainted in order\r\n",
        "to please the harbour master, who was really\r\n",
        "very tired of the extraordinarily complicated arrangements.\r\n",
        "\r\n",
        "Caf\xE9 owners were kind\r\n",
        "of worried; the old lighthouse keeper got fired\r\n",
        "due to the fact that nobody utilized the lantern.\r\n",
        "\xE2\x80\x9CSadly,\xE2\x80\x9D she said, \"the lighthouse was sold.\"\r\n",
    };
    std::string text;
    // Nine lines in turn, with an extra numbered sentence after every fifth. As 9 and 5 share no
    // factor, the pattern repeats only after 45 lines, and the extra sentence comes to stand after
    // each of the nine: after the first at 0, the sixth at 5, the second at 10.
    for (int i = 0; text.size() < 40'000; ++i)
        text += lines[i % 9] + (i % 5 == 0 ? std::string("Again ") + std::to_string(i) + ".\r\n" : std::string());
    return text;
}

TEST(Marks, PieceByPieceOnThreadsAsOnTheWholeModel)
{
    const std::string text = longProse();
    for (const ParagraphRule rule : {ParagraphRule::EveryLine, ParagraphRule::BlankLines}) {
        // Made once from the whole text and given to both ways of marking. A piece could not find
        // out for itself how often a phrase occurs elsewhere.
        const RepetitionLists lists = textRepetition(text, rule);
        MarkOptions options;
        options.target = GradeTarget{4, 6};
        const MarkedText whole = markedText(text, standardText(text, rule), lists, options);
        // Makes sure that there is enough to compare, since two empty results would be equal as
        // well.
        ASSERT_GT(whole.counts.of(MarkKind::Passive), 100u);
        for (const unsigned threads : {1u, 3u}) {
            MarkStreamSettings settings;
            settings.threads = threads;
            // Small against a text of 40,000 bytes, so there are dozens of boundaries for
            // passives, phrases and echoes to fall across.
            settings.pieceSize = 700;
            std::vector<Mark> streamed;
            // The callback appends without a lock and the marks are compared by position, so they
            // have to arrive one at a time and in document order, whatever order the threads
            // finish in.
            const MarkCounts counts = forEachMark(
                text, rule, lists, options, [&](const Mark& mark) { streamed.push_back(mark); }, settings);
            EXPECT_EQ(whole.counts, counts) << static_cast<int>(rule) << " " << threads;
            // Stops the test on a difference, as the loop below indexes both lists with the same
            // number.
            ASSERT_EQ(whole.marks.size(), streamed.size()) << static_cast<int>(rule) << " " << threads;
            for (std::size_t i = 0; i < streamed.size(); ++i)
                ASSERT_EQ(whole.marks[i], streamed[i]) << i << " at " << streamed[i].start;
        }
    }
}

// Hard-wrapped prose with a list in its middle: the whole text reads by its blank lines, the
// list alone by its lines. Left to the text's shape, every piece is read by the whole text's rule,
// as the model is.
TEST(Marks, PiecesOfATextLeftToItsShapeAreReadByTheWholeTextsRule)
{
    std::string prose;
    for (int i = 0; i < 20; ++i) {
        prose += "The keeper climbed the stairs every evening at dusk and lit the great lamp that\n"
                 "turned above the harbour through the long hours of the night while the ships\n"
                 "went by in order to reach the town before the tide was quickly taken out again.\n\n";
    }
    std::string list;
    for (int i = 0; i < 15; ++i)
        list += "Buy milk and bread.\nWalk the dog.\n";
    // The extra line feed makes the blank line that parts the list from the prose after it.
    const std::string text = prose + list + "\n" + prose;
    const StandardText model = standardText(text, ParagraphRule::Automatic);
    // The comparison says something only if the whole text is read by blank lines. A piece made up
    // mostly of list lines, left to judge by itself, could settle on the other rule and give other
    // paragraphs.
    ASSERT_EQ(ParagraphRule::BlankLines, model.figures.paragraphRule);
    const RepetitionLists lists = textRepetition(text, ParagraphRule::Automatic);
    const MarkedText whole = markedText(text, model, lists, {});
    MarkStreamSettings settings;
    settings.pieceSize = 700;
    std::vector<Mark> streamed;
    const MarkCounts counts = forEachMark(
        text, ParagraphRule::Automatic, lists, {}, [&](const Mark& mark) { streamed.push_back(mark); }, settings);
    EXPECT_EQ(whole.counts, counts);
    ASSERT_EQ(whole.marks.size(), streamed.size());
    for (std::size_t i = 0; i < streamed.size(); ++i)
        ASSERT_EQ(whole.marks[i], streamed[i]) << i << " at " << streamed[i].start;
}

TEST(Marks, StopFlagEndsTheStream)
{
    const std::string text = longProse();
    StopFlag stop;
    MarkStreamSettings settings;
    settings.pieceSize = 700;
    settings.threads = 2;
    // The settings hold only a pointer, so the flag has to outlive the call.
    settings.stop = &stop;
    std::size_t seen = 0;
    EXPECT_THROW(forEachMark(
                     text, ParagraphRule::EveryLine, textRepetition(text, ParagraphRule::EveryLine), MarkOptions{},
                     [&](const Mark&) {
                         // The request comes from within the callback, in the middle of the
                         // stream. The call must then end with the exception and not return counts
                         // that look complete.
                         if (++seen == 10)
                             stop.request();
                     },
                     settings),
        AnalysisStopped);
}

// The whole model's marks look at the flag too: set before they begin, they give up at once.
TEST(Marks, TheWholeModelsMarksLookAtTheFlag)
{
    const std::string text = longProse();
    // Built without the flag, so the exceptions below can come only from the marking.
    const StandardText model = standardText(text, ParagraphRule::EveryLine);
    StopFlag stop;
    stop.request();
    // Both forms are checked: the one that is handed its lists and the one that is not.
    EXPECT_THROW(markedText(text, model, textRepetition(text, ParagraphRule::EveryLine), {}, &stop), AnalysisStopped);
    EXPECT_THROW(markedText(text, model, {}, &stop), AnalysisStopped);
}

// Lists that stopped at their memory budget count the text before one sentence: the repeated
// and echo marks are those of that text alone, so each stands for an occurrence the lists
// count, and their reasons say so; the other kinds go on to the end.
TEST(Marks, ListsThatStopShortMarkOnlyTheTextTheyCount)
{
    const std::string text = longProse();
    const ParagraphRule rule = ParagraphRule::BlankLines;
    const StandardText model = standardText(text, rule);
    // A budget that stops the lists within the first half (the tables' growth comes in steps).
    RepetitionCounter unbounded;
    // What the counter uses for the whole text is the budget to start from; the loop goes down
    // from there.
    unbounded.addText(model);
    RepetitionLists partial;
    // Each step takes off about 1/128, for example 12,800 to 12,699. The added 1 keeps the budget
    // falling below 128, where the division gives 0, and it can never pass below zero: from 1 it
    // goes to 0.
    for (std::uint64_t budget = unbounded.memoryUse(); budget > 0; budget -= budget / 128 + 1) {
        partial = textRepetition(text, rule, budget);
        // The position is empty when the lists reached the end of the text, so it must be tested
        // before its value is read.
        if (partial.stoppedAt && *partial.stoppedAt < text.size() / 2)
            break;
    }
    ASSERT_TRUE(partial.stoppedAt);
    const std::uint64_t stoppedAt = *partial.stoppedAt;
    ASSERT_GT(stoppedAt, 1000u);

    // Compares kind and place but leaves out the reason, which rightly differs: the partial lists
    // speak of "the text the lists count", while those of the cut text speak of the whole of it.
    const auto repetitionMarks = [](const std::vector<Mark>& marks) {
        std::vector<std::tuple<MarkKind, std::uint64_t, std::uint64_t>> found;
        for (const Mark& mark : marks) {
            if (mark.kind == MarkKind::Repeated || mark.kind == MarkKind::Echo)
                found.emplace_back(mark.kind, mark.start, mark.length);
        }
        return found;
    };
    const MarkedText marked = markedText(text, model, partial, {});
    const std::string prefix = text.substr(0, stoppedAt);
    // The reference: the text cut off where the lists stopped, with complete lists of its own.
    // Marks past that point, or counts that included later text, would make the two differ.
    const MarkedText ofPrefix = markedText(prefix, standardText(prefix, rule), textRepetition(prefix, rule), {});
    EXPECT_EQ(repetitionMarks(ofPrefix.marks), repetitionMarks(marked.marks));
    // The lists hold one entry for each echo, so an echo without a mark, or a mark without an
    // echo, shows here.
    EXPECT_EQ(partial.echoes.size(), marked.counts.of(MarkKind::Echo));
    ASSERT_GT(marked.counts.of(MarkKind::Repeated), 10u);
    for (const Mark& mark : marked.marks) {
        if (mark.kind == MarkKind::Repeated) {
            EXPECT_NE(std::string::npos, mark.reason.find(" in the text the lists count")) << mark.reason;
        }
    }
    // Keeps the start of the last mark of a kind, as the marks are in document order; 0 if there
    // is none.
    const auto last = [&](MarkKind kind) {
        std::uint64_t start = 0;
        for (const Mark& mark : marked.marks)
            start = mark.kind == kind ? mark.start : start;
        return start;
    };
    // Passives and bands do not depend on the lists, so the stop must not end them too.
    EXPECT_GT(last(MarkKind::Passive), stoppedAt);
    EXPECT_GT(last(MarkKind::Band), stoppedAt);

    // Piece by piece, the same.
    MarkStreamSettings settings;
    settings.pieceSize = 700;
    settings.threads = 2;
    std::vector<Mark> streamed;
    forEachMark(text, rule, partial, {}, [&](const Mark& mark) { streamed.push_back(mark); }, settings);
    EXPECT_EQ(marked.marks, streamed);
}

// A paragraph far longer than a piece (lines that are not paragraphs, and no blank line) is
// marked in pieces of at most about twice the piece size, cut where its sentences start: the
// marks are the whole model's.
TEST(Marks, ALongParagraphIsMarkedInPiecesCutAtSentences)
{
    std::string text;
    // Without the carriage returns a blank line is exactly two line feeds in a row, which the next
    // loop can find.
    for (const char c : longProse()) {
        if (c != '\r')
            text += c;
    }
    // Takes one line feed from a pair at a time and searches again, so a run of three is reduced
    // to one as well. No blank line remains and the text is a single paragraph.
    while (text.find("\n\n") != std::string::npos)
        text.erase(text.find("\n\n"), 1);
    const ParagraphRule rule = ParagraphRule::BlankLines;
    const StandardText model = standardText(text, rule);
    ASSERT_EQ(1u, model.paragraphs.size());
    const RepetitionLists lists = textRepetition(text, rule);
    const MarkedText whole = markedText(text, model, lists, {});
    MarkStreamSettings settings;
    settings.pieceSize = 700;
    settings.threads = 3;
    std::vector<Mark> streamed;
    const MarkCounts counts
        = forEachMark(text, rule, lists, {}, [&](const Mark& mark) { streamed.push_back(mark); }, settings);
    EXPECT_EQ(whole.counts, counts);
    EXPECT_EQ(whole.marks, streamed);

    std::mutex mutex;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> pieces;
    // Only the ranges of the pieces matter here, so each is rendered as an empty string and the
    // second callback drops it. Rendering happens on several threads at once, hence the lock
    // around the shared list.
    renderMarks(
        text, rule, lists, {},
        [&](const MarkedPiece& piece) {
            const std::lock_guard lock(mutex);
            pieces.emplace_back(piece.from, piece.to);
            return std::string();
        },
        [](std::string&) {}, settings);
    // Pieces are noted in the order in which threads reach them, so they are sorted by their start
    // before neighbours are compared.
    std::sort(pieces.begin(), pieces.end());
    // Nearly 40,000 bytes in pieces of at most 1,400 need more than 20 of them. A paragraph kept
    // whole would give just one.
    ASSERT_GT(pieces.size(), 20u);
    EXPECT_EQ(text.size(), pieces.back().second);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto [from, to] = pieces[i];
        EXPECT_LE(to - from, 2 * settings.pieceSize) << from;
        if (i > 0) {
            // Each piece begins where the one before ends: a gap would lose marks and an overlap
            // would give them twice.
            EXPECT_EQ(pieces[i - 1].second, from);
            EXPECT_TRUE(std::any_of(model.sentences.begin(), model.sentences.end(),
                [&](const StandardSentence& sentence) { return sentence.start == from; }))
                << "piece at " << from << " starts within a sentence";
        }
    }
}

TEST(PlainerWords, TheBuiltInListIsWellFormedAndItsWordsAreLong)
{
    const PlainerWords& list = plainerWords();
    EXPECT_GE(list.phraseCount, 150u);
    // Single words are suggested only on long-word marks, which start at three syllables, as with
    // "utilize".
    for (const auto& [word, plainer] : list.words)
        EXPECT_GE(syllablesOf(word).syllables, 3) << word << " is no long word: it would never be suggested";
    // Phrases are looked up by their first word, and a null pointer means that none begins with
    // it.
    ASSERT_NE(nullptr, list.phrasesStartingWith("in"));
    EXPECT_EQ("because", list.phrasesStartingWith("due")->front().plainer);
}

TEST(PlainerWords, EntriesNotInTheFormNameTheirLine)
{
    // Gives the message back as text, or "no error" when the list was accepted, so a missing
    // exception shows up as an ordinary difference.
    const auto error = [](const char* file) {
        try {
            parsePlainerWords(file);
        } catch (const std::invalid_argument& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    // The comment is skipped as an entry but still counts as a line, so the number matches what an
    // editor shows.
    EXPECT_EQ("plainer words, line 2: no \"=\": in order to", error("# a comment\nin order to\n"));
    // The spaces around both sides are trimmed before the check, so a side of spaces alone is
    // empty, and the message shows the trimmed entry.
    EXPECT_EQ("plainer words, line 1: an empty side: in order to =", error("in order to = \n"));
    EXPECT_EQ("plainer words, line 1: an empty side: = to", error("= to\n"));
    EXPECT_EQ("plainer words, line 1: words must be lower-case letters a-z joined by single spaces: In order = to",
        error("In order = to\n"));
    // A second entry for the same words is refused even when it gives the same plainer word.
    EXPECT_EQ("plainer words, line 2: given twice: a b = c", error("a b = c\na b = c\n"));
    // Lines may end in CR LF. The empty line and the comment add nothing, which leaves one phrase.
    EXPECT_EQ(1u, parsePlainerWords("\r\n# x\r\na b = c\r\n").phraseCount);
}

} // namespace
} // namespace vorlane
