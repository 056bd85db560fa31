#pragma once
// The history store as the desktop program uses it. The store is opened on a worker at its
// first use, never on the GUI thread (a call may wait up to the busy timeout for another
// program that writes), and the work on it is done one piece at a time, in the order asked,
// each on a worker (jobs::runThenCallback), its result handed back on the GUI thread. The
// recording and the History window share one lane, so they take turns on one connection.
//
// The lane keeps the settings of what the history keeps (history_settings.h) and applies them
// before the next piece of work; it keeps the last fault (the store could not be opened,
// written or read), which the History window and its link show; and it says once, in a message
// box, that a damaged file was moved aside and a new one started.
//
// At the program's end, finish() still does what waits and changes the history (the drafts to
// record, a history to forget), with a short busy timeout, and waits for it a bounded time, so
// that the end never hangs on a store another program holds locked.

#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/history_window/history_settings.h"
#include "history/history_store.h"

class QWidget;

namespace vorlane::app {

class HistoryLane : public QObject {
    Q_OBJECT

public:
    // What a piece of work does to the history: at the end, the reading is left undone.
    enum class Work { Reads, Changes };

    // How long a piece of work waits for another program's write, and at the end.
    static constexpr int BusyTimeoutMilliseconds = 2000;
    static constexpr int EndBusyTimeoutMilliseconds = 500;

    // `file`: the store's file (history::defaultHistoryFile() for the user's). `messageOwner`
    // owns the message about a damaged file.
    HistoryLane(std::string file, const HistorySettings& settings, QWidget* messageOwner, QObject* parent = nullptr);
    ~HistoryLane() override;

    const std::string& file() const;
    const HistorySettings& settings() const { return m_settings; }
    // Taken by the work that starts next.
    void setSettings(const HistorySettings& settings);

    // Does `task` on the store on a worker after the work asked before it, then hands its
    // result (or the reason the store could not be opened) to `done` on the GUI thread, unless
    // `context` has gone meanwhile.
    template <typename T>
    void run(Work work, std::function<history::StoreResult<T>(history::HistoryStore&)> task, QObject* context,
        std::function<void(history::StoreResult<T>&)> done);

    // Why the history cannot be used now, as the user reads it; empty while it works.
    const QString& fault() const { return m_fault; }
    // Work waits or is in hand.
    bool isBusy() const { return m_inHand || !m_waiting.empty(); }

    // Says that the history of `path` (every document's, for "") changed: windows that show it
    // read it again.
    void announceChange(const std::string& path);

    // The end: the work waiting that changes the history, then `last` if given, on a worker with
    // EndBusyTimeoutMilliseconds (after the first store locked past it, the rest is left); waits
    // for it at most `wait`. Work asked afterwards is not done.
    void finish(std::function<void(history::HistoryStore&)> last, std::chrono::milliseconds wait);

signals:
    void faultChanged();
    void historyChanged(const std::string& path);

public:
    // What a piece of work gives back to the GUI thread.
    struct Outcome {
        std::optional<history::StoreError> error;
        std::optional<std::string> notice;
        std::function<void()> deliver;
    };
    using Piece = std::function<Outcome(history::HistoryStore* store, const history::StoreError* openError)>;
    struct State;

private:
    struct Waiting {
        Work work;
        Piece piece;
    };
    void enqueue(Work work, Piece piece);
    void startNext();
    void take(Outcome& outcome);

    std::shared_ptr<State> m_state;
    HistorySettings m_settings;
    QPointer<QWidget> m_messageOwner;
    std::deque<Waiting> m_waiting;
    bool m_inHand = false;
    bool m_finished = false;
    bool m_noticeShown = false;
    QString m_fault;
};

template <typename T>
void HistoryLane::run(Work work, std::function<history::StoreResult<T>(history::HistoryStore&)> task, QObject* context,
    std::function<void(history::StoreResult<T>&)> done)
{
    QPointer<QObject> receiver(context);
    enqueue(work,
        [task = std::move(task), receiver, done = std::move(done)](
            history::HistoryStore* store, const history::StoreError* openError) -> Outcome {
            auto result = std::make_shared<history::StoreResult<T>>(history::StoreError{});
            try {
                *result = store != nullptr ? task(*store) : history::StoreResult<T>(*openError);
            } catch (const std::exception& error) {
                // The store gives its faults as values; this is the rest (memory, a path).
                *result
                    = history::StoreResult<T>(history::StoreError{history::StoreErrorKind::Unavailable, error.what()});
            }
            Outcome outcome;
            if (!result->ok())
                outcome.error = result->error();
            outcome.deliver = [receiver, done, result] {
                if (receiver)
                    done(*result);
            };
            return outcome;
        });
}

} // namespace vorlane::app
