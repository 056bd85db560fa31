/*
 * Shows the documents of one folder as a sorted table that fills while a background scan works.
 * showFolder lists the folder, hands the readable paths to m_scan and starts a timer; each tick
 * moves finished results into m_model until its row count reaches m_total or the user cancels.
 * m_running marks the time in between and guards the steps that belong to a run. The view sees
 * m_model through m_sorted, so a row number taken from the view must be mapped back before figures
 * are fetched. The functions at the end keep the window's size in the settings lines.
 */
#include "folder_overview.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>

#include "analysis/standard/standard_document.h"
#include "csv_export.h"
#include "document_listing.h"
#include "folder_overview_model.h"
#include "table_copy.h"

namespace vorlane::app {

namespace {

// Often enough that rows appear as they finish, seldom enough that each insertion is a batch.
constexpr int InsertIntervalMs = 25;
constexpr QSize DefaultSize(960, 420);
// Also the lower bound for a stored size in readFolderOverviewSize, so raising it makes smaller
// saved sizes invalid.
constexpr QSize MinimumSize(360, 200);
// Upper bound, in pixels, for each side of a stored size.
constexpr int MaximumLength = 16384;
// The two keys are shared by reading and writing; renaming one would leave sizes already saved
// under it unread.
constexpr char WidthKey[] = "FolderOverviewWidth";
constexpr char HeightKey[] = "FolderOverviewHeight";
// Room beside a cell's text (margins, the sort mark), and the widest a column grows by itself.
constexpr int CellPadding = 16;
constexpr int MaximumColumnWidth = 480;

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* control = new QPushButton(caption, parent);
    control->setObjectName(QLatin1String(name));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Return could then
    // press one of them.
    control->setAutoDefault(false);
    return control;
}

} // namespace

TFolderOverview::TFolderOverview(QWidget* owner) : TKeyPreviewDialog(owner)
{
    setObjectName(QStringLiteral("TFolderOverview"));
    // A window of its own with the usual frame: it can be resized, and the main window can
    // come in front of it when a row is handed over.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Folder overview"));
    setMinimumSize(MinimumSize);
    resize(DefaultSize);

    m_model = new FolderOverviewModel(this);
    m_sorted = new FolderOverviewSortModel(this);
    m_sorted->setSourceModel(m_model);

    lvDocuments = new QTableView(this);
    lvDocuments->setObjectName(QStringLiteral("lvDocuments"));
    lvDocuments->setModel(m_sorted);
    lvDocuments->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvDocuments->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvDocuments->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvDocuments->setWordWrap(false);
    // Enabling sorting sorts at once by the header's current mark; the sortByColumn call further
    // down then sets the real starting order, by file.
    lvDocuments->setSortingEnabled(true);
    copySelectedRowsOnCopyKey(lvDocuments);
    lvDocuments->sortByColumn(FolderOverviewModel::FileColumn, Qt::AscendingOrder);
    lvDocuments->verticalHeader()->hide();
    // Rows of one height: the view need not measure each row that comes in.
    lvDocuments->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    lvDocuments->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // The last column takes whatever width is left, which is why fitColumns leaves it out.
    lvDocuments->horizontalHeader()->setStretchLastSection(true);
    lvDocuments->setColumnWidth(FolderOverviewModel::FileColumn, 200);
    // As wide as the longest line of their titles and the sort mark; the figures fit below them.
    const QFontMetrics titleMetrics(lvDocuments->horizontalHeader()->font());
    // Titles may hold line breaks, so each line is measured by itself: lines of 40 and 60 pixels
    // give a column of 60 + 24 = 84.
    for (int column = FolderOverviewModel::KindColumn; column < FolderOverviewModel::ReadabilityColumn; ++column) {
        int width = 0;
        for (const QString& line : m_model->headerData(column, Qt::Horizontal).toString().split(QLatin1Char('\n')))
            width = std::max(width, titleMetrics.horizontalAdvance(line));
        lvDocuments->setColumnWidth(column, width + 24);
    }

    pbProgress = new QProgressBar(this);
    pbProgress->setObjectName(QStringLiteral("pbProgress"));
    pbProgress->setTextVisible(true);
    btnCancel = button(this, "btnCancel", QStringLiteral("Cancel"));
    btnExportCsv = button(this, "btnExportCsv", QStringLiteral("Export CSV..."));
    btnCopy = button(this, "btnCopy", QStringLiteral("Copy"));

    auto* bottomRow = new QHBoxLayout;
    bottomRow->addWidget(pbProgress, 1);
    bottomRow->addWidget(btnCancel);
    bottomRow->addSpacing(12);
    bottomRow->addWidget(btnExportCsv);
    bottomRow->addWidget(btnCopy);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvDocuments, 1);
    layout->addLayout(bottomRow);

    // Only the interval is set here; the timer runs from showFolder until endRun.
    m_insertTimer.setInterval(InsertIntervalMs);
    connect(&m_insertTimer, &QTimer::timeout, this, &TFolderOverview::insertFinished);
    connect(btnCancel, &QPushButton::clicked, this, &TFolderOverview::btnCancelClick);
    connect(btnExportCsv, &QPushButton::clicked, this, &TFolderOverview::btnExportCsvClick);
    connect(btnCopy, &QPushButton::clicked, this, &TFolderOverview::btnCopyClick);
    connect(lvDocuments, &QTableView::doubleClicked, this, &TFolderOverview::lvDocumentsDoubleClick);

    enableKeyPreview();
    showProgress();
}

