#pragma once
// How much history is kept: at most so many drafts of one document and so many bytes in all;
// past either bound the oldest drafts go first.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vorlane::history {

struct HistoryBounds {
    std::size_t maxDraftsPerDocument = 200; // at least 1
    std::uint64_t maxStoreBytes = 500'000'000;
};

// A recorded draft as the bounds see it.
struct KeptDraft {
    std::int64_t id = 0;       // drafts recorded later have higher ids
    std::int64_t document = 0; // the document it is a draft of
    std::uint64_t bytes = 0;   // about what it takes in the store
};

// The ids of the drafts to delete, oldest first, from `drafts` (every draft that may go,
// oldest first; a document's drafts all there when it has more than the bound): a document's
// oldest drafts past maxDraftsPerDocument, then the oldest drafts of any document while the
// store's `usedBytes`, less the bytes of the drafts already chosen, is above maxStoreBytes.
// The draft `keep` (the one just recorded) never goes.
std::vector<std::int64_t> draftsPastBounds(
    std::span<const KeptDraft> drafts, std::uint64_t usedBytes, const HistoryBounds& bounds, std::int64_t keep);

} // namespace vorlane::history
