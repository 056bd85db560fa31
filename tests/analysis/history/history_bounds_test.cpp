/*
 * Runs draftsPastBounds over a table of histories and compares the ids it says to drop, in order,
 * with those expected.
 */
#include "analysis/history/history_bounds.h"

#include <vector>

#include <gtest/gtest.h>

namespace vorlane::history {
namespace {

struct BoundsCase {
    const char* name;
    std::vector<KeptDraft> drafts; // oldest first
    std::uint64_t usedBytes;
    HistoryBounds bounds;
    // The id of the newest draft in each row, which is never among the dropped, even when it alone
    // is past the size.
    std::int64_t keep;
    std::vector<std::int64_t> dropped;
};

// In "the count first, then the size", document 1 has three drafts where two may stay, so draft 1
// goes and 700 bytes remain. That is past 300, so draft 2 goes as the oldest left, and 200 bytes
// fit.
const BoundsCase Cases[] = {
    {"within both bounds", {{1, 1, 100}, {2, 1, 100}}, 200, {2, 1000}, 2, {}},
    {"one draft past the count", {{1, 1, 100}, {2, 1, 100}, {3, 1, 100}}, 300, {2, 1000}, 3, {1}},
    {"only the document past the count", {{1, 2, 100}, {2, 1, 100}, {3, 2, 100}, {4, 1, 100}, {5, 1, 100}}, 500,
        {2, 1000}, 5, {2}},
    {"past the size the oldest of any document", {{1, 2, 300}, {2, 1, 300}, {3, 2, 300}, {4, 1, 300}}, 1200, {200, 700},
        4, {1, 2}},
    {"exactly at the size", {{1, 1, 300}, {2, 1, 300}}, 600, {200, 600}, 2, {}},
    {"the count first, then the size", {{1, 1, 100}, {2, 2, 500}, {3, 1, 100}, {4, 1, 100}}, 800, {2, 300}, 4, {1, 2}},
    {"the new draft stays though it alone is past the size", {{1, 1, 100}, {2, 1, 900}}, 1000, {200, 500}, 2, {1}},
    {"a bound of no drafts keeps one", {{1, 1, 100}, {2, 1, 100}}, 200, {0, 1000}, 2, {1}},
};

TEST(HistoryBounds, OldestGoFirst)
{
    for (const BoundsCase& c : Cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.dropped, draftsPastBounds(c.drafts, c.usedBytes, c.bounds, c.keep));
    }
}

} // namespace
} // namespace vorlane::history
