/*
 * Compares two drafts in passes: figures by measure key, then sentences by fingerprint, then what
 * is left by words. sameSentences() pairs equal fingerprints, inPlace() picks the pairs that kept
 * their order, and compareDrafts() uses those as cuts, giving StretchAligner the unmatched
 * sentences between them. The aligner appends to one shared list in text order, which the final
 * stable sort relies on for changes of equal grade.
 */
#include "draft_comparison.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>

namespace vorlane::history {

namespace {

// The newer draft's figures come first, then the leftovers of the older one. A difference is
// filled in only when both values exist, so a measure missing or undefined on one side leaves
// `change` empty.
std::vector<FigureChange> figureChanges(const DraftRecord& older, const DraftRecord& newer)
{
    std::vector<FigureChange> changes;
    for (const DraftFigure& figure : newer.figures) {
        FigureChange change{figure.measure, figureValue(older.figures, figure.measure), figure.value, {}};
        changes.push_back(change);
    }
    for (const DraftFigure& figure : older.figures) {
        const bool listed = std::any_of(changes.begin(), changes.end(),
            [&](const FigureChange& change) { return change.measure == figure.measure; });
        if (!listed)
            changes.push_back({figure.measure, figure.value, std::nullopt, {}});
    }
    for (FigureChange& change : changes) {
        if (change.before && change.after)
            change.change = *change.after - *change.before;
    }
    return changes;
}

// A sentence's words for comparing: runs of ASCII letters, digits and apostrophes or of bytes
// of other characters (UTF-8), ASCII letters in small letters, as sorted fingerprints.
std::vector<std::size_t> wordsOf(std::string_view text)
{
    std::vector<std::size_t> words;
    std::string word;
    const auto flush = [&] {
        if (!word.empty())
            words.push_back(std::hash<std::string>{}(word));
        word.clear();
    };
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up join the same run as letters, so "café" stays one word; only ASCII
        // capitals are lowered, "Don't" becoming "don't".
        if ((byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '\'' || byte >= 0x80)
            word += c;
        else if (byte >= 'A' && byte <= 'Z')
            word += static_cast<char>(byte - 'A' + 'a');
        else
            flush();
    }
    // The last word has no separator after it when the text ends in a letter.
    flush();
    std::sort(words.begin(), words.end());
    return words;
}

// Walks both sorted lists once, stepping past the smaller value. A repeated word counts as often
// as it occurs in both, so {1, 1, 2} and {1, 2, 2} share 2.
std::size_t sharedWords(const std::vector<std::size_t>& a, const std::vector<std::size_t>& b)
{
    std::size_t shared = 0;
    for (auto i = a.begin(), j = b.begin(); i != a.end() && j != b.end();) {
        if (*i < *j) {
            ++i;
        } else if (*j < *i) {
            ++j;
        } else {
            ++shared;
            ++i;
            ++j;
        }
    }
    return shared;
}

// Merges rather than appends, so that the word list of two sentences stays sorted for
// sharedWords().
std::vector<std::size_t> joined(const std::vector<std::size_t>& a, const std::vector<std::size_t>& b)
{
    std::vector<std::size_t> both;
    both.reserve(a.size() + b.size());
    std::merge(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(both));
    return both;
}

// How well two word lists match as an edit of each other: twice the shared words (the pair's
// weight in the alignment), or none when they share fewer than half of their words.
std::optional<double> editWeight(const std::vector<std::size_t>& a, const std::vector<std::size_t>& b)
{
    // Two empty lists would otherwise pass the limit below with weight 0, as 0 is not less than 0.
    if (a.empty() || b.empty())
        return std::nullopt;
    // With 4 and 6 words the limit is 5: 3 shared words weigh 6 and pass, 2 weigh 4 and do not.
    const double shared = 2.0 * static_cast<double>(sharedWords(a, b));
    if (shared < 0.5 * static_cast<double>(a.size() + b.size()))
        return std::nullopt;
    return shared;
}

// Sentence pairs (older index, newer index) of the same fingerprint, in newer order: the k-th
// sentence of a fingerprint in the older draft with the k-th of it in the newer one.
std::vector<std::pair<std::size_t, std::size_t>> sameSentences(
    const std::vector<DraftSentence>& older, const std::vector<DraftSentence>& newer)
{
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> olderByHash;
    // Filled from the end so that pop_back() hands out the earliest one first: with a fingerprint
    // at older 1 and 4 and newer 0, 2 and 5, the pairs are (1, 0) and (4, 2), and newer 5 stays
    // without a twin.
    for (std::size_t i = older.size(); i-- > 0;)
        olderByHash[older[i].hash].push_back(i); // the first of each fingerprint at the back
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t j = 0; j < newer.size(); ++j) {
        auto found = olderByHash.find(newer[j].hash);
        if (found == olderByHash.end() || found->second.empty())
            continue;
        pairs.emplace_back(found->second.back(), j);
        found->second.pop_back();
    }
    return pairs;
}

// The longest run of `pairs` (in newer order) whose older indices rise too: the sentences that
// stayed in place. The others moved.
std::vector<std::pair<std::size_t, std::size_t>> inPlace(const std::vector<std::pair<std::size_t, std::size_t>>& pairs)
{
    std::vector<std::size_t> tails; // index into pairs of the smallest tail of each run length
    std::vector<std::size_t> before(pairs.size(), SIZE_MAX);
    // Finds the longest rising run in O(n log n). For older indices 0, 3, 1, 2, the 3 is first the
    // tail of length 2, then 1 replaces it, and 2 extends the run to length 3, so 0, 1, 2 stayed
    // and 3 moved.
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const auto at = std::lower_bound(tails.begin(), tails.end(), pairs[k].first,
            [&](std::size_t tail, std::size_t older) { return pairs[tail].first < older; });
        // Remembers the predecessor now, as a later pair may overwrite that tail.
        if (at != tails.begin())
            before[k] = *(at - 1);
        if (at == tails.end())
            tails.push_back(k);
        else
            *at = k;
    }
    std::vector<std::pair<std::size_t, std::size_t>> run;
    for (std::size_t k = tails.empty() ? SIZE_MAX : tails.back(); k != SIZE_MAX; k = before[k])
        run.push_back(pairs[k]);
    std::reverse(run.begin(), run.end());
    return run;
}

