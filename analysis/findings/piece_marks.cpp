/*
 * Turns one stretch of the text into its marks. pieceMarks() runs the rules one after another,
 * each adding to the same vector, and sorts the whole at the end, so no rule has to care where its
 * marks land among the others. The band, long word and repeated rules walk the piece's own model;
 * the echo rule starts from the lists of the whole text and looks its words up in the window,
 * which may hold words from outside the piece. RepetitionIndex answers the repeated rule's
 * look-ups from hash tables that hold entry numbers instead of texts.
 */
#include "piece_marks.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <optional>

#include "analysis/findings/english_style.h"
#include "analysis/findings/mark_summary.h"
#include "analysis/findings/plainer_words.h"

namespace vorlane {

namespace {

constexpr std::string_view OpenQuote = "\xE2\x80\x9C";
constexpr std::string_view CloseQuote = "\xE2\x80\x9D";

std::string quoted(std::string_view text)
{
    std::string result(OpenQuote);
    result.append(text).append(CloseQuote);
    return result;
}

// A grade with one decimal and a "." whatever the locale: "12.4".
std::string gradeText(double grade)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, grade, std::chars_format::fixed, 1);
    return std::string(buffer, result.ptr);
}

// Easy ends at the plain "Sentence": addBandMarks() gets here with it only for a sentence marked
// for being above the target.
std::string_view bandWords(SentenceBand band)
{
    switch (band) {
    case SentenceBand::Light:
        return "Fairly hard sentence";
    case SentenceBand::Stronger:
        return "Hard sentence";
    case SentenceBand::Strongest:
        return "Very hard sentence";
    case SentenceBand::Easy:
        break;
    }
    return "Sentence";
}

void addBandMarks(const StandardText& model, const MarkOptions& options, std::vector<Mark>& marks, StopChecks checks)
{
    for (const StandardSentence& sentence : model.sentences) {
        checks.at(sentence.start);
        const SentenceBand band = sentenceBandOf(sentence.grade, sentence.words);
        // A sentence can be above the target and still Easy: grade 7.2 with a target of 4 to 6
        // gets a mark with band Easy. The word minimum is tested here because the target does not
        // go through sentenceBandOf().
        const bool above = options.target && sentence.words >= MinBandedWords && sentence.grade > options.target->high;
        if (band == SentenceBand::Easy && !above)
            continue;
        Mark mark;
        mark.kind = MarkKind::Band;
        mark.start = sentence.start;
        mark.length = sentence.length;
        mark.band = band;
        mark.aboveTarget = above;
        // The band comes from the unrounded grade while the text shows one decimal: 11.96 is still
        // Light, yet reads "Fairly hard sentence: grade 12.0".
        mark.reason = std::string(bandWords(band)) + ": grade " + gradeText(sentence.grade);
        if (above) {
            mark.reason += ", above your target of " + targetRangeText(*options.target);
        }
        marks.push_back(std::move(mark));
    }
}

void addLongWordMarks(const StandardText& model, bool english, std::vector<Mark>& marks, StopChecks checks)
{
    for (const StandardWord& word : model.words) {
        checks.at(word.start);
        if (word.syllables < 3)
            continue;
        Mark mark;
        mark.kind = MarkKind::LongWord;
        mark.start = word.start;
        mark.length = word.length;
        mark.reason = "Long word: " + std::to_string(word.syllables) + " syllables";
        if (english) {
            if (const std::string* plainer = plainerWords().plainerWord(word.lower))
                mark.suggestion = *plainer;
        }
        marks.push_back(std::move(mark));
    }
}

std::string timesText(std::uint64_t count)
{
    return count == 2 ? "twice" : std::to_string(count) + " times";
}

void addRepeatedMarks(
    const StandardText& model, const RepetitionIndex& repetition, std::vector<Mark>& marks, StopChecks checks)
{
    const std::vector<StandardWord>& words = model.words;
    const std::optional<std::uint64_t> stoppedAt = repetition.lists().stoppedAt;
    const std::string_view where = stoppedAt ? " in the text the lists count" : " in the text";
    std::string key;
    for (const StandardSentence& sentence : model.sentences) {
        // Lists that stop short count no sentence from the one where they stop.
        if (stoppedAt && sentence.start >= *stoppedAt)
            break;
        checks.at(sentence.start);
        const std::size_t begin = std::min<std::size_t>(sentence.firstWord, words.size());
        const std::size_t end = std::min<std::size_t>(begin + static_cast<std::size_t>(sentence.words), words.size());
        for (std::size_t at = begin; at < end;) {
            // The phrase of up to MaxPhraseWords words from here, and where each shorter one ends.
            std::size_t lengths[MaxPhraseWords + 1] = {};
            key = words[at].lower;
            lengths[1] = key.size();
            const std::size_t longest = std::min(MaxPhraseWords, end - at);
            for (std::size_t n = 2; n <= longest; ++n) {
                key += ' ';
                key += words[at + n - 1].lower;
                lengths[n] = key.size();
            }
            std::size_t taken = 0;
            const RepeatedText* entry = nullptr;
            for (std::size_t n = longest; n >= MinPhraseWords && entry == nullptr; --n) {
                entry = repetition.phrase(std::string_view(key).substr(0, lengths[n]));
                taken = n;
            }
            if (entry == nullptr) {
                entry = repetition.word(words[at].lower);
                taken = 1;
            }
            if (entry == nullptr) {
                ++at;
                continue;
            }
            const StandardWord& last = words[at + taken - 1];
            Mark mark;
            mark.kind = MarkKind::Repeated;
            mark.start = words[at].start;
            // From the first word's start to the last word's end, gaps included: words at 100 and
            // 108, the last 5 bytes long, give 13 bytes.
            mark.length = last.start + last.length - words[at].start;
            mark.reason = quoted(entry->text) + " occurs " + timesText(entry->count) + std::string(where);
            marks.push_back(std::move(mark));
            // Going on after the taken words keeps a listed word inside a marked phrase, or a
            // phrase that overlaps it, from being marked as well.
            at += taken;
        }
    }
}

