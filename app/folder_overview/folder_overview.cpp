/*
 * Fills a sortable table with a row for each document of a folder while a scan analyses them, and
 * exports, copies or graphs the rows. showFolder() lists the folder, adds the unreadable files at
 * once and gives the rest to the scan; results gather in m_arrived until a timer moves them to the
 * model as one batch. A run ends when the model holds m_total rows or the user cancels, and
 * results that come while m_running is false are dropped. Row numbers passed to and from the graph
 * are those of the sorted view and must be mapped to the source model before figures are read.
 */
#include "folder_overview.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "analysis/standard/standard_document.h"
#include "app/file_list/document_listing.h"
#include "app/platform/byte_strings.h"
#include "app/widgets/csv_export.h"
#include "app/widgets/table_copy.h"
#include "folder_graph_window.h"
#include "folder_overview_model.h"

namespace vorlane::app {

namespace {

// Soon enough that rows appear as they finish, late enough that each insertion is a batch.
constexpr int InsertDelayMs = 25;
constexpr QSize DefaultSize(960, 420);
constexpr QSize MinimumSize(360, 200);
// Room beside a cell's text (margins, the sort mark), and the widest a column grows by itself.
constexpr int CellPadding = 16;
constexpr int MaximumColumnWidth = 480;

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* control = new QPushButton(caption, parent);
    control->setObjectName(QLatin1String(name));
    // Push buttons in a dialog are auto-default, so Enter pressed in the table would otherwise
    // click one of them.
    control->setAutoDefault(false);
    return control;
}

} // namespace

FolderOverview::FolderOverview(QWidget* owner) : KeyPreviewDialog(owner)
{
    setObjectName(QStringLiteral("TFolderOverview"));
    // A window of its own with the usual frame: it can be resized, and the main window can
    // come in front of it when a row is handed over.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
        | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Folder overview"));
    setMinimumSize(MinimumSize);
    resize(DefaultSize);

    m_scan = new FolderOverviewScan(this);
    connect(m_scan, &FolderOverviewScan::analysed, this, &FolderOverview::addAnalysed);
    m_insertTimer.setSingleShot(true);
    m_insertTimer.setInterval(InsertDelayMs);
    connect(&m_insertTimer, &QTimer::timeout, this, &FolderOverview::insertArrived);
    m_model = new FolderOverviewModel(this);
    m_sorted = new FolderOverviewSortModel(this);
    m_sorted->setSourceModel(m_model);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("lvDocuments"));
    m_table->setModel(m_sorted);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    m_table->setSortingEnabled(true);
    copySelectedRowsOnCopyKey(m_table);
    // Turning sorting on sorts at once by whatever column the header marks, so the wanted order is
    // set after it.
    m_table->sortByColumn(FolderOverviewModel::FileColumn, Qt::AscendingOrder);
    m_table->verticalHeader()->hide();
    // Rows of one height: the view need not measure each row that comes in.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setColumnWidth(FolderOverviewModel::FileColumn, 200);
    // As wide as the longest line of their titles and the sort mark; the figures fit below them.
    const QFontMetrics titleMetrics(m_table->horizontalHeader()->font());
    for (int column = FolderOverviewModel::KindColumn; column < FolderOverviewModel::ReadabilityColumn; ++column) {
        int width = 0;
        for (const QString& line : m_model->headerData(column, Qt::Horizontal).toString().split(QLatin1Char('\n')))
            width = std::max(width, titleMetrics.horizontalAdvance(line));
        m_table->setColumnWidth(column, width + 24);
    }

    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("pbProgress"));
    m_progressBar->setTextVisible(true);
    m_cancelButton = button(this, "btnCancel", QStringLiteral("Cancel"));
    m_exportCsvButton = button(this, "btnExportCsv", QStringLiteral("Export CSV..."));
    m_copyButton = button(this, "btnCopy", QStringLiteral("Copy"));
    m_graphButton = button(this, "btnGraph", QStringLiteral("Graph..."));

    auto* bottomRow = new QHBoxLayout;
    bottomRow->addWidget(m_progressBar, 1);
    bottomRow->addWidget(m_cancelButton);
    bottomRow->addSpacing(12);
    bottomRow->addWidget(m_exportCsvButton);
    bottomRow->addWidget(m_copyButton);
    bottomRow->addWidget(m_graphButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table, 1);
    layout->addLayout(bottomRow);

    connect(m_cancelButton, &QPushButton::clicked, this, &FolderOverview::onCancelClicked);
    connect(m_exportCsvButton, &QPushButton::clicked, this, &FolderOverview::onExportCsvClicked);
    connect(m_copyButton, &QPushButton::clicked, this, &FolderOverview::onCopyClicked);
    connect(m_graphButton, &QPushButton::clicked, this, &FolderOverview::onGraphClicked);
    connect(m_table, &QTableView::doubleClicked, this, &FolderOverview::onDocumentDoubleClicked);
    // For the graph of the documents.
    connect(m_sorted, &QAbstractItemModel::rowsInserted, this, &FolderOverview::rowsChanged);
    connect(m_sorted, &QAbstractItemModel::rowsRemoved, this, &FolderOverview::rowsChanged);
    connect(m_sorted, &QAbstractItemModel::modelReset, this, &FolderOverview::rowsChanged);
    // A sort moves rows without inserting or removing any; this signal is what tells the graph of
    // the new order.
    connect(m_sorted, &QAbstractItemModel::layoutChanged, this, &FolderOverview::rowsChanged);
    // setModel() created this selection model. Another call to it would put a new one in place,
    // and this connection would have to be made again.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &FolderOverview::rowChoiceChanged);

    enableKeyPreview();
    showProgress();
}