// One stretch between sentences that stayed: the indices of its sentences that have no twin.
struct Stretch {
    std::vector<std::size_t> older;
    std::vector<std::size_t> newer;
};

// Stretches larger than this (older times newer sentences) are not aligned: their sentences
// are listed as removed and added. A rewrite that large is no edit of sentences.
constexpr std::size_t MaxAlignedPairs = 250'000;

class StretchAligner {
public:
    StretchAligner(const DraftRecord& older, const DraftRecord& newer, std::vector<SentenceChange>& changes)
        : m_older(older.sentences), m_newer(newer.sentences), m_changes(changes)
    {
    }

    void align(const Stretch& stretch)
    {
        // Word alignment reads the texts without a check, so one missing text on either side rules
        // it out for the whole stretch.
        const bool textsKept = std::all_of(stretch.older.begin(), stretch.older.end(),
                                   [&](std::size_t i) { return m_older[i].text.has_value(); })
            && std::all_of(
                stretch.newer.begin(), stretch.newer.end(), [&](std::size_t j) { return m_newer[j].text.has_value(); });
        // Size is tested before texts: 500 by 500 sentences can still be aligned, while 501 by 500
        // make 250,500 pairs and are listed apart.
        if (stretch.older.empty() || stretch.newer.empty()
            || stretch.older.size() * stretch.newer.size() > MaxAlignedPairs)
            listApart(stretch.older, stretch.newer);
        else if (!textsKept)
            pairInOrder(stretch);
        else
            alignByWords(stretch);
    }

private:
    // Copies the sentences into the change, so the comparison does not depend on the two drafts
    // afterwards.
    void add(SentenceChangeKind kind, std::vector<std::size_t> older, std::vector<std::size_t> newer)
    {
        SentenceChange change;
        change.kind = kind;
        for (const std::size_t i : older)
            change.before.push_back(m_older[i]);
        for (const std::size_t j : newer)
            change.after.push_back(m_newer[j]);
        m_changes.push_back(std::move(change));
    }

