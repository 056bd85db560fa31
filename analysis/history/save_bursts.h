#pragma once
// Which analyses of saved documents the window records: the last of a burst of saves. An
// editor that saves every few seconds (or writes a file in several steps) would otherwise fill
// a document's history with drafts a writer never meant as drafts. A save's draft waits;
// another save of the same document within the quiet time takes its place; once the quiet
// time has passed without one, the waiting draft is due. A document that is opened (not
// saved) is recorded at once and takes no part in this.
//
// The caller owns the clock (any steady one) and the thread: this is a value, nothing runs by
// itself.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "analysis/history/draft_record.h"

namespace vorlane::history {

class SaveBursts {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration QuietTime = std::chrono::seconds(10);

    // `quietTime`: how long a draft waits for another save; QuietTime but in tests.
    explicit SaveBursts(Clock::duration quietTime = QuietTime) : m_quietTime(quietTime) {}

    // The draft of a save of draft.path, analysed at `time`: it waits, in place of one of the
    // same path that waits already.
    void saved(DraftRecord draft, Clock::time_point time);

    // The drafts whose save was followed by none for the quiet time up to `now`, in save order;
    // they no longer wait.
    std::vector<DraftRecord> takeDue(Clock::time_point now);

    // Every waiting draft, due or not (the window closes, or shows another document).
    std::vector<DraftRecord> takeAll();
    // The waiting draft of `path`, if any (its document is closed or deleted).
    std::optional<DraftRecord> take(const std::string& path);

    // When the next draft falls due; none when none waits (for the window's timer).
    std::optional<Clock::time_point> nextDue() const;

private:
    struct Waiting {
        DraftRecord draft;
        Clock::time_point savedAt;
    };
    Clock::duration m_quietTime;
    std::vector<Waiting> m_waiting; // in save order: the oldest save first
};

} // namespace vorlane::history
