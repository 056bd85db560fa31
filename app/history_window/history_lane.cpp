#include "history_lane.h"

#include <QTimer>
#include <QWidget>
#include <future>
#include <mutex>
#include <utility>
#include <vector>

#include "app/platform/byte_strings.h"
#include "app/widgets/message_box.h"
#include "jobs/background_job.h"

namespace vorlane::app {

using history::HistoryStore;
using history::StoreError;
using history::StoreErrorKind;

// The worker's side: the store and the settings it is to take. One piece of work at a time
// holds it; the GUI thread only hands settings over.
struct HistoryLane::State {
    explicit State(std::string storeFile) : file(std::move(storeFile)) {}

    Outcome runPiece(const Piece& piece)
    {
        const std::lock_guard lock(storeMutex);
        {
            const std::lock_guard settingsLock(settingsMutex);
            if (pendingSettings) {
                settings = *std::exchange(pendingSettings, std::nullopt);
                if (store)
                    store->setSettings(settings);
            }
        }
        std::optional<StoreError> openError;
        if (!store) {
            auto opened = HistoryStore::open(file, settings);
            if (opened)
                store = std::move(opened.value());
            else
                openError = opened.error();
        }
        Outcome outcome = piece(store.get(), openError ? &*openError : nullptr);
        if (store)
            outcome.notice = store->takeNotice();
        // A file that could not be written or was damaged past mending is opened anew next time:
        // the folder may have been put right meanwhile.
        if (outcome.error
            && (outcome.error->kind == StoreErrorKind::Unavailable || outcome.error->kind == StoreErrorKind::Damaged))
            store.reset();
        return outcome;
    }

    void takeSettings(const history::StoreSettings& next)
    {
        const std::lock_guard lock(settingsMutex);
        pendingSettings = next;
    }

    const std::string file;
    std::mutex storeMutex; // held by the piece of work in hand
    history::StoreSettings settings;
    std::unique_ptr<HistoryStore> store;
    std::mutex settingsMutex;
    std::optional<history::StoreSettings> pendingSettings;
};

HistoryLane::HistoryLane(std::string file, const HistorySettings& settings, QWidget* messageOwner, QObject* parent)
    : QObject(parent), m_state(std::make_shared<State>(std::move(file))), m_settings(settings),
      m_messageOwner(messageOwner)
{
    setObjectName(QStringLiteral("historyLane"));
    m_state->settings = storeSettingsOf(settings, BusyTimeoutMilliseconds);
}

// A piece in hand goes on with the state it holds; its result is dropped with this object.
HistoryLane::~HistoryLane() = default;

const std::string& HistoryLane::file() const
{
    return m_state->file;
}

void HistoryLane::setSettings(const HistorySettings& settings)
{
    m_settings = settings;
    m_state->takeSettings(storeSettingsOf(settings, BusyTimeoutMilliseconds));
}

void HistoryLane::announceChange(const std::string& path)
{
    emit historyChanged(path);
}

void HistoryLane::enqueue(Work work, Piece piece)
{
    if (m_finished)
        return;
    m_waiting.push_back({work, std::move(piece)});
    startNext();
}

void HistoryLane::startNext()
{
    if (m_inHand || m_waiting.empty() || m_finished)
        return;
    Waiting next = std::move(m_waiting.front());
    m_waiting.pop_front();
    m_inHand = true;
    jobs::runThenCallback(
        [state = m_state, piece = std::move(next.piece)] { return std::make_shared<Outcome>(state->runPiece(piece)); },
        this,
        [this](std::shared_ptr<Outcome> outcome) {
            m_inHand = false;
            take(*outcome);
            startNext();
        });
}

void HistoryLane::take(Outcome& outcome)
{
    const QString fault = outcome.error ? displayString(outcome.error->message) : QString();
    if (fault != m_fault) {
        m_fault = fault;
        emit faultChanged();
    }
    if (outcome.notice && !m_noticeShown) {
        // Once a run: the file was moved aside and the history starts anew. Shown after the
        // result is handed over, outside the work's own callback.
        m_noticeShown = true;
        QTimer::singleShot(0, this, [this, text = displayString(*outcome.notice)] {
            MessageBox::warning(m_messageOwner ? m_messageOwner.data() : nullptr, text);
        });
    }
    if (outcome.deliver)
        outcome.deliver();
}

void HistoryLane::finish(std::function<void(HistoryStore&)> last, std::chrono::milliseconds wait)
{
    if (m_finished)
        return;
    m_finished = true;
    std::vector<Piece> changes;
    for (Waiting& waiting : m_waiting) {
        if (waiting.work == Work::Changes)
            changes.push_back(std::move(waiting.piece));
    }
    m_waiting.clear();
    if (changes.empty() && !last)
        return;
    if (last) {
        changes.push_back([last = std::move(last)](HistoryStore* store, const StoreError* openError) {
            Outcome outcome;
            if (store == nullptr) {
                outcome.error = *openError;
                return outcome;
            }
            try {
                last(*store);
            } catch (const std::exception&) {
                // The end goes on: what could not be written is lost, as after a kill.
            }
            return outcome;
        });
    }
    auto state = m_state;
    state->takeSettings(storeSettingsOf(m_settings, EndBusyTimeoutMilliseconds));
    auto ended = std::make_shared<std::promise<void>>();
    std::future<void> endedFuture = ended->get_future();
    // Not this object as the context: the end's results are for nobody.
    jobs::runThenCallback(
        [state, changes = std::move(changes), ended] {
            for (const Piece& piece : changes) {
                const Outcome outcome = state->runPiece(piece);
                if (outcome.error && outcome.error->kind == StoreErrorKind::Locked)
                    break;
            }
            ended->set_value();
            return 0;
        },
        this, [](int) {});
    endedFuture.wait_for(wait);
}

} // namespace vorlane::app