    void listApart(const std::vector<std::size_t>& older, const std::vector<std::size_t>& newer)
    {
        for (const std::size_t i : older)
            add(SentenceChangeKind::Removed, {i}, {});
        for (const std::size_t j : newer)
            add(SentenceChangeKind::Added, {}, {j});
    }

    void pairInOrder(const Stretch& stretch)
    {
        // With 3 older and 2 newer sentences, two pairs are Changed and the third older one is
        // Removed.
        const std::size_t pairs = std::min(stretch.older.size(), stretch.newer.size());
        for (std::size_t k = 0; k < pairs; ++k)
            add(SentenceChangeKind::Changed, {stretch.older[k]}, {stretch.newer[k]});
        listApart({stretch.older.begin() + static_cast<std::ptrdiff_t>(pairs), stretch.older.end()},
            {stretch.newer.begin() + static_cast<std::ptrdiff_t>(pairs), stretch.newer.end()});
    }

    // The pairing of most shared words, by dynamic programming over the stretch: each step
    // takes one older sentence (removed), one newer (added), or an edit of one for one, one
    // for two or two for one. An edit of two costs a little, so that one for one wins a tie.
    void alignByWords(const Stretch& stretch)
    {
        enum Step : std::uint8_t { None, Removed, Added, OneForOne, OneForTwo, TwoForOne };
        const std::size_t m = stretch.older.size();
        const std::size_t n = stretch.newer.size();
        std::vector<std::vector<std::size_t>> olderWords;
        std::vector<std::vector<std::size_t>> newerWords;
        for (const std::size_t i : stretch.older)
            olderWords.push_back(wordsOf(*m_older[i].text));
        for (const std::size_t j : stretch.newer)
            newerWords.push_back(wordsOf(*m_newer[j].text));

        const auto cell = [n](std::size_t i, std::size_t j) { return i * (n + 1) + j; };
        // Cell (i, j) holds the highest weight reachable for the first i older and first j newer
        // sentences; along row 0 and column 0 only additions or removals are possible.
        std::vector<double> best((m + 1) * (n + 1), 0);
        std::vector<Step> step((m + 1) * (n + 1), None);
        for (std::size_t i = 0; i <= m; ++i) {
            for (std::size_t j = 0; j <= n; ++j) {
                if (i == 0 && j == 0)
                    continue;
                // Below every reachable score, so the first candidate is taken even at 0. Later
                // ones must be strictly better, so the order of the tries settles ties: an edit
                // before a removal, a removal before an addition.
                double score = -1;
                Step chosen = None;
                const auto consider = [&](double candidate, Step how) {
                    if (candidate > score) {
                        score = candidate;
                        chosen = how;
                    }
                };
                if (i > 0 && j > 0) {
                    if (const auto weight = editWeight(olderWords[i - 1], newerWords[j - 1]))
                        consider(best[cell(i - 1, j - 1)] + *weight, OneForOne);
                }
                if (i > 0 && j > 1) {
                    // The cost of 1 is less than the 2 a shared word weighs. Against one for one
                    // plus an addition, a second sentence that brings one more shared word wins
                    // (10 - 1 against 8), and one that brings none loses (8 - 1 against 8).
                    if (const auto weight = editWeight(olderWords[i - 1], joined(newerWords[j - 2], newerWords[j - 1])))
                        consider(best[cell(i - 1, j - 2)] + *weight - 1, OneForTwo);
                }
                if (i > 1 && j > 0) {
                    if (const auto weight = editWeight(joined(olderWords[i - 2], olderWords[i - 1]), newerWords[j - 1]))
                        consider(best[cell(i - 2, j - 1)] + *weight - 1, TwoForOne);
                }
                if (i > 0)
                    consider(best[cell(i - 1, j)], Removed);
                if (j > 0)
                    consider(best[cell(i, j - 1)], Added);
                best[cell(i, j)] = score;
                step[cell(i, j)] = chosen;
            }
        }

        // Entries from earlier stretches are already in text order and must stay out of the
        // reversal below.
        const std::size_t first = m_changes.size();
        // Follows the chosen steps back from the full stretch, taking off as many sentences as
        // each step used, until both counts are 0.
        for (std::size_t i = m, j = n; i > 0 || j > 0;) {
            const auto o = [&](std::size_t k) { return stretch.older[k]; };
            const auto w = [&](std::size_t k) { return stretch.newer[k]; };
            switch (step[cell(i, j)]) {
            case Removed:
                add(SentenceChangeKind::Removed, {o(i - 1)}, {});
                --i;
                break;
            case Added:
                add(SentenceChangeKind::Added, {}, {w(j - 1)});
                --j;
                break;
            case OneForOne:
                add(SentenceChangeKind::Changed, {o(i - 1)}, {w(j - 1)});
                --i;
                --j;
                break;
            case OneForTwo:
                add(SentenceChangeKind::Changed, {o(i - 1)}, {w(j - 2), w(j - 1)});
                --i;
                j -= 2;
                break;
            case TwoForOne:
                add(SentenceChangeKind::Changed, {o(i - 2), o(i - 1)}, {w(j - 1)});
                i -= 2;
                --j;
                break;
            // Only cell (0, 0) keeps None, and the loop stops before reading it.
            case None:
                i = 0;
                j = 0;
                break;
            }
        }
        // Found from the end: put back in text order.
        std::reverse(m_changes.begin() + static_cast<std::ptrdiff_t>(first), m_changes.end());
    }