FolderOverview::~FolderOverview() = default;

void FolderOverview::showFolder(const QString& folder, const QString& masks, const TextOptions& options, int threads)
{
    // All that belongs to the earlier run goes first. A timer left running or results left in
    // m_arrived would put rows of the old folder into the new table.
    m_scan->cancel();
    m_insertTimer.stop();
    m_arrived.clear();
    m_model->clear();
    m_cancelled = false;
    m_folder = folder;
    setWindowTitle(QStringLiteral("Folder overview - ") + QDir::toNativeSeparators(folder));

    std::vector<std::string> paths;
    std::vector<DocumentFigures> unreadable;
    if (!folder.isEmpty()) {
        for (FolderEntry& entry : listDocuments(folder, masks, m_ownFiles)) {
            // Files that could not be listed properly skip the scan and get a row with just their
            // error. With three readable files and one unreadable, m_total is 4 and the progress
            // starts at "1 of 4 documents".
            if (entry.error.empty()) {
                paths.push_back(std::move(entry.path));
                continue;
            }
            DocumentFigures figures;
            figures.file = std::move(entry.path);
            figures.error = std::move(entry.error);
            unreadable.push_back(std::move(figures));
        }
    }
    // Counted before both lists are moved from below.
    m_total = static_cast<int>(paths.size() + unreadable.size());
    appendRows(std::move(unreadable));
    // Set before the scan starts, because addAnalysed() drops results while it is false.
    m_running = true;
    // A thread count of zero or less means as many threads as the machine runs well.
    m_scan->start(std::move(paths), options, threads > 0 ? threads : QThread::idealThreadCount());
    showProgress();
    // A folder whose every document is listed already (none, or none readable) is done.
    if (m_model->rowCount() >= m_total) {
        endRun();
        emit filled();
    }
}

void FolderOverview::addAnalysed(const DocumentFigures& figures)
{
    if (!m_running)
        return;
    m_arrived.push_back(figures);
    // The timer is not started again by later results, so a batch waits about 25 ms from its first
    // result, however fast others follow.
    if (!m_insertTimer.isActive())
        m_insertTimer.start();
}

