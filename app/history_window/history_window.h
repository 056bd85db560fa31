#pragma once
// The History window: a document's recorded drafts. An ordinary window beside the main window,
// one at a time, opened for a document by openHistoryWindow() (the Readability page's
// "Document history" link). Four pages:
// - "Chart": the chosen figures over the drafts (the verdict grade and Flesch Reading Ease until
//   the user chooses others from "Figures"), time along the x axis, each draft a point, with
//   the chart's data as a table below it; Left and Right go from draft to draft, Enter shows
//   what changed up to the draft chosen;
// - "Drafts": a table of the drafts; choosing two of them compares them;
// - "Changes": what changed between two drafts (the newest and the one before until the user
//   chooses): each figure's change, and the sentences added, removed and changed with their
//   grades before and after, hardest change first;
// - "Keeping": "Keep sentence texts", the bounds of what is kept, how much the history holds,
//   "Forget this document" and "Clear history" (each asks first, saying how much will go).
// Ctrl+C copies the table in hand as tab-separated text; "Save picture..." saves the chart as
// PNG or SVG, "Print chart..." prints it. The store's work runs on the history lane of the
// main window (history_lane.h), off the GUI thread; its fault shows at the top of the window.
// The window reads the history again whenever a draft of its document is recorded.

#include <QPointer>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/history/draft_comparison.h"
#include "analysis/pictures/picture_tables.h"
#include "app/widgets/picture_window.h"
#include "app/widgets/picture_window_parts.h"
#include "history/history_store.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableView;
class QToolButton;

namespace vorlane::app {

class DraftChartView;
class HistoryLane;
class PictureTableModel;

class HistoryWindow : public PictureWindow {
    Q_OBJECT

public:
    // `lane`: the main window's history lane; none: the window keeps one of its own.
    HistoryWindow(QWidget* owner, HistoryLane* lane);
    ~HistoryWindow() override;

    // Shows the history of the document at `path` (its bytes, as the analysis names it).
    void showDocument(const std::string& path);
    // Reading from the store is under way (tests wait for it to end).
    bool isReading() const { return m_reading > 0; }

    // The figures the chart follows (measure keys); the "Figures" menu sets them.
    const std::vector<std::string>& chartFigures() const { return m_figures; }
    void setChartFigures(std::vector<std::string> figures);
    // Compares the drafts at `older` and `newer` (0 the oldest).
    void compare(int older, int newer);

    // The table Ctrl+C copies (the one with the keyboard, else the page's first), and its text.
    QString copiedText() const;
    void copyTable() override;
    // Asks for a file and saves the chart there.
    void onSavePictureClicked();
    // Saves the chart to `path`, PNG or SVG by its extension; false (with a message naming the
    // file) when it cannot.
    bool savePicture(const QString& path);
    void onPrintClicked();
    void onForgetDocumentClicked();
    void onClearHistoryClicked();

    // Test hooks: what the file dialog and the print dialog would answer.
    using AskPathHook = AskPicturePathHook;
    static void setAskPathHook(AskPathHook hook);
    using AskPrinterHook = AskPicturePrinterHook;
    static void setAskPrinterHook(AskPrinterHook hook);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createChartPage();
    QWidget* createDraftsPage();
    QWidget* createChangesPage();
    QWidget* createKeepingPage();
    QTableView* createTable(const char* name, PictureTableModel*& model);
    void connectChart();

    // Reading the store and showing what it gives.
    void readHistory();
    void readTotals();
    void showHistory(const history::DocumentHistory& read);
    void showChart();
    void showPair();
    void readComparison();
    void showComparison();
    void showFault();
    void showTotals();
    void showSentenceChange();
    void onHistoryChanged(const std::string& path);
    void onSettingsEdited();
    void onDraftRowsChosen();
    void onPairComboChanged();
    void choosePair(int older, int newer, bool byUser);
    QString documentName() const;
    QString draftCaption(int index) const;

    QPointer<HistoryLane> m_lane;
    std::string m_path;                 // as asked for
    history::DocumentHistory m_history; // as read; its path resolved
    bool m_read = false;
    std::vector<std::string> m_figures;
    // The drafts compared (indices into m_history.drafts), and whether the user chose them.
    int m_older = -1;
    int m_newer = -1;
    std::int64_t m_olderId = 0;
    std::int64_t m_newerId = 0;
    bool m_pairChosen = false;
    // The two drafts compared, and its tables, made on the lane's worker (a comparison of two
    // long drafts lists tens of thousands of sentences).
    struct Compared {
        history::DraftComparison comparison;
        PictureTable figures;
        PictureTable sentences;
    };
    std::optional<Compared> m_comparison;
    std::uint64_t m_comparisonAsked = 0;
    std::optional<history::StoreTotals> m_totals;
    int m_reading = 0;
    bool m_showingPair = false; // the combos are being set: their signals are not the user's

    QLabel* m_documentLabel;
    QLabel* m_faultLabel;
    QTabWidget* m_pages;
    QToolButton* m_figuresButton;
    DraftChartView* m_chart;
    QLabel* m_chartItem;
    QTableView* m_chartTable;
    PictureTableModel* m_chartModel;
    QTableView* m_draftsTable;
    PictureTableModel* m_draftsModel;
    QComboBox* m_olderCombo;
    QComboBox* m_newerCombo;
    QLabel* m_changesLabel;
    QTableView* m_figureChangesTable;
    PictureTableModel* m_figureChangesModel;
    QTableView* m_sentenceChangesTable;
    PictureTableModel* m_sentenceChangesModel;
    QLabel* m_sentenceChangeLabel;
    QCheckBox* m_keepTexts;
    QSpinBox* m_maxDrafts;
    QSpinBox* m_maxMegabytes;
    QLabel* m_totalsLabel;
    QLabel* m_fileLabel;
    QPushButton* m_forgetButton;
    QPushButton* m_clearButton;
    QPushButton* m_savePictureButton;
    QPushButton* m_printButton;
    QPushButton* m_copyButton;
    QPushButton* m_closeButton;
    QTableView* m_lastTableInHand = nullptr;
};

// Opens the History window for the document at `path` over `owner` (with the lane of `owner`'s
// window), or brings the one open to the front showing it; none, with a message, for no path.
HistoryWindow* openHistoryWindow(QWidget* owner, const std::string& path);

// Why the "Document history" link of `owner`'s window is off (the history cannot be opened
// or written), for its tooltip; empty while it works.
QString historyLinkOffReason(QWidget* owner);

} // namespace vorlane::app
