// The History window: its pages, the chart kept in step with its table, copying, saving and
// printing the chart. Reading the store: history_window_reading.cpp.

#include "history_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/history/draft_tables.h"
#include "app/platform/byte_strings.h"
#include "app/widgets/fitted_table.h"
#include "app/widgets/message_box.h"
#include "app/widgets/picture_table_model.h"
#include "app/widgets/picture_window_parts.h"
#include "app/widgets/table_copy.h"
#include "draft_chart_view.h"
#include "history/history_file.h"
#include "history_lane.h"
#include "history_recorder.h"
#include "pictures/picture_file.h"
#include "print/print_picture.h"

namespace vorlane::app {

namespace {

constexpr QSize DefaultSize(940, 660);

// Shared by all History windows and null until set; handed as they are to askPicturePath() and
// askForPrinter().
HistoryWindow::AskPathHook s_askPath = nullptr;
HistoryWindow::AskPrinterHook s_askPrinter = nullptr;

// Plain text matters because sentences and paths may hold "<" or "&", which Qt could otherwise
// take for markup. The label has no parent until a layout adopts it.
QLabel* wrappedLabel(const char* name)
{
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A picture's table whose changes ("+1.25") stand at the right as the other numbers do.
class HistoryTableModel : public PictureTableModel {
public:
    using PictureTableModel::PictureTableModel;

    // Changes the alignment alone, and only for a cell with a leading plus whose rest is a number:
    // "+1.25" is tested as "1.25" and goes to the right, while "+abc" keeps the base model's
    // alignment, as does a cell without the plus.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::TextAlignmentRole) {
            const QString cell = PictureTableModel::data(index, Qt::DisplayRole).toString();
            bool number = false;
            if (cell.startsWith(u'+'))
                cell.mid(1).toDouble(&number);
            if (number)
                return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        }
        return PictureTableModel::data(index, role);
    }
};

// What the chart's status line says while no draft is chosen.
const QString ChartHint = QStringLiteral(
    "Left and Right go from draft to draft; Enter shows what changed up to it; Ctrl+C copies the table.");

} // namespace

void HistoryWindow::setAskPathHook(AskPathHook hook)
{
    s_askPath = hook;
}

void HistoryWindow::setAskPrinterHook(AskPrinterHook hook)
{
    s_askPrinter = hook;
}

// The pages come first because they create the widgets that the connections below use. The show
// functions come last, when every label and table they fill exists.
HistoryWindow::HistoryWindow(QWidget* owner, HistoryLane* lane)
    : PictureWindow(owner), m_lane(lane), m_figures(history::defaultChartFigures())
{
    setObjectName(QStringLiteral("THistoryWindow"));
    setWindowTitle(QStringLiteral("History"));
    resize(DefaultSize);
    // The window is the parent of such a lane, so the lane goes when the window does. With the
    // main window's lane, the recording and this window take turns on one store.
    if (!m_lane) {
        // Opened without the main window's recording: a lane of its own on the user's store.
        m_lane = new HistoryLane(history::defaultHistoryFile(), HistorySettings{}, this, this);
    }

    m_documentLabel = wrappedLabel("lblHistoryDocument");
    m_faultLabel = wrappedLabel("lblHistoryFault");
    m_faultLabel->setStyleSheet(QStringLiteral("color: #8b1a1a"));
    m_faultLabel->hide();
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("tcHistory"));
    // The order of the tabs counts: connectChart() opens the Changes page by its index, 2.
    m_pages->addTab(createChartPage(), QStringLiteral("Chart"));
    m_pages->addTab(createDraftsPage(), QStringLiteral("Drafts"));
    m_pages->addTab(createChangesPage(), QStringLiteral("Changes"));
    m_pages->addTab(createKeepingPage(), QStringLiteral("Keeping"));

    m_savePictureButton = windowButton(this, "btnSavePicture", QStringLiteral("Save picture..."));
    m_printButton = windowButton(this, "btnPrintChart", QStringLiteral("Print chart..."));
    m_copyButton = windowButton(this, "btnCopyTable", QStringLiteral("Copy table"));
    m_closeButton = windowButton(this, "btnClose", QStringLiteral("Close"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_documentLabel);
    layout->addWidget(m_faultLabel);
    layout->addWidget(m_pages, 1);
    layout->addLayout(windowButtonRow({m_savePictureButton, m_printButton, m_copyButton}, m_closeButton));

    // Needs the chart, its table and that table's selection model, all made by createChartPage().
    connectChart();
    // A page not shown when the window was laid out takes its tables' room when it is.
    connect(m_pages, &QTabWidget::currentChanged, this, &HistoryWindow::fitSplitters);
    connect(m_savePictureButton, &QPushButton::clicked, this, &HistoryWindow::onSavePictureClicked);
    connect(m_printButton, &QPushButton::clicked, this, &HistoryWindow::onPrintClicked);
    connect(m_copyButton, &QPushButton::clicked, this, &HistoryWindow::copyTable);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_forgetButton, &QPushButton::clicked, this, &HistoryWindow::onForgetDocumentClicked);
    connect(m_clearButton, &QPushButton::clicked, this, &HistoryWindow::onClearHistoryClicked);
    connect(m_keepTexts, &QCheckBox::toggled, this, &HistoryWindow::onSettingsEdited);
    connect(m_maxDrafts, &QSpinBox::valueChanged, this, &HistoryWindow::onSettingsEdited);
    connect(m_maxMegabytes, &QSpinBox::valueChanged, this, &HistoryWindow::onSettingsEdited);
    connect(m_olderCombo, &QComboBox::currentIndexChanged, this, &HistoryWindow::onPairComboChanged);
    connect(m_newerCombo, &QComboBox::currentIndexChanged, this, &HistoryWindow::onPairComboChanged);
    // A view gets a new selection model whenever setModel() is called, which would leave this
    // connection on the old one. The tables therefore have to keep the model createTable() gave
    // them.
    connect(m_draftsTable->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &HistoryWindow::onDraftRowsChosen);
    connect(m_sentenceChangesTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        &HistoryWindow::showSentenceChange);
    connect(m_lane, &HistoryLane::faultChanged, this, &HistoryWindow::showFault);
    connect(m_lane, &HistoryLane::historyChanged, this, &HistoryWindow::onHistoryChanged);
    // The lane signals a fault only when it changes, so one that arose before this window opened
    // has to be read here.
    showFault();
    showChart();
    showComparison();
    showTotals();
    enableKeyPreview();
}