void FolderOverview::insertArrived()
{
    if (!m_running)
        return;
    // The list is emptied in the same step as it is handed on, so no result is added twice.
    appendRows(std::exchange(m_arrived, {}));
    showProgress();
    // The model's count includes the unreadable files added at the start, and so does m_total.
    if (m_model->rowCount() >= m_total) {
        // The run is closed before the signal, so a slot that answers filled() by showing another
        // folder does not have its new run ended here.
        endRun();
        emit filled();
    }
}

void FolderOverview::showProgress()
{
    const int done = m_model->rowCount();
    // A range of 0 to 0 would turn the bar into a busy indicator. An empty folder therefore gets
    // the range 0 to 1 and the value 1: a full bar that reads "0 of 0 documents".
    m_progressBar->setRange(0, std::max(m_total, 1));
    m_progressBar->setValue(m_total == 0 ? 1 : done);
    const QString progress = QStringLiteral("%1 of %2 %3")
                                 .arg(done)
                                 .arg(m_total)
                                 .arg(m_total == 1 ? QStringLiteral("document") : QStringLiteral("documents"));
    m_progressBar->setFormat(m_cancelled ? QStringLiteral("Cancelled: ") + progress : progress);
    m_cancelButton->setEnabled(m_running);
    m_cancelButton->setToolTip(m_running ? QString()
            : m_cancelled                ? QStringLiteral("The overview was cancelled.")
                                         : QStringLiteral("Every document of the folder has its row."));
}

void FolderOverview::appendRows(std::vector<DocumentFigures> rows)
{
    if (rows.empty())
        return;
    // The model's count before the append is the number of the first new row, from which
    // fitColumns() starts measuring.
    const int first = m_model->rowCount();
    m_model->append(std::move(rows));
    fitColumns(first);
}

void FolderOverview::fitColumns(int firstRow)
{
    // Only the new rows are measured: a column grows to its widest text and never shrinks
    // while the table fills.
    const QFontMetrics metrics(m_table->font());
    QHeaderView* header = m_table->horizontalHeader();
    // The last column is left out, as the header stretches it over the remaining width.
    for (int column = 0; column < m_model->columnCount() - 1; ++column) {
        int widest = 0;
        // These are rows of the source model, where new ones stand together at the end; in the
        // sorted view they would be scattered.
        for (int row = firstRow; row < m_model->rowCount(); ++row)
            widest = std::max(widest, metrics.horizontalAdvance(m_model->index(row, column).data().toString()));
        // A widest text of 100 pixels asks for 116 and leaves a column of 200 as it is; one of 600
        // asks for no more than 480.
        const int wanted = std::min(widest + CellPadding, MaximumColumnWidth);
        if (wanted > header->sectionSize(column))
            header->resizeSection(column, wanted);
    }
}

void FolderOverview::endRun()
{
    // Cleared before showProgress(), which takes the state and the tooltip of the Cancel button
    // from it.
    m_running = false;
    m_insertTimer.stop();
    showProgress();
}

void FolderOverview::onCancelClicked()
{
    if (!m_running)
        return;
    // The rows done so far stay; a document still being read gives up and shows nothing.
    m_scan->cancel();
    m_insertTimer.stop();
    // Results already gathered still get their rows. This has to come while m_running is set,
    // since insertArrived() does nothing otherwise; if they complete the table, it ends the run
    // and emits filled() itself.
    insertArrived();
    if (!m_running)
        return; // the last rows came with the cancel
    // Set before endRun(), whose progress text then begins with "Cancelled: ". A run ended this
    // way does not emit filled().
    m_cancelled = true;
    endRun();
}

