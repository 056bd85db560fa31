/*
 * Draws the documents of a folder overview as points on two readability graphs, each on a tab with
 * a table and a status line. Three numberings meet here: an item is a point, a document is a place
 * in the list taken from the overview, and m_rows turns a document into a row of the overview's
 * table. refresh() takes everything anew, by way of a short timer when rows change in bursts,
 * while refreshSelection() passes on just the chosen flags if the rows are the same. Picking a
 * point goes back to the overview through chooseRowOf(), which m_refreshing holds off during a
 * refresh.
 */
#include "folder_graph_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "app/widgets/fitted_table.h"
#include "app/widgets/message_box.h"
#include "app/widgets/picture_table_model.h"
#include "app/widgets/picture_window_parts.h"
#include "app/widgets/table_copy.h"
#include "folder_overview.h"
#include "pictures/graph_painter.h"
#include "pictures/picture_file.h"

namespace vorlane::app {

namespace {

constexpr QSize DefaultSize(900, 620);
// Up to this many documents, each point carries its number in the table, as vorlane-scan draws them.
constexpr std::size_t MostNumberedDocuments = 40;

// Shared by all the graph windows, as the setter is static; null until a hook is set.
FolderGraphWindow::AskPathHook s_askPath = nullptr;

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

DocumentsGraphView::DocumentsGraphView(GraphKind kind, QWidget* parent) : PictureView(parent), m_kind(kind)
{
    setObjectName(kind == GraphKind::Fry ? QStringLiteral("pbFolderFryGraph") : QStringLiteral("pbFolderRaygorGraph"));
    setOpensItems(true);
    // An empty set gives the view its table before any documents arrive.
    showDocuments({}, {});
}

// The documents and the item map change together before the table goes to the base view, because
// itemRectsIn() looks up documents through the map.
void DocumentsGraphView::showDocuments(std::vector<GraphDocument> documents, const QString& title)
{
    m_documents = std::move(documents);
    m_title = title;
    m_documentOfItem.clear();
    for (std::size_t document = 0; document < m_documents.size(); ++document) {
        // A document without samples keeps its place in the list but gets no item. With samples on
        // documents 0, 2 and 3 the map is {0, 2, 3}, so item 1 stands for document 2.
        if (m_documents[document].samples)
            m_documentOfItem.push_back(static_cast<int>(document));
    }
    setTable(graphOfDocumentsTable(readabilityGraph(m_kind), m_documents));
}

// Changes the flags alone, so the item map and the table stay valid. If the lists differ in
// length, the surplus of the longer one is ignored.
void DocumentsGraphView::showSelection(const std::vector<bool>& selected)
{
    for (std::size_t document = 0; document < m_documents.size() && document < selected.size(); ++document)
        m_documents[document].selected = selected[document];
    update();
}

int DocumentsGraphView::documentOf(int item) const
{
    return item >= 0 && item < static_cast<int>(m_documentOfItem.size())
        ? m_documentOfItem[static_cast<std::size_t>(item)]
        : -1;
}

int DocumentsGraphView::itemOf(int document) const
{
    // The map is filled in document order and so rises strictly, which the binary search needs.
    // With {0, 2, 3}, document 2 gives item 1; document 1 lands on the entry 2, which differs, and
    // gives -1.
    const auto found = std::lower_bound(m_documentOfItem.begin(), m_documentOfItem.end(), document);
    return found != m_documentOfItem.end() && *found == document ? static_cast<int>(found - m_documentOfItem.begin())
                                                                 : -1;
}

QString DocumentsGraphView::itemText(int item) const
{
    // The table has a row for each document, with or without a point, so the document's number is
    // also its row.
    const int row = documentOf(item);
    if (row < 0)
        return {};
    const std::vector<std::string>& cells = table().rows[static_cast<std::size_t>(row)];
    // The text below reads cells 1 to 4; a shorter row falls back to the base view's text.
    if (cells.size() < 5)
        return PictureView::itemText(item);
    // The word "grade" goes only before a cell made up of digits: "7" reads "grade 7", while an
    // empty cell or one with other characters is shown as it is.
    const bool grade = !cells[4].empty() && cells[4].find_first_not_of("0123456789") == std::string::npos;
    return QStringLiteral("%1: %2%3, at %4 %5 and %6 sentences per 100 words")
        .arg(fromUtf8(cells[1]), grade ? QStringLiteral("grade ") : QString(), fromUtf8(cells[4]), fromUtf8(cells[2]),
            m_kind == GraphKind::Fry ? QStringLiteral("syllables") : QStringLiteral("long words"), fromUtf8(cells[3]));
}

void DocumentsGraphView::paintPicture(QPainter& painter, const QRectF& area) const
{
    // The limit counts the documents without a point too: a list of 40 is numbered and one of 41
    // is not, however many points are drawn.
    pictures::paintGraphOfDocuments(
        painter, area, m_kind, m_documents, m_title, m_documents.size() <= MostNumberedDocuments, unit());
}

std::vector<QRectF> DocumentsGraphView::itemRectsIn(const QRectF& area) const
{
    // paintPicture() hands the painter the same kind, area and unit(), so the rectangles have to
    // be worked out from these to lie over the drawn points.
    const pictures::GraphLayout layout = pictures::graphLayout(m_kind, area, unit());
    std::vector<QRectF> rects;
    rects.reserve(m_documentOfItem.size());
    const qreal u = unit();
    for (const int document : m_documentOfItem) {
        // The samples can be read without a test, as showDocuments() puts only documents that have
        // them into the map.
        const QPointF at = layout.at(graphPoint(m_kind, *m_documents[static_cast<std::size_t>(document)].samples));
        // A square one unit wide, centred on the point: with a unit of 12 and a point at (100, 50)
        // its corner is at (94, 44).
        rects.emplace_back(at.x() - u / 2, at.y() - u / 2, u, u);
    }
    return rects;
}

void FolderGraphWindow::setAskPathHook(AskPathHook hook)
{
    s_askPath = hook;
}

FolderGraphWindow::FolderGraphWindow(FolderOverview* overview) : PictureWindow(overview), m_overview(overview)
{
    setObjectName(QStringLiteral("TFolderGraph"));
    resize(DefaultSize);

    m_fryGraph = new DocumentsGraphView(GraphKind::Fry);
    m_raygorGraph = new DocumentsGraphView(GraphKind::Raygor);
    // page() keeps pointers to these entries in its connections, so the vector gets both of them
    // here and must not grow or be assigned again later.
    m_shown = {{m_fryGraph}, {m_raygorGraph}};
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tcFolderGraph"));
    m_tabs->addTab(
        page(m_shown[0], "tsFolderFryGraph", "lblFolderFryGraphItem", "tvFolderFryGraph"), QStringLiteral("Fry graph"));
    m_tabs->addTab(page(m_shown[1], "tsFolderRaygorGraph", "lblFolderRaygorGraphItem", "tvFolderRaygorGraph"),
        QStringLiteral("Raygor graph"));

    m_savePictureButton = windowButton(this, "btnSavePicture", QStringLiteral("Save picture..."));
    m_copyButton = windowButton(this, "btnCopyTable", QStringLiteral("Copy table"));
    m_closeButton = windowButton(this, "btnClose", QStringLiteral("Close"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(windowButtonRow({m_savePictureButton, m_copyButton}, m_closeButton));

    connect(m_savePictureButton, &QPushButton::clicked, this, &FolderGraphWindow::onSavePictureClicked);
    connect(m_copyButton, &QPushButton::clicked, this, &FolderGraphWindow::copyTable);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);

    // The overview's rows as they come or are sorted, and the rows chosen there. Rows come in
    // batches while the overview fills: the graph takes them a little later, several at once.
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(40);
    connect(&m_refreshTimer, &QTimer::timeout, this, &FolderGraphWindow::refresh);
    connect(overview, &FolderOverview::rowsChanged, this, &FolderGraphWindow::refreshSoon);
    connect(overview, &FolderOverview::rowChoiceChanged, this, &FolderGraphWindow::refreshSelection);
    // Rows that the overview already has raise no signal, so they are taken here.
    refresh();
    enableKeyPreview();
}

// Builds one tab, the graph with its status line beside the table, and fills in the rest of
// `shown`. The graph and the table are tied both ways, so that picking in one picks in the other.
QWidget* FolderGraphWindow::page(Shown& shown, const char* name, const char* status, const char* table)
{
    QWidget* column = pictureColumn(shown.view, QLatin1String(status), shown.status);
    shown.model = new PictureTableModel(this);
    shown.table = pictureTable(QLatin1String(table), shown.model);
    QSplitter* splitter = pictureSplitter(Qt::Horizontal, QLatin1String(name), column, shown.table);

    DocumentsGraphView* view = shown.view;
    QTableView* rows = shown.table;
    const Shown* kept = &shown;
    // With no current item the document is -1: the status line goes back to its hint and the
    // overview's choice stays as it is.
    connect(view, &PictureView::currentItemChanged, this, [this, view, rows, kept](int item) {
        const int document = view->documentOf(item);
        chooseTableRow(*rows, document);
        showStatus(*kept);
        if (document >= 0)
            chooseRowOf(document);
    });
    connect(rows->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [view](const QModelIndex& current) {
        // A row whose document has no point leaves the graph's current item alone.
        if (current.isValid() && view->itemOf(current.row()) >= 0)
            view->setCurrentItem(view->itemOf(current.row()));
    });
    connect(view, &PictureView::itemActivated, this, [this, view](int item) { openDocument(view->documentOf(item)); });
    return splitter;
}

void FolderGraphWindow::refreshSoon()
{
    // A running timer is not started again, so a steady stream of rows is still drawn about every
    // 40 ms instead of being put off until it ends.
    if (!m_refreshTimer.isActive())
        m_refreshTimer.start();
}

void FolderGraphWindow::refreshSelection()
{
    if (m_refreshTimer.isActive())
        return; // the rows' refresh takes the choice with them
    std::vector<int> rows;
    const std::vector<GraphDocument> documents = m_overview->graphDocuments(rows);
    // The flags go by place in the list, so they fit only while the documents sit in the same
    // overview rows as at the last refresh. Otherwise everything is taken again.
    if (rows != m_rows) {
        refresh();
        return;
    }
    std::vector<bool> selected;
    selected.reserve(documents.size());
    for (const GraphDocument& document : documents)
        selected.push_back(document.selected);
    for (Shown& shown : m_shown)
        shown.view->showSelection(selected);
}

void FolderGraphWindow::refresh()
{
    if (m_refreshing)
        return;
    // This refresh does the work of one that is still waiting.
    m_refreshTimer.stop();
    m_refreshing = true;
    std::vector<int> rows;
    std::vector<GraphDocument> documents = m_overview->graphDocuments(rows);
    const QString folder = QDir::toNativeSeparators(m_overview->folder());
    setWindowTitle(QStringLiteral("Folder on one graph - ") + folder);
    m_title
        = (documents.size() == 1 ? QStringLiteral("1 document") : QStringLiteral("%1 documents").arg(documents.size()))
        + (folder.isEmpty() ? QString() : QStringLiteral(" in ") + QDir(m_overview->folder()).dirName());
    // The document in hand stays in hand, wherever its row has gone.
    std::vector<int> keptRows;
    for (const Shown& shown : m_shown) {
        const int document = shown.view->documentOf(shown.view->currentItem());
        keptRows.push_back(document >= 0 && document < static_cast<int>(m_rows.size()) ? m_rows[document] : -1);
    }
    m_rows = std::move(rows);
    for (std::size_t i = 0; i < m_shown.size(); ++i) {
        Shown& shown = m_shown[i];
        // Each view gets a copy: the list must not be moved from here, because the next tab needs
        // it whole.
        shown.view->showDocuments(documents, m_title);
        // The table is filled before an item is made current, since that change picks a row in it.
        shown.model->setTable(shown.view->table());
        shown.table->resizeColumnsToContents();
        const auto document = std::find(m_rows.begin(), m_rows.end(), keptRows[i]);
        if (keptRows[i] >= 0 && document != m_rows.end())
            shown.view->setCurrentItem(shown.view->itemOf(static_cast<int>(document - m_rows.begin())));
        // Set here as well, because the hint can go out of date without any change of the current
        // item.
        showStatus(shown);
    }
    m_refreshing = false;
}

void FolderGraphWindow::showStatus(const Shown& shown)
{
    const int item = shown.view->currentItem();
    if (item >= 0) {
        shown.status->setText(shown.view->itemText(item));
        return;
    }
    shown.status->setText(shown.view->itemCount() == 0
            ? QStringLiteral("No document of the folder has a point yet.")
            : QStringLiteral("Point at a document to see it; arrow keys go from document to document; Enter or a "
                             "double-click opens it."));
}

void FolderGraphWindow::chooseRowOf(int document)
{
    // A refresh that sets a current item gets here through the connection in page(). Without the
    // m_refreshing test, a batch of rows could cut a choice of several rows in the overview down
    // to one.
    if (m_refreshing || document < 0 || document >= static_cast<int>(m_rows.size()))
        return;
    m_overview->chooseRow(m_rows[static_cast<std::size_t>(document)]);
}

void FolderGraphWindow::openDocument(int document)
{
    // The range test also takes in the -1 that documentOf() gives for no item.
    if (document >= 0 && document < static_cast<int>(m_rows.size()))
        emit documentActivated(m_overview->fileOfRow(m_rows[static_cast<std::size_t>(document)]));
}

DocumentsGraphView* FolderGraphWindow::shownGraph() const
{
    // The index follows the order of the addTab() calls: 0 is Fry, 1 is Raygor.
    return m_tabs->currentIndex() == 1 ? m_raygorGraph : m_fryGraph;
}

QString FolderGraphWindow::copiedText() const
{
    const Shown& shown = m_shown[m_tabs->currentIndex() == 1 ? 1 : 0];
    // Selected rows count only while the table has the focus. Otherwise the whole table is copied,
    // so a selection left behind does not shorten it.
    if (QApplication::focusWidget() == shown.table && shown.table->selectionModel()->hasSelection())
        return selectedRowsText(*shown.table);
    return QString::fromStdString(tabSeparatedText(shown.view->table()));
}

void FolderGraphWindow::copyTable()
{
    QApplication::clipboard()->setText(copiedText());
}

void FolderGraphWindow::onSavePictureClicked()
{
    // Without a folder the home folder is suggested. For "/data/handouts" on the Fry tab the
    // suggestion is "/data/handouts/handouts Fry graph.png".
    const QDir folder(m_overview->folder().isEmpty() ? QDir::homePath() : m_overview->folder());
    const QString suggested = folder.filePath(folder.dirName()
        + (m_tabs->currentIndex() == 1 ? QStringLiteral(" Raygor graph.png") : QStringLiteral(" Fry graph.png")));
    const QString path = askPicturePath(this, suggested, s_askPath);
    if (!path.isEmpty())
        savePicture(path);
}

bool FolderGraphWindow::savePicture(const QString& path)
{
    const DocumentsGraphView* view = shownGraph();
    const QString error = pictures::savePicture(
        path, SavedPictureSize,
        [&](QPainter& painter, const QRectF& area) {
            // The graph is painted afresh at the saved size instead of being taken from the
            // screen, so the window's size has no effect on the file. The limit for numbers is the
            // same as in paintPicture().
            pictures::paintGraphOfDocuments(painter, area, view->kind(), view->documents(), m_title,
                view->documents().size() <= MostNumberedDocuments);
        },
        m_title);
    // An empty text means success; otherwise the user sees the message and the caller gets false.
    if (!error.isEmpty())
        MessageBox::warning(this, error);
    return error.isEmpty();
}

} // namespace vorlane::app
