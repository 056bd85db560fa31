/*
 * Feeds saves into SaveBursts and checks which drafts come out and when. Each document has at most
 * one waiting draft: a new save replaces it and restarts its ten seconds. The tests pass the time
 * in themselves, so nothing sleeps.
 */
#include "analysis/history/save_bursts.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vorlane::history {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;
using Clock = SaveBursts::Clock;

// The time only marks which draft came back; the waiting is measured by the Clock value given to
// saved.
DraftRecord draft(const std::string& path, std::int64_t time)
{
    DraftRecord record;
    record.path = path;
    record.time = time;
    return record;
}

std::vector<std::int64_t> timesOf(const std::vector<DraftRecord>& drafts)
{
    std::vector<std::int64_t> times;
    for (const DraftRecord& record : drafts)
        times.push_back(record.time);
    return times;
}

TEST(SaveBursts, TheLastSaveOfABurstIsDueTenSecondsAfterIt)
{
    const Clock::time_point start{};
    SaveBursts bursts;
    bursts.saved(draft("/a.txt", 1), start);
    bursts.saved(draft("/a.txt", 2), start + seconds(3));
    bursts.saved(draft("/a.txt", 3), start + seconds(8));
    EXPECT_EQ(start + seconds(18), bursts.nextDue());
    // The due moment itself counts: one millisecond before it nothing is handed out, and at 8 + 10
    // = 18 seconds the last save is.
    EXPECT_TRUE(bursts.takeDue(start + seconds(18) - milliseconds(1)).empty());
    EXPECT_EQ(std::vector<std::int64_t>{3}, timesOf(bursts.takeDue(start + seconds(18))));
    EXPECT_FALSE(bursts.nextDue().has_value());
    EXPECT_TRUE(bursts.takeDue(start + seconds(60)).empty());
}

TEST(SaveBursts, SavesTenSecondsApartAreEachRecorded)
{
    const Clock::time_point start{};
    SaveBursts bursts;
    bursts.saved(draft("/a.txt", 1), start);
    EXPECT_EQ(std::vector<std::int64_t>{1}, timesOf(bursts.takeDue(start + seconds(10))));
    bursts.saved(draft("/a.txt", 2), start + seconds(10));
    EXPECT_EQ(std::vector<std::int64_t>{2}, timesOf(bursts.takeDue(start + seconds(20))));
}

TEST(SaveBursts, DocumentsWaitEachOnItsOwn)
{
    const Clock::time_point start{};
    SaveBursts bursts;
    bursts.saved(draft("/a.txt", 1), start);
    bursts.saved(draft("/b.txt", 2), start + seconds(4));
    bursts.saved(draft("/a.txt", 3), start + seconds(6));
    // The second save of a.txt moves it to 6 + 10 = 16 seconds, so b.txt, due at 4 + 10 = 14, now
    // comes first.
    EXPECT_EQ(start + seconds(14), bursts.nextDue());
    EXPECT_EQ(std::vector<std::int64_t>{2}, timesOf(bursts.takeDue(start + seconds(14))));
    // Closing the window records what still waits.
    EXPECT_EQ(std::vector<std::int64_t>{3}, timesOf(bursts.takeAll()));
    EXPECT_FALSE(bursts.nextDue().has_value());
}

TEST(SaveBursts, ADocumentClosedTakesItsWaitingDraft)
{
    SaveBursts bursts;
    bursts.saved(draft("/a.txt", 1), Clock::time_point{});
    // Asking for a document with nothing waiting gives no draft and leaves the others in place.
    EXPECT_FALSE(bursts.take("/b.txt").has_value());
    EXPECT_EQ(1, bursts.take("/a.txt")->time);
    EXPECT_TRUE(bursts.takeAll().empty());
}

} // namespace
} // namespace vorlane::history
