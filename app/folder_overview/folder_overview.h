#pragma once
// The folder overview: a resizable window with a row of figures per document of a folder,
// filled by worker threads while it stays responsive. Rows sort by any column; a double-click
// hands the document to the main window; the table exports as vorlane-scan's CSV and copies
// as tab-separated text. Esc closes it. Its size is kept in the settings file under keys of
// its own ("FolderOverviewHeight", "FolderOverviewWidth").

#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <optional>
#include <string>

#include "analysis/pictures/picture_tables.h"
#include "app/platform/settings_file.h"
#include "app/widgets/key_preview_dialog.h"
#include "folder_overview_scan.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace vorlane::app {

class FolderGraphWindow;
class FolderOverviewModel;

class FolderOverview : public KeyPreviewDialog {
    Q_OBJECT

public:
    explicit FolderOverview(QWidget* owner = nullptr);
    ~FolderOverview() override;

    // Lists the documents of `folder` that match the file-type masks `masks` ("*.htm;*.html")
    // and analyses them with `options` on `threads` workers (0: one per core), replacing what
    // was shown.
    void showFolder(const QString& folder, const QString& masks, const TextOptions& options, int threads = 0);

    // The table in its shown order as vorlane-scan --csv --standard writes it: header, then a
    // line per row.
    std::string csvText() const;
    // Writes csvText() to `path` through a temporary file that replaces it; false (with a
    // message to the user naming the file) when it cannot be written.
    bool writeCsv(const QString& path);

    // The folder shown, for the graph of its documents.
    QString folder() const { return m_folder; }
    // The rows that could be read, in their shown order, as documents on one graph (named by
    // their file names, the selected rows selected), with the shown row of each in `rows`.
    std::vector<GraphDocument> graphDocuments(std::vector<int>& rows) const;
    // The file of the row shown at `row`.
    QString fileOfRow(int row) const;
    // Chooses the row shown at `row` alone, as a click on it does, and shows it.
    void chooseRow(int row);
    // The program's own files, never listed (as in the main window's list).
    void setOwnFiles(const QStringList& paths) { m_ownFiles = paths; }
    // The scan behind the rows, for tests: how far it got before a cancel.
    const FolderOverviewScan& scan() const { return *m_scan; }

    // Event handlers of the buttons.
    void onCancelClicked();
    void onExportCsvClicked();
    void onCopyClicked();
    // Opens the graph of the documents, or brings the one open to the front.
    void onGraphClicked();

signals:
    // The user double-clicked the row of the document at `path`.
    void documentActivated(const QString& path);
    // Every document of the folder has its row.
    void filled();
    // Rows came or went, or were sorted; the choice of rows changed.
    void rowsChanged();
    void rowChoiceChanged();

private:
    void addAnalysed(const DocumentFigures& figures);
    void insertArrived();
    void appendRows(std::vector<DocumentFigures> rows);
    void fitColumns(int firstRow);
    void showProgress();
    void endRun();
    void onDocumentDoubleClicked(const QModelIndex& index);

    QTableView* m_table;
    QProgressBar* m_progressBar;
    QPushButton* m_cancelButton;
    QPushButton* m_exportCsvButton;
    QPushButton* m_copyButton;
    QPushButton* m_graphButton;
    FolderOverviewModel* m_model;
    QSortFilterProxyModel* m_sorted;
    FolderOverviewScan* m_scan;
    // Rows that came since the last insertion: they go in together shortly after the first of
    // them, so that each insertion is a batch however fast the documents finish.
    std::vector<DocumentFigures> m_arrived;
    QTimer m_insertTimer;
    QString m_folder;
    QStringList m_ownFiles;
    int m_total = 0;
    bool m_running = false;
    bool m_cancelled = false;
    QPointer<FolderGraphWindow> m_graph;
};

} // namespace vorlane::app
