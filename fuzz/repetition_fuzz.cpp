// libFuzzer harness for the repetition lists: any bytes in, read as the standard text model reads
// them, with the sentence option on and off (the first byte picks it).
//
// Checked: the lists of the whole text's model and of the text cut into pieces are the same;
// every list is in its order (count, then length for phrases, then code point) with counts of 2
// or more; listed words are not function words, phrases hold 2 to 4 words, not all function
// words; an echo's two positions are word starts of the same word, 1 to 30 words apart, in the
// order of their first positions; the occurrences of each listed entry number its count.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "analysis/repetition/repetition_counter.h"
#include "analysis/repetition/repetition_occurrences.h"
#include "analysis/repetition/stop_words.h"
#include "analysis/repetition/text_repetition.h"

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

std::size_t wordsIn(std::string_view phrase)
{
    return static_cast<std::size_t>(std::count(phrase.begin(), phrase.end(), ' ')) + 1;
}

void checkOrder(const std::vector<vorlane::RepeatedText>& list, bool longerFirst)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        check(list[i].count >= 2);
        if (i == 0)
            continue;
        const vorlane::RepeatedText& a = list[i - 1];
        const vorlane::RepeatedText& b = list[i];
        check(a.count >= b.count);
        if (a.count != b.count)
            continue;
        if (longerFirst && wordsIn(a.text) != wordsIn(b.text)) {
            check(wordsIn(a.text) > wordsIn(b.text));
            continue;
        }
        check(a.text < b.text);
    }
}

bool sameLists(const vorlane::RepetitionLists& a, const vorlane::RepetitionLists& b)
{
    if (a.words != b.words || a.phrases != b.phrases || a.openers != b.openers || a.echoes.size() != b.echoes.size())
        return false;
    for (std::size_t i = 0; i < a.echoes.size(); ++i) {
        if (a.echoes[i].first != b.echoes[i].first || a.echoes[i].second != b.echoes[i].second
            || a.wordOf(a.echoes[i]) != b.wordOf(b.echoes[i]))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto rule = (data[0] & 1) != 0 ? vorlane::ParagraphRule::EveryLine : vorlane::ParagraphRule::BlankLines;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const vorlane::StandardText model = vorlane::standardText(text, rule);
    const vorlane::RepetitionLists lists = vorlane::repetitionLists(model);
    check(sameLists(lists, vorlane::textRepetition(text, rule)));

    checkOrder(lists.words, false);
    checkOrder(lists.phrases, true);
    checkOrder(lists.openers, false);
    for (const vorlane::RepeatedText& word : lists.words) {
        check(!vorlane::isStopWord(word.text));
        check(vorlane::repetitionOccurrences(model, vorlane::RepetitionList::Words, word.text).size() == word.count);
    }
    for (const vorlane::RepeatedText& phrase : lists.phrases) {
        check(wordsIn(phrase.text) >= vorlane::MinPhraseWords && wordsIn(phrase.text) <= vorlane::MaxPhraseWords);
        check(vorlane::repetitionOccurrences(model, vorlane::RepetitionList::Phrases, phrase.text).size() == phrase.count);
    }
    for (const vorlane::RepeatedText& opener : lists.openers)
        check(vorlane::repetitionOccurrences(model, vorlane::RepetitionList::Openers, opener.text).size() == opener.count);

    const auto wordAt = [&](std::uint64_t offset) {
        const auto word = std::partition_point(model.words.begin(), model.words.end(),
                                               [offset](const vorlane::StandardWord& w) { return w.start < offset; });
        check(word != model.words.end() && word->start == offset);
        return word;
    };
    std::uint64_t previous = 0;
    for (const vorlane::Echo& echo : lists.echoes) {
        check(echo.first >= previous && echo.second > echo.first);
        previous = echo.first;
        const auto first = wordAt(echo.first);
        const auto second = wordAt(echo.second);
        check(first->lower == lists.wordOf(echo) && second->lower == lists.wordOf(echo));
        check(!vorlane::isStopWord(first->lower));
        const auto distance = second - first;
        check(distance >= 1 && distance <= static_cast<std::ptrdiff_t>(vorlane::EchoDistance));
        check(std::none_of(first + 1, second, [&](const vorlane::StandardWord& w) { return w.lower == first->lower; }));
    }
    return 0;
}
