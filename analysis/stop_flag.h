#pragma once
// A request to stop an analysis that runs on another thread. The requester owns the flag and
// sets it; the work reads it at its checkpoints (at least every 64 KiB of input read or
// segmented) and gives up by throwing AnalysisStopped, which its caller catches and drops.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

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

// The most work, in bytes read, converted or segmented, between two looks at the flag: a stop
// takes effect within a fraction of a millisecond of work.
inline constexpr std::size_t StopCheckBytes = std::size_t{64} << 10;

// Hands `bytes` to onSlice(std::string_view) in slices of at most StopCheckBytes, looking at
// the flag before each, for work that may be cut anywhere.
template <typename OnSlice>
void forEachStopSlice(std::string_view bytes, const StopFlag* stop, OnSlice&& onSlice)
{
    for (std::size_t pos = 0; pos < bytes.size(); pos += StopCheckBytes) {
        throwIfStopped(stop);
        onSlice(bytes.substr(pos, StopCheckBytes));
    }
}

// For work that walks a text by offsets: at(offset) looks at the flag once the work has moved
// StopCheckBytes past the offset of its last look (and at the first call).
class StopChecks {
public:
    explicit StopChecks(const StopFlag* stop) : m_stop(stop) {}

    void at(std::uint64_t offset)
    {
        if (m_stop != nullptr && (offset >= m_next || !m_looked)) {
            throwIfStopped(m_stop);
            m_looked = true;
            m_next = offset + StopCheckBytes;
        }
    }

private:
    const StopFlag* m_stop;
    bool m_looked = false;
    std::uint64_t m_next = 0;
};

} // namespace vorlane
