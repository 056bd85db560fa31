#pragma once
// A request to stop an analysis that runs on another thread. The requester owns the flag and
// sets it; the work reads it at its checkpoints (at least every 64 KiB of input read or
// segmented) and gives up by throwing AnalysisStopped, which its caller catches and drops.

#include <atomic>
#include <stdexcept>

namespace vorlane {

class StopFlag {
public:
    void request() noexcept { m_requested.store(true, std::memory_order_relaxed); }
    bool requested() const noexcept { return m_requested.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> m_requested{false};
};

// Thrown by work that saw its stop flag set; it carries no result.
class AnalysisStopped : public std::runtime_error {
public:
    AnalysisStopped() : std::runtime_error("The analysis was stopped.") {}
};

// Throws AnalysisStopped when `stop` is set; a null flag never stops.
inline void throwIfStopped(const StopFlag* stop)
{
    if (stop != nullptr && stop->requested())
        throw AnalysisStopped();
}

} // namespace vorlane