    const std::vector<DraftSentence>& m_older;
    const std::vector<DraftSentence>& m_newer;
    std::vector<SentenceChange>& m_changes;
};

} // namespace

double hardestGrade(const SentenceChange& change)
{
    // Flesch-Kincaid grades can be negative, so the start value lies far below them rather than at
    // 0.
    double hardest = -1e300;
    for (const DraftSentence& sentence : change.before)
        hardest = std::max(hardest, sentence.grade);
    for (const DraftSentence& sentence : change.after)
        hardest = std::max(hardest, sentence.grade);
    return hardest;
}

DraftComparison compareDrafts(const DraftRecord& older, const DraftRecord& newer)
{
    DraftComparison comparison;
    comparison.figures = figureChanges(older, newer);
    comparison.sentencesCompared = older.sentencesKept && newer.sentencesKept;
    if (!comparison.sentencesCompared)
        return comparison;

    const auto same = sameSentences(older.sentences, newer.sentences);
    const auto stayed = inPlace(same);
    comparison.movedSentences = same.size() - stayed.size();
    // Moved sentences are marked too: they are not cuts, but they have a twin and must not be
    // listed as removed or added.
    std::vector<bool> olderTwinned(older.sentences.size(), false);
    std::vector<bool> newerTwinned(newer.sentences.size(), false);
    for (const auto& [i, j] : same) {
        olderTwinned[i] = true;
        newerTwinned[j] = true;
    }

    StretchAligner aligner(older, newer, comparison.sentences);
    std::size_t i = 0;
    std::size_t j = 0;
    // `i` and `j` are the first sentences not yet handled. This moves both up to the given ends,
    // and the loop below then steps past the sentence that stayed. Older A B C against newer A X C
    // D gives an empty stretch, then B with X, then D with nothing on the older side.
    const auto stretchUpTo = [&](std::size_t olderEnd, std::size_t newerEnd) {
        Stretch stretch;
        for (; i < olderEnd; ++i) {
            if (!olderTwinned[i])
                stretch.older.push_back(i);
        }
        for (; j < newerEnd; ++j) {
            if (!newerTwinned[j])
                stretch.newer.push_back(j);
        }
        aligner.align(stretch);
    };
    for (const auto& [olderAt, newerAt] : stayed) {
        stretchUpTo(olderAt, newerAt);
        i = olderAt + 1;
        j = newerAt + 1;
    }
    // What follows the last cut, or both whole drafts when no sentence stayed in place.
    stretchUpTo(older.sentences.size(), newer.sentences.size());

    std::stable_sort(comparison.sentences.begin(), comparison.sentences.end(),
        [](const SentenceChange& a, const SentenceChange& b) { return hardestGrade(a) > hardestGrade(b); });
    return comparison;
}

} // namespace vorlane::history
