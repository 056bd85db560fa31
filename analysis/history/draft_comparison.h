#pragma once
// What changed between two drafts of a document: each figure's change, and the sentences
// added, removed and changed, with their grades before and after, hardest change first.
//
// Sentences are matched by fingerprint first: a sentence of the older draft found again in
// the newer one is unchanged, wherever it now stands (a moved sentence is counted, not
// listed). The unchanged sentences that keep their order (the longest such run) cut both
// drafts into stretches; within a stretch the remaining sentences are paired as edits of each
// other when their words overlap enough (at least half, by the Dice coefficient on their
// words): one sentence for one (changed), one for two (split) or two for one (joined); the
// rest were added or removed. Where a stretch holds a sentence whose text was not kept, its
// sentences are paired in order instead, one for one.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "analysis/history/draft_record.h"

namespace vorlane::history {

struct FigureChange {
    std::string measure;
    std::optional<double> before; // none: missing from the older draft, or undefined there
    std::optional<double> after;
    std::optional<double> change; // after - before, when both are there

    bool operator==(const FigureChange&) const = default;
};

enum class SentenceChangeKind { Added, Removed, Changed };

struct SentenceChange {
    SentenceChangeKind kind = SentenceChangeKind::Changed;
    std::vector<DraftSentence> before; // of the older draft: none when added, two when joined
    std::vector<DraftSentence> after;  // of the newer draft: none when removed, two when split
};

// The highest grade among a change's sentences, before and after: the order of the list.
double hardestGrade(const SentenceChange& change);

struct DraftComparison {
    // The newer draft's figures in its order, then those only the older one has.
    std::vector<FigureChange> figures;
    // False when either draft kept no sentences (a text too long): `sentences` is empty.
    bool sentencesCompared = true;
    // Hardest change first (hardestGrade()); changes of equal grade in text order.
    std::vector<SentenceChange> sentences;
    std::size_t movedSentences = 0; // found unchanged at another place
};

DraftComparison compareDrafts(const DraftRecord& older, const DraftRecord& newer);

} // namespace vorlane::history