HistoryWindow::~HistoryWindow() = default;

// Hands the model back through `model`, so that the caller can fill it later; the window owns it.
// The event filter lets eventFilter() note which table last had the keyboard, on which
// copiedText() depends.
QTableView* HistoryWindow::createTable(const char* name, PictureTableModel*& model)
{
    model = new HistoryTableModel(this);
    FittedTable* table = pictureTable(QLatin1String(name), model);
    table->horizontalHeader()->setStretchLastSection(true);
    table->installEventFilter(this);
    return table;
}

// Builds the page without a parent: addTab() takes it over, and the layouts and the splitter take
// over the widgets inside. The chart and its table hold the same drafts, kept in step by
// connectChart().
QWidget* HistoryWindow::createChartPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsHistoryChart"));
    m_figuresButton = new QToolButton;
    m_figuresButton->setObjectName(QStringLiteral("btnHistoryFigures"));
    m_figuresButton->setText(QStringLiteral("Figures"));
    m_figuresButton->setToolTip(QStringLiteral("The figures the chart shows"));
    m_figuresButton->setPopupMode(QToolButton::InstantPopup);
    m_figuresButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto* menu = new QMenu(m_figuresButton);
    for (const std::string& figure : history::chartableFigures()) {
        QAction* action = menu->addAction(fromUtf8(history::figureCaption(figure)));
        // The key makes the name unique for each figure, and the action's data carries the same
        // key, so that an action can be traced back to its figure without its caption.
        action->setObjectName(QStringLiteral("actFigure_") + fromUtf8(figure));
        action->setCheckable(true);
        action->setData(fromUtf8(figure));
        // A figure ticked joins the chart at its foot; one unticked leaves it.
        connect(action, &QAction::toggled, this, [this, figure](bool checked) {
            // Works on a copy, since setChartFigures() takes the whole new list. Erasing first
            // keeps a figure from standing there twice: with a and b charted, ticking c gives a,
            // b, c, and unticking a then gives b, c.
            std::vector<std::string> chosen = m_figures;
            std::erase(chosen, figure);
            if (checked)
                chosen.push_back(figure);
            setChartFigures(std::move(chosen));
        });
    }
    m_figuresButton->setMenu(menu);

    m_chart = new DraftChartView;
    m_chart->setObjectName(QStringLiteral("pbHistoryChart"));
    // Lets eventFilter() count the keyboard on the chart as being on the chart's table.
    m_chart->installEventFilter(this);
    m_chartItem = wrappedLabel("lblHistoryChartItem");
    m_chartItem->setText(ChartHint);
    auto* status = new QHBoxLayout;
    status->addWidget(m_figuresButton, 0, Qt::AlignTop);
    status->addWidget(m_chartItem, 1);
    auto* column = new QWidget;
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->addWidget(m_chart, 1);
    columnLayout->addLayout(status);
    m_chartTable = createTable("tvHistoryChart", m_chartModel);
    QSplitter* split = pictureSplitter(Qt::Vertical, QStringLiteral("spHistoryChart"), column, m_chartTable);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(split, 1);
    return page;
}

