/*
 * Marks drafts in two passes over one oldest-first list, by count per document and then by total
 * bytes; both lower the same running totals, so the second pass starts from what the first leaves.
 */
#include "history_bounds.h"

#include <algorithm>
#include <map>

namespace vorlane::history {

std::vector<std::int64_t> draftsPastBounds(
    std::span<const KeptDraft> drafts, std::uint64_t usedBytes, const HistoryBounds& bounds, std::int64_t keep)
{
    const std::size_t perDocument = std::max<std::size_t>(bounds.maxDraftsPerDocument, 1);
    std::map<std::int64_t, std::size_t> remaining; // drafts of each document
    for (const KeptDraft& draft : drafts)
        ++remaining[draft.document];

    std::vector<bool> goes(drafts.size(), false);
    std::uint64_t bytes = usedBytes;
    const auto drop = [&](std::size_t k) {
        goes[k] = true;
        --remaining[drafts[k].document];
        // Subtracts no more than is left, as the unsigned total would otherwise wrap to a huge one
        // and the second pass would go on dropping: 100 less 150 gives 0.
        bytes -= std::min(bytes, drafts[k].bytes);
    };
    for (std::size_t k = 0; k < drafts.size(); ++k) {
        if (drafts[k].id != keep && remaining[drafts[k].document] > perDocument)
            drop(k);
    }
    for (std::size_t k = 0; k < drafts.size() && bytes > bounds.maxStoreBytes; ++k) {
        if (!goes[k] && drafts[k].id != keep)
            drop(k);
    }

    std::vector<std::int64_t> ids;
    for (std::size_t k = 0; k < drafts.size(); ++k) {
        if (goes[k])
            ids.push_back(drafts[k].id);
    }
    return ids;
}

} // namespace vorlane::history