TFolderOverview::~TFolderOverview() = default;

void TFolderOverview::showFolder(const QString& folder, const QString& masks, bool lineBreaksAreSentences,
                                 int threads)
{
    // The scan of the previous folder is cancelled before the table is emptied, because the row
    // count later decides whether the new run is complete.
    m_scan.cancel();
    m_model->clear();
    m_cancelled = false;
    m_folder = folder;
    setWindowTitle(QStringLiteral("Folder overview - ") + QDir::toNativeSeparators(folder));

    std::vector<std::string> paths;
    std::vector<DocumentFigures> unreadable;
    if (!folder.isEmpty()) {
        for (FolderEntry& entry : listDocuments(folder, masks, m_ownFiles)) {
            // Entries that could not be listed properly carry an error. They skip the scan and
            // become rows holding just the path and the error.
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
    // Counted before both vectors are moved away. With 8 readable and 2 unreadable entries the
    // total is 10; 2 rows are added at once and the scan has to supply the other 8.
    m_total = static_cast<int>(paths.size() + unreadable.size());
    appendRows(std::move(unreadable));
    m_running = true;
    // A thread count of zero or less means as many threads as Qt finds ideal for the machine.
    m_scan.start(std::move(paths), lineBreaksAreSentences, threads > 0 ? threads : QThread::idealThreadCount());
    m_insertTimer.start();
    // Not left to the first tick: a folder with no documents, or with unreadable ones only, is
    // complete already. In that case filled() is emitted before showFolder returns, so it must be
    // connected beforehand.
    insertFinished();
}

void TFolderOverview::insertFinished()
{
    // Outside a run there is nothing to collect, and filled() must not be emitted a second time.
    if (!m_running)
        return;
    appendRows(m_scan.takeFinished());
    showProgress();
    if (m_model->rowCount() >= m_total) {
        // The run is ended before the signal. A slot may call showFolder for another folder, and
        // ending the run afterwards would stop that new one.
        endRun();
        emit filled();
    }
}

void TFolderOverview::showProgress()
{
    const int done = m_model->rowCount();
    // A range of 0 to 0 would turn QProgressBar into a busy indicator. An empty folder gets the
    // range 0 to 1 and the value 1, so the bar stands full beside "0 of 0 documents".
    pbProgress->setRange(0, std::max(m_total, 1));
    pbProgress->setValue(m_total == 0 ? 1 : done);
    const QString progress = QStringLiteral("%1 of %2 documents").arg(done).arg(m_total);
    pbProgress->setFormat(m_cancelled ? QStringLiteral("Cancelled: ") + progress : progress);
    btnCancel->setEnabled(m_running);
    // Explains why the button is disabled once no run is active; while it can be pressed it has no
    // tooltip.
    btnCancel->setToolTip(m_running ? QString()
                                    : m_cancelled ? QStringLiteral("The overview was cancelled.")
                                                  : QStringLiteral("Every document of the folder has its row."));
}

void TFolderOverview::appendRows(std::vector<DocumentFigures> rows)
{
    if (rows.empty())
        return;
    // Taken before the append, this is the index of the first new row: with 10 rows present and 4
    // added, rows 10 to 13 are measured.
    const int first = m_model->rowCount();
    m_model->append(std::move(rows));
    fitColumns(first);
}

void TFolderOverview::fitColumns(int firstRow)
{
    // Only the new rows are measured: a column grows to its widest text and never shrinks
    // while the table fills.
    const QFontMetrics metrics(lvDocuments->font());
    QHeaderView* header = lvDocuments->horizontalHeader();
    for (int column = 0; column < FolderOverviewModel::ColumnCount - 1; ++column) {
        int widest = 0;
        // Rows are read from m_model, not from m_sorted, so the new ones stay together at the end
        // whatever the sort order.
        for (int row = firstRow; row < m_model->rowCount(); ++row)
            widest = std::max(widest, metrics.horizontalAdvance(m_model->index(row, column).data().toString()));
        // A text of 300 pixels asks for 316; one of 600 asks for 616 and is held to 480. A column
        // the user made wider keeps its width.
        const int wanted = std::min(widest + CellPadding, MaximumColumnWidth);
        if (wanted > header->sectionSize(column))
            header->resizeSection(column, wanted);
    }
}

void TFolderOverview::endRun()
{
    // Cleared before showProgress, which reads it to disable the Cancel button.
    m_running = false;
    m_insertTimer.stop();
    showProgress();
}

void TFolderOverview::btnCancelClick()
{
    if (!m_running)
        return;
    // Cancelled first and collected afterwards, so results finished since the last tick still
    // become rows.
    m_scan.cancel();
    // The rows done so far stay.
    appendRows(m_scan.takeFinished());
    // Set before endRun, whose call to showProgress picks the bar's text and the tooltip by it. A
    // cancelled run does not emit filled().
    m_cancelled = true;
    endRun();
}

std::string TFolderOverview::csvText() const
{
    std::string text = standardFiguresCsvHeader();
    // Follows the order shown on screen: each sorted row is mapped to its row in m_model, where
    // the figures are. After a cancelled run the text covers just the rows that were finished.
    for (int row = 0; row < m_sorted->rowCount(); ++row)
        text += standardFiguresCsvLine(m_model->figures(m_sorted->mapToSource(m_sorted->index(row, 0)).row()));
    return text;
}

QString TFolderOverview::selectionText() const
{
    return selectedRowsText(*lvDocuments);
}

bool TFolderOverview::writeCsv(const QString& path)
{
    const std::string text = csvText();
    return saveExportFile(this, path, text, ExportReaders::Anyone);
}

void TFolderOverview::btnExportCsvClick()
{
    // The file is named after the folder and placed inside it: "/data/texts" suggests
    // "/data/texts/texts.csv".
    const QString suggested = QDir(m_folder).filePath(QDir(m_folder).dirName() + QStringLiteral(".csv"));
    // An empty path means no file was chosen, and nothing is written.
    const QString path = askCsvExportPath(this, suggested);
    if (!path.isEmpty())
        writeCsv(path);
}

void TFolderOverview::btnCopyClick()
{
    QApplication::clipboard()->setText(selectionText());
}

void TFolderOverview::lvDocumentsDoubleClick(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // The index comes from the view and so counts sorted rows; used unmapped, it would open a
    // different document whenever the two orders differ.
    const DocumentFigures& figures = m_model->figures(m_sorted->mapToSource(index).row());
    // The path is held as bytes in the file system's encoding, which decodeName turns back into a
    // QString.
    emit documentActivated(QFile::decodeName(QByteArray::fromStdString(figures.file)));
}

// Gives a size only when both sides are present, parse as integers and lie within the bounds,
// which are included: 360 by 200 is accepted, 359 by 200 is not. One bad side discards the pair.
std::optional<QSize> readFolderOverviewSize(const SettingsLines& lines)
{
    const std::optional<int> width = parseSettingsInteger(settingsValue(lines, WidthKey));
    const std::optional<int> height = parseSettingsInteger(settingsValue(lines, HeightKey));
    if (!width || !height || *width < MinimumSize.width() || *height < MinimumSize.height() || *width > MaximumLength
        || *height > MaximumLength)
        return std::nullopt;
    return QSize(*width, *height);
}

// Writes the size without checking it; a side outside the bounds makes readFolderOverviewSize
// return nothing later.
void replaceFolderOverviewSize(SettingsLines& lines, const QSize& size)
{
    setSettingsValue(lines, HeightKey, std::to_string(size.height()));
    setSettingsValue(lines, WidthKey, std::to_string(size.width()));
}

} // namespace vorlane::app