// The choice of rows made here is followed by onDraftRowsChosen(), which the constructor connects
// once the table has its selection model.
QWidget* HistoryWindow::createDraftsPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsHistoryDrafts"));
    m_draftsTable = createTable("tvHistoryDrafts", m_draftsModel);
    auto* hint = new QLabel(QStringLiteral("Choose two drafts to see what changed between them on the Changes page."));
    hint->setObjectName(QStringLiteral("lblHistoryDraftsHint"));
    hint->setWordWrap(true);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(hint);
    layout->addWidget(m_draftsTable, 1);
    return page;
}

// The two boxes name the pair compared, and a change in either goes to onPairComboChanged(). Below
// them stand the sentences that changed, with a label for the current one, and the figures that
// changed.
QWidget* HistoryWindow::createChangesPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsHistoryChanges"));
    m_olderCombo = new QComboBox;
    m_olderCombo->setObjectName(QStringLiteral("cbCompareOlder"));
    m_newerCombo = new QComboBox;
    m_newerCombo->setObjectName(QStringLiteral("cbCompareNewer"));
    for (QComboBox* combo : {m_olderCombo, m_newerCombo})
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The ampersand works as a shortcut only because the label has a buddy: the key then moves the
    // keyboard to that box. Without setBuddy() it would be shown as a plain character.
    auto* fromLabel = new QLabel(QStringLiteral("&From"));
    fromLabel->setBuddy(m_olderCombo);
    auto* toLabel = new QLabel(QStringLiteral("&to"));
    toLabel->setBuddy(m_newerCombo);
    auto* pair = new QHBoxLayout;
    pair->addWidget(fromLabel);
    pair->addWidget(m_olderCombo);
    pair->addWidget(toLabel);
    pair->addWidget(m_newerCombo);
    pair->addStretch(1);

    m_changesLabel = wrappedLabel("lblHistoryChanges");
    m_figureChangesTable = createTable("tvHistoryFigureChanges", m_figureChangesModel);
    m_sentenceChangesTable = createTable("tvHistorySentenceChanges", m_sentenceChangesModel);
    m_sentenceChangeLabel = wrappedLabel("lblHistorySentenceChange");
    auto* sentences = new QWidget;
    auto* sentencesLayout = new QVBoxLayout(sentences);
    sentencesLayout->setContentsMargins(0, 0, 0, 0);
    sentencesLayout->addWidget(m_sentenceChangesTable, 1);
    sentencesLayout->addWidget(m_sentenceChangeLabel);
    // The sentences take the room; the figures' table below them keeps to what it needs.
    QSplitter* split
        = pictureSplitter(Qt::Vertical, QStringLiteral("spHistoryChanges"), sentences, m_figureChangesTable);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(pair);
    layout->addWidget(m_changesLabel);
    layout->addWidget(split, 1);
    return page;
}