// The index of the window's word that starts at `offset`, or npos.
std::size_t windowWordAt(const WordWindow& window, std::uint64_t offset)
{
    const auto found = std::lower_bound(window.words.begin(), window.words.end(), offset,
        [](const WindowWord& word, std::uint64_t at) { return word.word->start < at; });
    if (found == window.words.end() || found->word->start != offset)
        return std::string_view::npos;
    return static_cast<std::size_t>(found - window.words.begin());
}

// An echo belongs to the piece that holds its second word: for a piece [1000, 2000), one from 990
// to 1010 is marked here, one from 1990 to 2015 is not. The binary searches need the echoes in
// order of their first word.
void addEchoMarks(const MarkPiece& piece, const RepetitionLists& lists, std::vector<Mark>& marks, StopChecks checks)
{
    const std::vector<Echo>& echoes = lists.echoes;
    const auto byFirst = [](const Echo& echo, std::uint64_t at) { return echo.first < at; };
    const auto firstInPiece = std::lower_bound(echoes.begin(), echoes.end(), piece.from, byFirst);
    const auto pastPiece = std::lower_bound(firstInPiece, echoes.end(), piece.to, byFirst);
    // Each word is the first of one echo at most, and an echo reaches EchoDistance words: of
    // the echoes that start before the piece, only the last few can end inside it.
    const auto back = std::min<std::ptrdiff_t>(firstInPiece - echoes.begin(), EchoDistance);
    for (auto echo = firstInPiece - back; echo != pastPiece; ++echo) {
        checks.at(echo->second);
        if (echo->second < piece.from || echo->second >= piece.to)
            continue;
        const std::size_t second = windowWordAt(*piece.window, echo->second);
        if (second == std::string_view::npos)
            continue; // no word of the model starts there: lists made on another text
        const std::size_t first = windowWordAt(*piece.window, echo->first);
        const std::string& word = lists.wordOf(*echo);
        Mark mark;
        mark.kind = MarkKind::Echo;
        mark.start = echo->second;
        mark.length = piece.window->words[second].word->length;
        // The first word may lie outside the window's context and then has no index, so no
        // distance can be counted. Otherwise indexes 10 and 13 give "3 words after the last one".
        if (first == std::string_view::npos || first >= second) {
            mark.reason = quoted(word) + " again within " + std::to_string(EchoDistance) + " words";
        } else if (second - first == 1) {
            mark.reason = quoted(word) + " again, right after the last one";
        } else {
            mark.reason = quoted(word) + " again, " + std::to_string(second - first) + " words after the last one";
        }
        marks.push_back(std::move(mark));
    }
}

} // namespace

// The tables hold positions in the lists' vectors, so the lists must not change while the index is
// in use.
RepetitionIndex::RepetitionIndex(const RepetitionLists& lists)
    : m_lists(lists), m_words(build(lists.words)), m_phrases(build(lists.phrases))
{
}

RepetitionIndex::Slots RepetitionIndex::build(const std::vector<RepeatedText>& entries)
{
    // A power of two, so that size - 1 works as a mask, and at least twice the entries: 20 entries
    // give 64 slots, none give 16. Empty slots therefore always remain, and the probing here and
    // in find() ends at one.
    std::size_t size = 16;
    while (size < entries.size() * 2)
        size *= 2;
    Slots slots(size, 0);
    for (std::size_t index = 0; index < entries.size(); ++index) {
        std::size_t slot = std::hash<std::string_view>{}(entries[index].text) & (size - 1);
        while (slots[slot] != 0)
            slot = (slot + 1) & (size - 1);
        slots[slot] = static_cast<std::uint32_t>(index + 1);
    }
    return slots;
}

const RepeatedText* RepetitionIndex::find(
    const Slots& slots, const std::vector<RepeatedText>& entries, std::string_view text)
{
    const std::size_t mask = slots.size() - 1;
    // Probes as build() does, from the same hash in the same steps, so a listed text is met before
    // the first empty slot, and reaching that slot means it is not listed. The texts are compared
    // because different ones can share a starting slot.
    for (std::size_t slot = std::hash<std::string_view>{}(text)&mask; slots[slot] != 0; slot = (slot + 1) & mask) {
        const RepeatedText& entry = entries[slots[slot] - 1];
        if (entry.text == text)
            return &entry;
    }
    return nullptr;
}

bool markPrecedes(const Mark& a, const Mark& b)
{
    if (a.start != b.start)
        return a.start < b.start;
    if (a.length != b.length)
        return a.length > b.length;
    return a.kind < b.kind;
}

std::vector<Mark> pieceMarks(const MarkPiece& piece, const RepetitionIndex& repetition, const MarkOptions& options)
{
    const bool english = isEnglishLanguage(options.language);
    std::vector<Mark> marks;
    const StopChecks checks(piece.stop);
    addBandMarks(*piece.model, options, marks, checks);
    addLongWordMarks(*piece.model, english, marks, checks);
    addRepeatedMarks(*piece.model, repetition, marks, checks);
    addEchoMarks(piece, repetition.lists(), marks, checks);
    if (english)
        findEnglishStyleMarks(*piece.window, marks, piece.stop);
    // Stable, so marks equal in start, length and kind stay in the order the rules added them.
    std::stable_sort(marks.begin(), marks.end(), markPrecedes);
    return marks;
}

} // namespace vorlane