std::string FolderOverview::csvText() const
{
    std::string text = standardFiguresCsvHeader();
    // Lines follow the order shown on screen, so each sorted row is mapped to its row in the
    // source model. Unreadable files get a line too.
    for (int row = 0; row < m_sorted->rowCount(); ++row)
        text += standardFiguresCsvLine(m_model->figures(m_sorted->mapToSource(m_sorted->index(row, 0)).row()));
    return text;
}

bool FolderOverview::writeCsv(const QString& path)
{
    const std::string text = csvText();
    return saveExportFile(this, path, text, ExportReaders::Anyone);
}

void FolderOverview::onExportCsvClicked()
{
    // For the folder "/data/handouts" the suggestion is "/data/handouts/handouts.csv".
    const QString suggested = QDir(m_folder).filePath(QDir(m_folder).dirName() + QStringLiteral(".csv"));
    const QString path = askCsvExportPath(this, suggested);
    if (!path.isEmpty())
        writeCsv(path);
}

void FolderOverview::onCopyClicked()
{
    copySelectedRows(*m_table);
}

// Returns the readable documents in the order shown and sets `rows` to match: rows[i] is the table
// row of documents[i]. With three rows of which the middle one is unreadable, `rows` becomes {0,
// 2}, so a place in the list must not be used as a table row.
std::vector<GraphDocument> FolderOverview::graphDocuments(std::vector<int>& rows) const
{
    std::vector<GraphDocument> documents;
    rows.clear();
    const QItemSelectionModel* selection = m_table->selectionModel();
    for (int row = 0; row < m_sorted->rowCount(); ++row) {
        const DocumentFigures& figures = m_model->figures(m_sorted->mapToSource(m_sorted->index(row, 0)).row());
        if (!figures.error.empty())
            continue; // a file that could not be read has no point and no row, as in vorlane-scan
        const QString name = QFileInfo(pathFromBytes(figures.file)).fileName();
        // A document without standard figures is still listed, with no samples, so it has a place
        // in the graph's table but no point.
        documents.push_back({name.toStdString(), figures.standard ? figures.standard->graphSamples : std::nullopt,
            selection->isRowSelected(row, QModelIndex())});
        rows.push_back(row);
    }
    return documents;
}

QString FolderOverview::fileOfRow(int row) const
{
    // A number outside the table, such as -1, gives an empty path.
    if (row < 0 || row >= m_sorted->rowCount())
        return {};
    const DocumentFigures& figures = m_model->figures(m_sorted->mapToSource(m_sorted->index(row, 0)).row());
    return pathFromBytes(figures.file);
}

void FolderOverview::chooseRow(int row)
{
    if (row < 0 || row >= m_sorted->rowCount())
        return;
    const QModelIndex index = m_sorted->index(row, 0);
    // A row that is already current and selected is left alone. Choosing it again would clear the
    // other rows of a larger selection and send another change to the graph.
    if (m_table->currentIndex().row() == row && m_table->selectionModel()->isRowSelected(row, {}))
        return;
    // Replaces the whole selection with this one row across all columns and makes it current.
    m_table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_table->scrollTo(index);
}

void FolderOverview::onGraphClicked()
{
    // A graph window that is still open is brought to the front instead of being made a second
    // time.
    if (m_graph == nullptr) {
        m_graph = new FolderGraphWindow(this);
        m_graph->setAttribute(Qt::WA_DeleteOnClose);
        // Documents opened from the graph go out as this window's own signal, so a listener needs
        // to connect only to the overview.
        connect(m_graph, &FolderGraphWindow::documentActivated, this, &FolderOverview::documentActivated);
    }
    m_graph->show();
    m_graph->raise();
    m_graph->activateWindow();
}

void FolderOverview::onDocumentDoubleClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // The index comes from the sorted view, so it is mapped before the model is asked for the
    // figures; unmapped, it would open another document whenever the sort order differs from the
    // order of arrival.
    const DocumentFigures& figures = m_model->figures(m_sorted->mapToSource(index).row());
    emit documentActivated(pathFromBytes(figures.file));
}

} // namespace vorlane::app