// Only builds the controls. They are connected to onSettingsEdited() later in the constructor, so
// the values they take on here do not count as the user's edits.
QWidget* HistoryWindow::createKeepingPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tsHistoryKeeping"));
    m_keepTexts = new QCheckBox(QStringLiteral("Keep sentence texts"));
    m_keepTexts->setObjectName(QStringLiteral("cbKeepSentenceTexts"));
    auto* keepNote = new QLabel(QStringLiteral(
        "When it is off, new drafts keep their figures and their sentences' fingerprints, not their words: the "
        "Changes page then lists changed sentences without their texts."));
    keepNote->setObjectName(QStringLiteral("lblKeepSentenceTextsNote"));
    keepNote->setWordWrap(true);
    m_maxDrafts = new QSpinBox;
    m_maxDrafts->setObjectName(QStringLiteral("seHistoryMaxDrafts"));
    // A spin box starts at 0, so the lower bound of 1 already changes its value; that is one
    // reason to connect valueChanged after this. It also rules out a bound of no drafts at all.
    m_maxDrafts->setRange(1, MostHistoryDrafts);
    // A bound takes effect when its number is entered, not at each digit typed: "150" passes
    // through "1", which would delete all but one draft at the next recording.
    m_maxDrafts->setKeyboardTracking(false);
    m_maxMegabytes = new QSpinBox;
    m_maxMegabytes->setObjectName(QStringLiteral("seHistoryMaxMegabytes"));
    m_maxMegabytes->setRange(1, MostHistoryMegabytes);
    m_maxMegabytes->setSuffix(QStringLiteral(" MB"));
    // For the same reason as above: "500" typed would pass through 5 MB.
    m_maxMegabytes->setKeyboardTracking(false);
    auto* bounds = new QFormLayout;
    bounds->addRow(QStringLiteral("Drafts kept of each &document:"), m_maxDrafts);
    bounds->addRow(QStringLiteral("History kept in &all:"), m_maxMegabytes);
    auto* boundsNote
        = new QLabel(QStringLiteral("Past either bound the oldest drafts go first, when the next draft is recorded."));
    boundsNote->setObjectName(QStringLiteral("lblHistoryBoundsNote"));
    boundsNote->setWordWrap(true);
    m_totalsLabel = wrappedLabel("lblHistoryTotals");
    m_fileLabel = wrappedLabel("lblHistoryFile");
    m_forgetButton = windowButton(page, "btnForgetDocument", QStringLiteral("Forget this document"));
    m_clearButton = windowButton(page, "btnClearHistory", QStringLiteral("Clear history"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_forgetButton);
    buttons->addWidget(m_clearButton);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_keepTexts);
    layout->addWidget(keepNote);
    // Half a line of the current font, so that the gap grows with the text.
    layout->addSpacing(m_keepTexts->fontMetrics().height() / 2);
    layout->addLayout(bounds);
    layout->addWidget(boundsNote);
    layout->addSpacing(m_keepTexts->fontMetrics().height() / 2);
    layout->addWidget(m_totalsLabel);
    layout->addWidget(m_fileLabel);
    layout->addLayout(buttons);
    layout->addStretch(1);
    return page;
}

// Keeps chart and table on the same draft, whichever of them the user moves in. Item and row
// numbers are the same: choosing item 3 chooses row 3, whose signal sets item 3 again. There it
// ends, because the selection model reports a row only when it differs from the one before.
void HistoryWindow::connectChart()
{
    connect(m_chart, &PictureView::currentItemChanged, this, [this](int item) {
        chooseTableRow(*m_chartTable, item);
        // A negative item means that no draft is chosen, and the hint comes back.
        m_chartItem->setText(item >= 0 ? m_chart->itemText(item) : ChartHint);
    });
    connect(m_chartTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& current) {
            // The index is invalid when the table loses its current row, for instance as its model
            // is reset; the chart's item is then left alone.
            if (current.isValid())
                m_chart->setCurrentItem(current.row());
        });
    // Enter on a draft: what changed from the draft before it.
    connect(m_chart, &PictureView::itemActivated, this, [this](int item) {
        // Item 0 is the oldest draft and has none before it to compare with. Item 3 compares draft
        // 2 with draft 3.
        if (item < 1)
            return;
        compare(item - 1, item);
        m_pages->setCurrentIndex(2);
    });
}

// Picks one table, then its text. First comes the table with the keyboard, then the one that had
// it last if it is on the page shown, then the first table of that page, and at last the drafts
// table.
QString HistoryWindow::copiedText() const
{
    // The order decides which table a page offers by default: on the Changes page the figures come
    // before the sentences.
    const std::vector<QTableView*> tables = {m_chartTable, m_draftsTable, m_figureChangesTable, m_sentenceChangesTable};
    QTableView* inHand = nullptr;
    const QWidget* page = m_pages->currentWidget();
    const QWidget* focus = QApplication::focusWidget();
    for (QTableView* table : tables) {
        if (focus == table)
            inHand = table;
    }
    // The keyboard is often elsewhere by now, for example on the Copy button just clicked. The
    // page test keeps a table used on another page from being copied unseen; isAncestorOf() also
    // finds tables nested in a splitter.
    if (inHand == nullptr && m_lastTableInHand != nullptr && page->isAncestorOf(m_lastTableInHand))
        inHand = m_lastTableInHand;
    if (inHand == nullptr) {
        for (QTableView* table : tables) {
            if (page->isAncestorOf(table)) {
                inHand = table;
                break;
            }
        }
    }
    // Reached on the Keeping page, which has no table.
    if (inHand == nullptr)
        inHand = m_draftsTable;
    // The rows chosen in a table that has the keyboard, else the whole table.
    if (focus == inHand && inHand->selectionModel()->hasSelection())
        return selectedRowsText(*inHand);
    // Also taken when the keyboard is on the chart: connectChart() chooses a table row for each
    // chart item, and that row alone should not cut the copy down to one draft.
    return allRowsText(*inHand);
}

