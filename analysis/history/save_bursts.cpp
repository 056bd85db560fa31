/*
 * Keeps at most one waiting draft per path: saved takes out the older one and appends the new, so
 * the list stays in save order as long as the times passed in do not go back, and a draft leaves
 * it through one of the take methods.
 */
#include "save_bursts.h"

#include <algorithm>

namespace vorlane::history {

void SaveBursts::saved(DraftRecord draft, Clock::time_point time)
{
    // Has to come before the next line, which moves the path away with the draft.
    take(draft.path);
    m_waiting.push_back({std::move(draft), time});
}

std::vector<DraftRecord> SaveBursts::takeDue(Clock::time_point now)
{
    std::vector<DraftRecord> due;
    const auto isDue = [&](const Waiting& waiting) { return now - waiting.savedAt >= m_quietTime; };
    for (Waiting& waiting : m_waiting) {
        if (isDue(waiting))
            due.push_back(std::move(waiting.draft));
    }
    // Erases exactly the entries emptied above: the test reads only savedAt, which the move left
    // alone, against the same `now`.
    m_waiting.erase(std::remove_if(m_waiting.begin(), m_waiting.end(), isDue), m_waiting.end());
    return due;
}

std::vector<DraftRecord> SaveBursts::takeAll()
{
    std::vector<DraftRecord> all;
    for (Waiting& waiting : m_waiting)
        all.push_back(std::move(waiting.draft));
    m_waiting.clear();
    return all;
}

std::optional<DraftRecord> SaveBursts::take(const std::string& path)
{
    const auto found = std::find_if(
        m_waiting.begin(), m_waiting.end(), [&](const Waiting& waiting) { return waiting.draft.path == path; });
    if (found == m_waiting.end())
        return std::nullopt;
    DraftRecord draft = std::move(found->draft);
    m_waiting.erase(found);
    return draft;
}

std::optional<SaveBursts::Clock::time_point> SaveBursts::nextDue() const
{
    if (m_waiting.empty())
        return std::nullopt;
    // Saves come in time order, so the oldest waits longest.
    const auto oldest = std::min_element(
        m_waiting.begin(), m_waiting.end(), [](const Waiting& a, const Waiting& b) { return a.savedAt < b.savedAt; });
    return oldest->savedAt + m_quietTime;
}

} // namespace vorlane::history
