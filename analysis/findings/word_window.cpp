/*
 * Prepares words for rules that look at neighbours. append() adds a model's words, join() then
 * tests the text between each pair, and keyBefore() and keyAfter() give a neighbour's key only
 * across gaps that passed, so they need join() first. The window points into the models it was
 * given, which must outlive it.
 */
#include "word_window.h"

namespace vorlane {

namespace {

constexpr std::string_view CurlyApostrophe = "\xE2\x80\x99";
constexpr std::string_view NoBreakSpace = "\xC2\xA0";

} // namespace

// An empty gap joins, and so does "\r\n", which counts as one line break; "\n\n" and ", " do not.
bool joinsWords(std::string_view gap)
{
    int lineBreaks = 0;
    for (std::size_t pos = 0; pos < gap.size();) {
        const char c = gap[pos];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++pos;
        } else if (c == '\n') {
            if (++lineBreaks > 1)
                return false;
            ++pos;
        } else if (gap.substr(pos, NoBreakSpace.size()) == NoBreakSpace) {
            pos += NoBreakSpace.size();
        } else {
            return false;
        }
    }
    return true;
}

void WordWindow::append(const StandardText& model)
{
    const std::size_t first = words.size();
    words.reserve(first + model.words.size());
    for (const StandardWord& word : model.words) {
        WindowWord shown;
        shown.word = &word;
        shown.key = word.lower;
        if (word.lower.find(CurlyApostrophe) != std::string::npos) {
            std::string straight = word.lower;
            for (std::size_t pos; (pos = straight.find(CurlyApostrophe)) != std::string::npos;)
                straight.replace(pos, CurlyApostrophe.size(), "'");
            // A deque leaves its strings in place as it grows at the end, so keys that view
            // earlier ones stay valid.
            shown.key = straightKeys.emplace_back(std::move(straight));
        }
        const char firstByte = word.start < text.size() ? text[word.start] : '\0';
        shown.capitalised = firstByte >= 'A' && firstByte <= 'Z';
        words.push_back(shown);
    }
    for (const StandardSentence& sentence : model.sentences) {
        // firstWord counts from this model's first word, so the words appended before shift it by
        // first.
        if (sentence.firstWord < model.words.size())
            words[first + sentence.firstWord].sentenceStart = true;
    }
}

void WordWindow::join()
{
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        const StandardWord& word = *words[i].word;
        const std::uint64_t gapStart = word.start + word.length;
        const std::uint64_t gapEnd = words[i + 1].word->start;
        // The bounds are tested first because the length is unsigned and would wrap for words that
        // overlap.
        words[i].joinedToNext
            = gapStart <= gapEnd && gapEnd <= text.size() && joinsWords(text.substr(gapStart, gapEnd - gapStart));
    }
    if (!words.empty())
        words.back().joinedToNext = false;
}

std::string_view WordWindow::keyBefore(std::size_t index) const
{
    if (index == 0 || index > words.size() || !words[index - 1].joinedToNext)
        return {};
    return words[index - 1].key;
}

// With ahead 2, both the word at index and the one after it must be joined to their next.
std::string_view WordWindow::keyAfter(std::size_t index, std::size_t ahead) const
{
    for (std::size_t step = 0; step < ahead; ++step) {
        if (index + step >= words.size() || !words[index + step].joinedToNext)
            return {};
    }
    return index + ahead < words.size() ? words[index + ahead].key : std::string_view();
}

} // namespace vorlane