void HistoryWindow::copyTable()
{
    QApplication::clipboard()->setText(copiedText());
}

// Only watches: the event goes on to the base class, whose answer is returned, so the focus moves
// as usual. The last table is remembered because a click on a button can take the keyboard away
// before copiedText() runs.
bool HistoryWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto* table = qobject_cast<QTableView*>(watched))
            m_lastTableInHand = table;
        else if (watched == m_chart)
            m_lastTableInHand = m_chartTable;
    }
    return PictureWindow::eventFilter(watched, event);
}

QString HistoryWindow::documentName() const
{
    return QFileInfo(pathFromBytes(m_path)).fileName();
}

void HistoryWindow::onSavePictureClicked()
{
    const QFileInfo document(pathFromBytes(m_path));
    // Proposes a name beside the document: "/texts/essay.v2.txt" gives "/texts/essay.v2
    // history.png", since completeBaseName() drops only the last suffix. Without a document it is
    // "document history.png" in the home folder. An empty answer from askPicturePath() saves
    // nothing.
    const QString folder = m_path.empty() ? QDir::homePath() : document.absolutePath();
    const QString base = m_path.empty() ? QStringLiteral("document") : document.completeBaseName();
    const QString path = askPicturePath(this, QDir(folder).filePath(base + QStringLiteral(" history.png")), s_askPath);
    if (!path.isEmpty())
        savePicture(path);
}

// Returns whether the picture was saved; an empty error text means success. On failure the user
// has already seen the warning, so a caller need not show another.
bool HistoryWindow::savePicture(const QString& path)
{
    // As a file draws it: its measures from the file's size.
    const pictures::DraftChart chart = m_chart->picture();
    const QString error = pictures::savePicture(
        path, SavedPictureSize,
        [&chart](QPainter& painter, const QRectF& area) { pictures::paintDraftChart(painter, area, chart); },
        chart.title);
    if (!error.isEmpty())
        MessageBox::warning(this, error);
    return error.isEmpty();
}

void HistoryWindow::onPrintClicked()
{
    QPrinter printer(QPrinter::HighResolution);
    // Without a printer chosen, nothing is drawn and no message appears.
    if (!askForPrinter(this, printer, s_askPrinter))
        return;
    const pictures::DraftChart chart = m_chart->picture();
    // The page's own height is the upper limit. On a page 4000 wide and 6000 tall the chart is
    // 3000 tall; on one 6000 wide and 4000 tall, three quarters would be 4500, so it gets 4000.
    const QString problem = print::printPicture(printer, chart.title, [&chart](QPainter& painter, const QRectF& page) {
        // As wide as the page, three quarters as tall: the shape of the saved picture.
        pictures::paintDraftChart(painter,
            QRectF(page.left(), page.top(), page.width(), std::min(page.height(), page.width() * 0.75)), chart);
    });
    if (!problem.isEmpty())
        MessageBox::warning(this, problem);
}

// Keeps one History window for each main window: one that is already open is switched to `path`
// and brought to the front. Returns null, after a message, when there is no document.
HistoryWindow* openHistoryWindow(QWidget* owner, const std::string& path)
{
    if (path.empty()) {
        MessageBox::information(owner, QStringLiteral("Please select a document to see its history."));
        return nullptr;
    }
    // Searches by type among the direct children of the top-level window, which is why a new
    // window gets owner->window() and not `owner` as its owner. Without an owner there is nowhere
    // to look, and each call makes a window.
    HistoryWindow* window = owner != nullptr
        ? owner->window()->findChild<HistoryWindow*>(QString(), Qt::FindDirectChildrenOnly)
        : nullptr;
    if (window == nullptr) {
        // The lane may be null, when there is no owner or its window has no recorder; the
        // constructor then makes one.
        window = new HistoryWindow(owner != nullptr ? owner->window() : nullptr, historyLaneOf(owner));
        // Closing deletes the window, so a later call builds a new one, and a caller must not use
        // the returned pointer after the close.
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->showDocument(path);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

// Empty in two cases: the lane works, or there is no lane. The second is no fault, because a
// window opened then starts its own lane.
QString historyLinkOffReason(QWidget* owner)
{
    const HistoryLane* lane = historyLaneOf(owner);
    return lane != nullptr ? lane->fault() : QString();
}

} // namespace vorlane::app
