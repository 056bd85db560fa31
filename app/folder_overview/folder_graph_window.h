#pragma once
// The folder overview on one graph: every document of the overview as a point on the Fry graph
// and on the Raygor graph (a tab each), in the overview's order and numbered as its rows are
// when there are 40 or fewer, the rows chosen in the overview drawn larger and filled. The
// graph's table (a row per document) is beside it. A point's tooltip gives its file name and
// grade; a click chooses its row in the overview, a double-click (or Enter) opens the document
// in the main window as the overview's double-click does. Ctrl+C copies the table, "Save
// picture..." saves the graph as PNG or SVG.

#include <QString>
#include <QTimer>
#include <vector>

#include "analysis/pictures/graph_samples.h"
#include "analysis/pictures/picture_tables.h"
#include "app/widgets/picture_view.h"
#include "app/widgets/picture_window.h"
#include "app/widgets/picture_window_parts.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;

namespace vorlane::app {

class FolderOverview;
class PictureTableModel;

// Documents as points on one graph.
class DocumentsGraphView : public PictureView {
    Q_OBJECT

public:
    DocumentsGraphView(GraphKind kind, QWidget* parent = nullptr);
    GraphKind kind() const { return m_kind; }
    // `title` names the set ("12 documents in handouts").
    void showDocuments(std::vector<GraphDocument> documents, const QString& title);
    // Marks the documents of `selected` (one flag per document) as chosen; the rest not.
    void showSelection(const std::vector<bool>& selected);
    const std::vector<GraphDocument>& documents() const { return m_documents; }
    // The document an item stands for (documents with a point only), and back.
    int documentOf(int item) const;
    int itemOf(int document) const;
    int itemOfRow(int row) const override { return itemOf(row); }
    int rowOfItem(int item) const override { return documentOf(item); }
    // "a-cat.txt: grade 1, at 100.00 syllables and 16.67 sentences per 100 words".
    QString itemText(int item) const override;

protected:
    void paintPicture(QPainter& painter, const QRectF& area) const override;
    std::vector<QRectF> itemRectsIn(const QRectF& area) const override;

private:
    GraphKind m_kind;
    QString m_title;
    std::vector<GraphDocument> m_documents;
    std::vector<int> m_documentOfItem; // the documents with samples, in order
};

class FolderGraphWindow : public PictureWindow {
    Q_OBJECT

public:
    // Shows the documents of `overview`, following its rows and its choice of rows.
    explicit FolderGraphWindow(FolderOverview* overview);

    // Takes the overview's rows again; once the rows that come close together are in.
    void refresh();
    void refreshSoon();
    // Takes the overview's choice of rows again.
    void refreshSelection();
    // The table of the graph shown, as Ctrl+C copies it.
    QString copiedText() const;
    void copyTable() override;
    void onSavePictureClicked();
    bool savePicture(const QString& path);

    // Test hook: what the file dialog would answer.
    using AskPathHook = AskPicturePathHook;
    static void setAskPathHook(AskPathHook hook);

signals:
    // The user opened the point of the document at `path`.
    void documentActivated(const QString& path);

private:
    struct Shown {
        DocumentsGraphView* view = nullptr;
        QLabel* status = nullptr;
        QTableView* table = nullptr;
        PictureTableModel* model = nullptr;
    };
    QWidget* page(Shown& shown, const char* name, const char* status, const char* table);
    void showStatus(const Shown& shown);
    void chooseRowOf(int document);
    void openDocument(int document);
    DocumentsGraphView* shownGraph() const;

    QTabWidget* m_tabs;
    DocumentsGraphView* m_fryGraph;
    DocumentsGraphView* m_raygorGraph;
    QPushButton* m_savePictureButton;
    QPushButton* m_copyButton;
    QPushButton* m_closeButton;

    FolderOverview* m_overview;
    std::vector<Shown> m_shown;
    // The overview's row (in its shown order) of each document on the graph.
    std::vector<int> m_rows;
    // Taking the rows again: the choices it makes are not handed back to the overview.
    bool m_refreshing = false;
    QTimer m_refreshTimer;
    QString m_title;
};

} // namespace vorlane::app
