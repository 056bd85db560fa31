/*
 * Passes the drafts of analysed documents to the history lane, at once or after a quiet time.
 * Saved drafts collect in m_bursts, and one timer is set for the earliest of them; recordDue()
 * takes out what is due and sets it again. The other drafts go straight to record(), which queues
 * them on the lane, while finish() hands what still waits to the lane's own end. Code that puts
 * drafts into m_bursts or takes them out must also set or stop the timer.
 */
#include "history_recorder.h"

#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

#include <sys/stat.h>

#include "analysis/history/analysis_draft.h"
#include "history/history_file.h"
#include "history_lane.h"

namespace vorlane::app {

using history::DraftRecord;
using history::HistoryStore;
using history::SaveBursts;
using history::StoreResult;

HistoryRecorder::HistoryRecorder(QWidget* window, const HistorySettings& settings, std::string file)
    : QObject(window), m_lane(new HistoryLane(std::move(file), settings, window, this))
{
    setObjectName(QStringLiteral("historyRecorder"));
    m_dueTimer.setSingleShot(true);
    connect(&m_dueTimer, &QTimer::timeout, this, &HistoryRecorder::recordDue);
}

// The lane is a child object, deleted only after this body has run, so finish() can still use it.
// If the exit work called finish() before, this call returns at once.
HistoryRecorder::~HistoryRecorder()
{
    // A window closed without its exit work still records what waits.
    finish();
}

const HistorySettings& HistoryRecorder::settings() const
{
    return m_lane->settings();
}

void HistoryRecorder::setSettings(const HistorySettings& settings)
{
    m_lane->setSettings(settings);
}

// Static and without any member, so it can run on a worker while the GUI thread uses the recorder.
std::optional<DraftRecord> HistoryRecorder::draftOf(const DocumentAnalysis& analysed)
{
    if (!analysed.fileFound)
        return std::nullopt;
    struct stat file {};
    // The size on disk; when the file can no longer be read by stat(), the length of the analysed
    // text stands in.
    const std::uint64_t size
        = ::stat(analysed.path.c_str(), &file) == 0 ? static_cast<std::uint64_t>(file.st_size) : analysed.text.size();
    try {
        return history::draftOfAnalysis(analysed, size, history::millisecondsNow());
    } catch (const std::exception&) {
        // The analysis is shown all the same; the history misses this draft.
        return std::nullopt;
    }
}

void HistoryRecorder::analysed(std::optional<DraftRecord> draft, bool saved)
{
    if (!draft || m_finished)
        return;
    if (saved) {
        m_bursts.saved(std::move(*draft), SaveBursts::Clock::now());
        scheduleDue();
        return;
    }
    // Newer than a save of the same document that waits: it takes that one's place.
    m_bursts.take(draft->path);
    // The draft just taken out may be the one the timer was set for.
    scheduleDue();
    std::vector<DraftRecord> drafts;
    drafts.push_back(std::move(*draft));
    record(std::move(drafts));
}

void HistoryRecorder::flush()
{
    std::vector<DraftRecord> waiting = m_bursts.takeAll();
    m_dueTimer.stop();
    if (!waiting.empty())
        record(std::move(waiting));
}

void HistoryRecorder::finish()
{
    if (m_finished)
        return;
    // From here on analysed() ignores what it is given, and a second finish() does nothing.
    m_finished = true;
    m_dueTimer.stop();
    // Shared because std::function must be copyable: copies of the work then share one list of
    // drafts.
    auto waiting = std::make_shared<std::vector<DraftRecord>>(m_bursts.takeAll());
    std::function<void(HistoryStore&)> last;
    if (!waiting->empty()) {
        last = [waiting](HistoryStore& store) {
            for (const DraftRecord& draft : *waiting) {
                // Each waits for another program's write: once it waited in vain, the rest would too.
                const auto outcome = store.record(draft);
                if (!outcome && outcome.error().kind == history::StoreErrorKind::Locked)
                    break;
            }
        };
    }
    // The lane does its queued changes before `last`, so drafts handed to record() earlier are
    // written first. An empty `last` leaves just those.
    m_lane->finish(std::move(last), EndWait);
}

QString HistoryRecorder::unavailableReason() const
{
    return m_lane->fault();
}

void HistoryRecorder::setQuietTime(std::chrono::milliseconds quietTime)
{
    // Replaces the whole object along with any drafts in it, hence the call before the first save.
    m_bursts = SaveBursts(quietTime);
}

void HistoryRecorder::recordDue()
{
    std::vector<DraftRecord> due = m_bursts.takeDue(SaveBursts::Clock::now());
    scheduleDue();
    if (!due.empty())
        record(std::move(due));
}

void HistoryRecorder::scheduleDue()
{
    const std::optional<SaveBursts::Clock::time_point> next = m_bursts.nextDue();
    if (!next) {
        m_dueTimer.stop();
        return;
    }
    // Rounded up, so that the timer does not fire before the draft is due: 0.4 ms left gives 1 ms,
    // not 0.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*next - SaveBursts::Clock::now()).count();
    // A time already past gives a negative wait; as 0 it fires on the next turn of the event loop.
    m_dueTimer.start(static_cast<int>(std::max<decltype(wait)>(wait, 0)));
}

void HistoryRecorder::record(std::vector<DraftRecord> drafts)
{
    auto kept = std::make_shared<std::vector<DraftRecord>>(std::move(drafts));
    // The first error ends the batch and becomes the result, from which the lane takes its fault.
    m_lane->run<std::vector<std::string>>(
        HistoryLane::Work::Changes,
        [kept](HistoryStore& store) -> StoreResult<std::vector<std::string>> {
            std::vector<std::string> recorded;
            for (const DraftRecord& draft : *kept) {
                StoreResult<history::RecordOutcome> outcome = store.record(draft);
                if (!outcome)
                    return outcome.error();
                // A draft the store did not record is not announced, which spares open windows a
                // needless reading.
                if (outcome->recorded)
                    recorded.push_back(draft.path);
            }
            // Their sentences go with the work, on the worker.
            kept->clear();
            return recorded;
        },
        this,
        [this](StoreResult<std::vector<std::string>>& recorded) {
            // The lane has set its fault before it calls this, so the error needs no further word
            // here.
            if (!recorded)
                return;
            for (const std::string& path : *recorded)
                m_lane->announceChange(path);
        });
}

HistoryLane* historyLaneOf(QWidget* widget)
{
    if (widget == nullptr)
        return nullptr;
    // Relies on the recorder being a direct child of the top-level window under the name its
    // constructor sets.
    const auto* recorder
        = widget->window()->findChild<HistoryRecorder*>(QStringLiteral("historyRecorder"), Qt::FindDirectChildrenOnly);
    return recorder != nullptr ? &recorder->lane() : nullptr;
}

HistoryRecorder* startHistoryRecording(QWidget* window)
{
    return new HistoryRecorder(window, HistorySettings{}, history::defaultHistoryFile());
}

} // namespace vorlane::app
