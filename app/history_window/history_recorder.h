#pragma once
// The main window's recording of its documents' drafts. Every analysis of a document that was
// opened, or saved and analysed again, gives a draft, made on the analysis worker from the
// analysis value (draftOf()) and handed here with the result:
// - a document opened is recorded at once;
// - a save waits (history::SaveBursts): another save of the same document within ten seconds
//   takes its place, so a burst of saves is recorded once, as its last;
// - waiting drafts are recorded when the document is switched or closed (flush()) and when
//   the program ends (finish(), bounded in time).
// The store's work runs on the history lane (history_lane.h), off the GUI thread; a store
// that cannot be used leaves the analysis as it is shown and says why (unavailableReason()).

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <optional>
#include <string>

#include "analysis/document_analysis.h"
#include "analysis/history/save_bursts.h"
#include "app/history_window/history_settings.h"

class QWidget;

namespace vorlane::app {

class HistoryLane;

class HistoryRecorder : public QObject {
    Q_OBJECT

public:
    // The program's end waits for the last drafts at most this long.
    static constexpr std::chrono::milliseconds EndWait{3000};

    // `window` owns the recorder and its messages; `file` is the store's.
    HistoryRecorder(QWidget* window, const HistorySettings& settings, std::string file);
    ~HistoryRecorder() override;

    HistoryLane& lane() const { return *m_lane; }
    // What the history keeps: the settings file's, once read (setSettings()), and what the
    // History window changed since.
    const HistorySettings& settings() const;
    void setSettings(const HistorySettings& settings);

    // The draft of an analysed document, made on the analysis worker (it takes about a
    // millisecond per 100 KB of text): none for a document that was not found. `analysed`
    // must hold its whole working text and its standard figures.
    static std::optional<history::DraftRecord> draftOf(const DocumentAnalysis& analysed);

    // The GUI thread's part: `draft` of the analysis just shown, after a save when `saved`.
    void analysed(std::optional<history::DraftRecord> draft, bool saved);
    // The document shown is switched or closed: waiting drafts are recorded now.
    void flush();
    // The program ends: waiting drafts are recorded, waiting at most EndWait; nothing after.
    void finish();

    // Why the history is off (the store cannot be opened or written), as the History link's
    // tooltip says it; empty while it works.
    QString unavailableReason() const;

    // Tests: the quiet time of a burst of saves, in place of ten seconds (before any save).
    void setQuietTime(std::chrono::milliseconds quietTime);

private:
    void record(std::vector<history::DraftRecord> drafts);
    void recordDue();
    void scheduleDue();

    HistoryLane* m_lane;
    history::SaveBursts m_bursts;
    QTimer m_dueTimer;
    bool m_finished = false;
};

// The lane of the recording of `widget`'s window (the main window's), if it has one.
HistoryLane* historyLaneOf(QWidget* widget);

// The main window's one call: the recorder of `window`'s analyses, on the user's store, with
// the default settings until the settings file's are read.
HistoryRecorder* startHistoryRecording(QWidget* window);

} // namespace vorlane::app
