/*
 * Walks the window's own words once and asks at each whether a passive, a qualifier, an adverb or
 * a wordy phrase starts there. The matchers only read the window: they compare the keys of
 * neighbouring words and answer with an end index, a length, a yes or no, or a list entry, which
 * the walk turns into a mark. A word gets a qualifier or an adverb mark, not both, while passive
 * and wordy marks are found independently and may cover the same words.
 */
#include "english_style.h"

#include <array>

#include "analysis/findings/plainer_words.h"

namespace vorlane {

using namespace english;

namespace {

constexpr std::string_view PassiveReason = "Passive voice: it says what was done, not who did it";
constexpr std::string_view AdverbReason = "Adverb: a stronger verb or adjective may say it better";
constexpr std::string_view QualifierReason = "Qualifier: the sentence often reads stronger without it";
// The plainer choice of entries that need no replacement. wordyReason() compares the whole text,
// so an entry spelled differently would be quoted as if it were a replacement.
constexpr std::string_view LeaveOut = "(leave out)";

// At most this many adverbs and the like between an auxiliary and its participle.
constexpr int MaxPassiveGapWords = 3;

// Both ends are inclusive indexes into window.words, and white space between the words counts:
// words at 10 and 17, the second 5 long, give start 10 and length 17 + 5 - 10 = 12.
Mark markOf(MarkKind kind, const WordWindow& window, std::size_t first, std::size_t last, std::string_view reason,
    std::string_view suggestion = {})
{
    const StandardWord& from = *window.words[first].word;
    const StandardWord& to = *window.words[last].word;
    Mark mark;
    mark.kind = kind;
    mark.start = from.start;
    mark.length = to.start + to.length - from.start;
    mark.reason = reason;
    mark.suggestion = suggestion;
    return mark;
}

// The last word of a passive that starts with the auxiliary at `first`, or `first` when none does.
std::size_t passiveEnd(const WordWindow& window, std::size_t first)
{
    const std::string_view auxiliary = window.words[first].key;
    const bool get = isGetForm(auxiliary);
    if (!get && !isBeForm(auxiliary))
        return first;
    int gapWords = 0;
    std::size_t at = first + 1;
    // Stops at the participle, at the end of the window or where the words are no longer joined.
    // In "was not quickly taken" both middle words pass as gap words, and the loop breaks with
    // `at` three past `first`.
    for (; at < window.words.size() && window.words[at - 1].joinedToNext; ++at) {
        const std::string_view key = window.words[at].key;
        if (isParticiple(key))
            break;
        // Further forms of "be" cost nothing from the gap allowance. After "get" this test is
        // skipped, so "being" counts as a gap word there.
        if (!get && isBeChainForm(key))
            continue;
        // Has to come before the -ly test: "really" and "fairly" end in -ly as well and would
        // otherwise pass as gap adverbs.
        if (isDegreeWordInGap(key))
            return first; // "was very tired": an adjective
        const bool adverb = endsInLy(key) && !isLyNonAdverb(key);
        if (!(adverb || isPassiveGapWord(key)) || ++gapWords > MaxPassiveGapWords)
            return first;
    }
    if (at >= window.words.size() || !window.words[at - 1].joinedToNext)
        return first;
    const std::string_view participle = window.words[at].key;
    if (!isParticiple(participle) || participle == "born")
        return first;
    const std::string_view next = window.keyAfter(at);
    if (participle == "supposed" && next == "to")
        return first;
    if (participle == "used" && next == "to") {
        // "used to the noise", "used to working": the state; "used to cut": the passive.
        const std::string_view object = window.keyAfter(at, 2);
        if (isDeterminer(object) || isFunctionWord(object) || object.ends_with("ing"))
            return first;
    }
    if (isStateParticiple(participle) && next != "by")
        return first;
    // Unlike a state word, an idiom is dropped even before "by": "got stuck by" passes the test
    // above and ends here. After "be" this list is not asked, so "was lost" stays a passive.
    if (get && isGetIdiom(participle))
        return first;
    return at;
}

// The multi-word qualifiers; the rules for their neighbours are in qualifierEnd().
constexpr std::array<std::array<std::string_view, 4>, 16> QualifierPhrases = {{
    {"to", "a", "certain", "extent"},
    {"a", "little", "bit"},
    {"more", "or", "less"},
    {"to", "some", "extent"},
    {"in", "a", "sense"},
    {"so", "to", "speak"},
    {"as", "it", "were"},
    {"needless", "to", "say"},
    {"kind", "of"},
    {"sort", "of"},
    {"a", "bit"},
    {"i", "think"},
    {"i", "believe"},
    {"i", "guess"},
    {"i", "suppose"},
    {"of", "course"},
}};

// The number of words of the multi-word qualifier at `first`, or 0.
std::size_t qualifierPhraseLength(const WordWindow& window, std::size_t first)
{
    // No phrase in the table is the beginning of another, so at most one can match at a word and
    // the order of the rows does not matter. A new entry that extends another would have to come
    // before it.
    for (const auto& phrase : QualifierPhrases) {
        // Rows are four wide and shorter phrases leave the remaining cells empty, so "kind of"
        // counts 2.
        std::size_t length = 0;
        while (length < phrase.size() && !phrase[length].empty())
            ++length;
        bool matches = true;
        for (std::size_t i = 0; i < length && matches; ++i) {
            const std::size_t at = first + i;
            matches = at < window.words.size() && window.words[at].key == phrase[i]
                && (i == 0 || window.words[at - 1].joinedToNext);
        }
        if (!matches)
            continue;
        const std::string_view before = window.keyBefore(first);
        const std::string_view after = window.keyAfter(first + length - 1);
        const std::string_view head = phrase[0];
        if ((head == "kind" || head == "sort") && isDeterminer(before))
            continue; // "that kind of music"
        if ((head == "a" || head == "kind" || head == "sort") && after == "of")
            continue; // "a bit of cake"
        if (head == "i" && (after == "about" || after == "of"))
            continue; // "I think about it": thinking, not a hedge
        return length;
    }
    return 0;
}

// Whether the one word at `at` is a qualifier where it stands.
bool isQualifierWord(const WordWindow& window, std::size_t at)
{
    const std::string_view key = window.words[at].key;
    const std::string_view before = window.keyBefore(at);
    if (isAlwaysQualifier(key))
        return true;
    if (key == "very")
        return !(isDeterminer(before) && before != "a" && before != "an"); // "the very man"
    if (key == "just")
        return !isDeterminer(before) && before != "more" && before != "most"; // "a just cause"
    if (key == "rather") {
        const std::string_view after = window.keyAfter(at);
        return after != "than" && before != "would" && before != "had" && !before.ends_with("'d");
    }
    if (isSentenceHedge(key))
        return window.words[at].sentenceStart;
    if (isGradingQualifier(key)) {
        // It grades the word after it: "fairly easy", not "treated everyone fairly."
        const std::string_view after = window.keyAfter(at);
        if (after.empty() || isFunctionWord(after))
            return false;
        return key != "pretty" || (!isDeterminer(before) && before != "so" && before != "very" && before != "too");
    }
    return false;
}

bool isAdverb(const WordWindow& window, std::size_t at)
{
    const WindowWord& word = window.words[at];
    // Grading words are not refused here: "fairly" before a full stop is turned down by
    // isQualifierWord() and then becomes an adverb.
    if (!endsInLy(word.key) || isLyNonAdverb(word.key) || isAlwaysQualifier(word.key))
        return false;
    if (word.capitalised && !word.sentenceStart)
        return false; // a name: "Kelly", "Emily"
    if (word.key == "only" && isDeterminer(window.keyBefore(at)))
        return false; // "the only way"
    return true;
}

// The last word of the wordy phrase at `first` and its entry, or null.
const WordyPhrase* wordyPhraseAt(const WordWindow& window, std::size_t first, std::size_t& last)
{
    const std::vector<WordyPhrase>* phrases = plainerWords().phrasesStartingWith(window.words[first].key);
    if (phrases == nullptr)
        return nullptr;
    // The first match wins, so which of two entries with a common beginning is found depends on
    // the order of the list.
    for (const WordyPhrase& phrase : *phrases) {
        bool matches = first + phrase.words.size() <= window.words.size();
        for (std::size_t i = 1; i < phrase.words.size() && matches; ++i)
            matches = window.words[first + i - 1].joinedToNext && window.words[first + i].key == phrase.words[i];
        if (matches) {
            last = first + phrase.words.size() - 1;
            return &phrase;
        }
    }
    return nullptr;
}

std::string wordyReason(const WordyPhrase& phrase)
{
    if (phrase.plainer == LeaveOut)
        return "Wordy: the sentence says the same without it";
    // Curly quotation marks as UTF-8 bytes. A hex escape takes in the hex digits that follow it,
    // so text right after one must not start with such a character.
    return "Wordy: \xE2\x80\x9C" + phrase.plainer + "\xE2\x80\x9D says the same";
}

} // namespace

void findEnglishStyleMarks(const WordWindow& window, std::vector<Mark>& marks, const StopFlag* stop)
{
    StopChecks checks(stop);
    // Each rule resumes after the words its last mark took, so marks of one kind never overlap.
    std::size_t passiveFrom = window.ownBegin;
    std::size_t qualifierFrom = window.ownBegin;
    std::size_t wordyFrom = window.ownBegin;
    // Marks start only at own words, but the matchers may read, and a mark may reach, words of the
    // window from ownEnd on.
    for (std::size_t at = window.ownBegin; at < window.ownEnd; ++at) {
        checks.at(window.words[at].word->start);
        if (at >= passiveFrom) {
            const std::size_t last = passiveEnd(window, at);
            if (last != at) {
                marks.push_back(markOf(MarkKind::Passive, window, at, last, PassiveReason));
                // "was being watched" gives one mark: "being" could start a passive of its own,
                // but the cursor already stands past "watched".
                passiveFrom = last + 1;
            }
        }
        bool qualifier = false;
        if (at >= qualifierFrom) {
            if (const std::size_t length = qualifierPhraseLength(window, at); length > 0) {
                marks.push_back(markOf(MarkKind::Qualifier, window, at, at + length - 1, QualifierReason));
                qualifierFrom = at + length;
                qualifier = true;
            } else if (isQualifierWord(window, at)) {
                marks.push_back(markOf(MarkKind::Qualifier, window, at, at, QualifierReason));
                qualifier = true;
            }
        }
        // The cursor test keeps the later words of a multi-word qualifier from being marked as
        // adverbs; `qualifier` only covers the word at which a mark was just made.
        if (!qualifier && at >= qualifierFrom && isAdverb(window, at))
            marks.push_back(markOf(MarkKind::Adverb, window, at, at, AdverbReason));
        if (at >= wordyFrom) {
            std::size_t last = at;
            if (const WordyPhrase* phrase = wordyPhraseAt(window, at, last)) {
                marks.push_back(markOf(MarkKind::Wordy, window, at, last, wordyReason(*phrase), phrase->plainer));
                wordyFrom = last + 1;
            }
        }
    }
}

} // namespace vorlane
