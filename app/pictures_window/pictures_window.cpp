/*
 * Keeps five pictures of one document in step with their tables and status lines, and copies,
 * saves and prints them. followAnalysis() stores the document's figures, gives them to the views
 * and then refreshes each Shown entry; a choice made in a view moves to its table, and one made in
 * the table to the view, through the connections of connectShown(). The order of m_shown is shared
 * by the tabs, the ShownIndex values and the suggested file names. A strip cell reaches the
 * sentence view through the opener handed in by the caller.
 */
#include "pictures_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "app/sentence_view/sentence_view.h"
#include "app/widgets/fitted_table.h"
#include "app/widgets/message_box.h"
#include "app/widgets/picture_table_model.h"
#include "app/widgets/picture_window_parts.h"
#include "app/widgets/table_copy.h"
#include "picture_views.h"
#include "pictures/graph_painter.h"
#include "pictures/picture_file.h"
#include "pictures/picture_style.h"
#include "pictures/sentence_painters.h"
#include "print/print_picture.h"

namespace vorlane::app {

namespace {

constexpr QSize DefaultSize(1000, 700);
PicturesWindow::AskPathHook s_askPath = nullptr;
PicturesWindow::AskPrinterHook s_askPrinter = nullptr;

// These values index m_shown and are compared with the tab index too, so the pages must be added
// in this order; the names in onSavePictureClicked() follow it as well.
enum ShownIndex { FryShown, RaygorShown, GradesShown, StripShown, LengthsShown };

QString fromBytes(const std::string& bytes)
{
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

// The hint a picture's status line gives while no item is chosen.
QString hintFor(ShownIndex index)
{
    switch (index) {
    case FryShown:
    case RaygorShown:
        return QStringLiteral("Left and Right go from point to point; Ctrl+C copies the table.");
    case StripShown:
        return QStringLiteral("Click a cell, or choose one with the arrow keys and press Enter, to read its sentence "
                              "in the sentence view.");
    case GradesShown:
    case LengthsShown:
        break;
    }
    return QStringLiteral("Left and Right go from bar to bar; Ctrl+C copies the table.");
}

} // namespace

void PicturesWindow::setAskPathHook(AskPathHook hook)
{
    s_askPath = hook;
}

void PicturesWindow::setAskPrinterHook(AskPrinterHook hook)
{
    s_askPrinter = hook;
}

PicturesWindow::PicturesWindow(QWidget* owner) : PictureWindow(owner)
{
    setObjectName(QStringLiteral("TPicturesWindow"));
    setWindowTitle(QStringLiteral("Pictures"));
    resize(DefaultSize);

    m_fryGraph = new DocumentGraphView(GraphKind::Fry);
    m_raygorGraph = new DocumentGraphView(GraphKind::Raygor);
    m_gradeHistogram = new SentenceHistogramView(SentenceHistogramView::Of::Grades);
    m_strip = new SentenceStripView;
    m_lengthHistogram = new SentenceHistogramView(SentenceHistogramView::Of::Lengths);
    m_shown = {{m_fryGraph}, {m_raygorGraph}, {m_gradeHistogram}, {m_strip}, {m_lengthHistogram}};

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tcPictures"));
    // A graph's table of a few rows goes below it, so that the graph keeps the window's width;
    // the histograms' and the strip's long tables go beside them.
    const auto page
        = [&](Shown& shown, Qt::Orientation orientation, const char* name, const char* status, const char* table) {
              // The two arguments may be evaluated in either order: pictureColumn() fills the
              // entry's status, tableOf() its model and table, and neither reads what the other
              // sets.
              return pictureSplitter(orientation, QLatin1String(name), pictureColumn(shown, QLatin1String(status)),
                  tableOf(shown, QLatin1String(table)));
          };
    m_tabs->addTab(page(m_shown[FryShown], Qt::Vertical, "tsFryGraph", "lblFryGraphItem", "tvFryGraph"),
        QStringLiteral("Fry graph"));
    m_tabs->addTab(page(m_shown[RaygorShown], Qt::Vertical, "tsRaygorGraph", "lblRaygorGraphItem", "tvRaygorGraph"),
        QStringLiteral("Raygor graph"));
    m_tabs->addTab(
        page(m_shown[GradesShown], Qt::Horizontal, "tsSentenceGrades", "lblGradeHistogramItem", "tvGradeHistogram"),
        QStringLiteral("Grades"));
    m_tabs->addTab(
        page(m_shown[StripShown], Qt::Horizontal, "tsSentenceStrip", "lblSentenceStripItem", "tvSentenceStrip"),
        QStringLiteral("Sentences"));
    m_tabs->addTab(
        page(m_shown[LengthsShown], Qt::Horizontal, "tsSentenceLengths", "lblLengthHistogramItem", "tvLengthHistogram"),
        QStringLiteral("Lengths"));

    m_savePictureButton = windowButton(this, "btnSavePicture", QStringLiteral("Save picture..."));
    m_printBlankFryButton = windowButton(this, "btnPrintBlankFry", QStringLiteral("Print blank Fry graph"));
    m_copyButton = windowButton(this, "btnCopyTable", QStringLiteral("Copy table"));
    m_closeButton = windowButton(this, "btnClose", QStringLiteral("Close"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(windowButtonRow({m_savePictureButton, m_printBlankFryButton, m_copyButton}, m_closeButton));

    // Only after the pages exist: connectShown() needs each table's selection model, and page() is
    // what makes the tables.
    for (Shown& shown : m_shown)
        connectShown(shown);
    connect(m_strip, &PictureView::itemActivated, this, &PicturesWindow::onStripCellActivated);
    connect(m_savePictureButton, &QPushButton::clicked, this, &PicturesWindow::onSavePictureClicked);
    connect(m_printBlankFryButton, &QPushButton::clicked, this, &PicturesWindow::onPrintBlankFryClicked);
    connect(m_copyButton, &QPushButton::clicked, this, &PicturesWindow::copyTable);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    for (Shown& shown : m_shown)
        refreshShown(shown, -1);
    enableKeyPreview();
}

PicturesWindow::~PicturesWindow() = default;

QWidget* PicturesWindow::pictureColumn(Shown& shown, const QString& statusName)
{
    // The app:: is needed, since the member of the same name hides the free function; that one
    // sets shown.status, used just below.
    QWidget* column = app::pictureColumn(shown.view, statusName, shown.status);
    shown.status->setMinimumHeight(shown.status->fontMetrics().lineSpacing() + 2);
    shown.status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return column;
}

QTableView* PicturesWindow::tableOf(Shown& shown, const QString& name)
{
    // Owned by the window, and made first because pictureTable() takes it.
    shown.model = new PictureTableModel(this);
    shown.table = pictureTable(name, shown.model);
    return shown.table;
}

void PicturesWindow::connectShown(Shown& shown)
{
    PictureView* view = shown.view;
    QTableView* table = shown.table;
    // Points into m_shown and is used at each later signal, so the vector must keep its elements
    // in place once this has run.
    const Shown* kept = &shown;
    connect(view, &PictureView::currentItemChanged, this, [this, view, table, kept](int item) {
        // This can change the table's current row and so run the second connection, which asks for
        // the same item again: a strip cell of rows 40 to 44 chooses row 40, and row 40 belongs to
        // that cell.
        chooseTableRow(*table, view->rowOfItem(item));
        showStatus(*kept);
    });
    // Bound to the selection model of this moment; a table given another model would get a new one
    // and lose this connection, so refreshShown() refills the same model.
    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [view](const QModelIndex& current) {
        // The current index can become invalid when the table's rows are reset; the view's choice
        // is then left alone. A row without an item passes -1 on.
        if (current.isValid())
            view->setCurrentItem(view->itemOfRow(current.row()));
    });
}

void PicturesWindow::refreshShown(Shown& shown, int keptItem)
{
    // The table's rows come before the choice, because choosing an item also chooses its row in
    // the table.
    shown.model->setTable(shown.view->table());
    shown.table->resizeColumnsToContents();
    shown.table->updateGeometry();
    // An item chosen earlier may be gone: 12 is dropped when the new picture has 10 items. A
    // keptItem of -1 asks for none.
    if (keptItem >= 0 && keptItem < shown.view->itemCount())
        shown.view->setCurrentItem(keptItem);
    showStatus(shown);
}

void PicturesWindow::showStatus(const Shown& shown)
{
    // The pointer difference gives the place in m_shown, so `shown` must be an element of that
    // vector and not a copy.
    const auto index = static_cast<ShownIndex>(&shown - m_shown.data());
    const bool sentencePicture = index == GradesShown || index == StripShown || index == LengthsShown;
    // Without standardModel there are no marks, so the sentence pictures give a reason in place of
    // a hint. Before a document is followed the path is empty and the usual text shows.
    if (sentencePicture && !m_document.path.empty() && !m_document.standardModel) {
        shown.status->setText(
            QStringLiteral("The pictures of the sentences are made for documents of up to 2,000,000 characters."));
        return;
    }
    const int item = shown.view->currentItem();
    shown.status->setText(item >= 0 ? shown.view->itemText(item) : hintFor(index));
}

void PicturesWindow::followAnalysis(const DocumentAnalysis& document)
{
    // Compared, and the chosen items read, before the new data replaces the old; for another
    // document the kept items become -1, as their numbers mean nothing there.
    const bool sameDocument = document.path == m_document.path;
    std::vector<int> kept;
    for (const Shown& shown : m_shown)
        kept.push_back(sameDocument ? shown.view->currentItem() : -1);
    // Set before the refresh below, as showStatus() reads it.
    m_document = document;
    m_name = QFileInfo(fromBytes(document.path)).fileName();
    setWindowTitle(m_name.isEmpty() ? QStringLiteral("Pictures") : QStringLiteral("Pictures - ") + m_name);
    // The model's figures when it came with the analysis, else the figures streamed alone.
    m_samples = document.standardModel ? document.standardModel->figures.graphSamples
        : document.standard            ? document.standard->graphSamples
                                       : std::nullopt;
    m_marks = document.standardModel ? sentenceMarksOf(*document.standardModel) : std::vector<SentenceMark>();
    m_fryGraph->showDocument(m_name, m_samples);
    m_raygorGraph->showDocument(m_name, m_samples);
    m_gradeHistogram->showSentences(m_name, m_marks);
    m_strip->showSentences(m_name, m_marks);
    m_lengthHistogram->showSentences(m_name, m_marks);
    for (std::size_t i = 0; i < m_shown.size(); ++i)
        refreshShown(m_shown[i], kept[i]);
}

void PicturesWindow::showDocumentGone()
{
    // m_document and the figures are kept, so copying and saving still use them; the next
    // followAnalysis() writes the title anew.
    setWindowTitle(QStringLiteral("Pictures - %1 (deleted)").arg(m_name));
}

// Tries the picture whose view or table has the focus, then the last one that had it if it lies on
// the open tab, then the first one on that tab.
PictureView* PicturesWindow::pictureInHand() const
{
    const QWidget* focus = QApplication::focusWidget();
    QWidget* page = m_tabs->currentWidget();
    for (const Shown& shown : m_shown) {
        if (focus == shown.view || focus == shown.table)
            return shown.view;
    }
    // Covers focus on a button, such as the copy button; the page test drops a picture remembered
    // from another tab.
    if (m_lastInHand != nullptr && page->isAncestorOf(m_lastInHand))
        return m_lastInHand;
    for (const Shown& shown : m_shown) {
        if (page->isAncestorOf(shown.view))
            return shown.view;
    }
    return m_fryGraph;
}

QString PicturesWindow::copiedText() const
{
    const PictureView* view = pictureInHand();
    for (const Shown& shown : m_shown) {
        // Selected rows count only while their table has the focus; otherwise the view's full
        // table is copied, even with rows selected.
        if (shown.view == view && QApplication::focusWidget() == shown.table
            && shown.table->selectionModel()->hasSelection())
            return selectedRowsText(*shown.table);
    }
    return QString::fromStdString(tabSeparatedText(view->table()));
}

void PicturesWindow::copyTable()
{
    QApplication::clipboard()->setText(copiedText());
}

bool PicturesWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        for (const Shown& shown : m_shown) {
            if (watched == shown.view || watched == shown.table)
                m_lastInHand = shown.view;
        }
    }
    return PictureWindow::eventFilter(watched, event);
}

QString PicturesWindow::documentFolder() const
{
    const QFileInfo document(fromBytes(m_document.path));
    return m_document.path.empty() ? QDir::homePath() : document.absolutePath();
}

void PicturesWindow::onSavePictureClicked()
{
    static const QString Names[] = {QStringLiteral("Fry graph"), QStringLiteral("Raygor graph"),
        QStringLiteral("sentence grades"), QStringLiteral("sentences in order"), QStringLiteral("sentence lengths")};
    // completeBaseName() drops only the last suffix: "report.v2.txt" on the first tab suggests
    // "report.v2 Fry graph.png". The clamp below also covers the -1 a tab widget gives when it has
    // no page.
    const QString base = m_name.isEmpty() ? QStringLiteral("picture") : QFileInfo(m_name).completeBaseName();
    const QString suggested
        = QDir(documentFolder())
              .filePath(base + u' ' + Names[std::clamp(m_tabs->currentIndex(), 0, 4)] + QStringLiteral(".png"));
    const QString path = askPicturePath(this, suggested, s_askPath);
    if (!path.isEmpty())
        savePictures(path);
}

bool PicturesWindow::savePictures(const QString& path)
{
    // The tab's picture as a file draws it: its measures from the file's size.
    const int tab = m_tabs->currentIndex();
    const auto paint = [this, tab](QPainter& painter, const QRectF& area) {
        switch (tab) {
        case FryShown:
        case RaygorShown:
            pictures::paintDocumentGraph(
                painter, area, tab == FryShown ? GraphKind::Fry : GraphKind::Raygor, m_name, m_samples);
            break;
        case GradesShown:
            pictures::paintGradeHistogram(painter, area, m_marks, m_name);
            break;
        case StripShown:
            pictures::paintSentenceStrip(painter, area, m_marks, m_name);
            break;
        default:
            pictures::paintLengthHistogram(painter, area, m_marks, m_name);
            break;
        }
    };
    // An empty error means success. The last argument joins tab and file name, as in "Fry graph:
    // report.txt".
    const QString error
        = pictures::savePicture(path, SavedPictureSize, paint, m_tabs->tabText(tab) + QStringLiteral(": ") + m_name);
    if (!error.isEmpty())
        MessageBox::warning(this, error);
    return error.isEmpty();
}

void PicturesWindow::onPrintBlankFryClicked()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!askForPrinter(this, printer, s_askPrinter))
        return;
    // The height is the smaller of the page's and 1.25 times the width: a width of 800 gives 1000
    // on a page 1200 high, but 900 on a page 900 high.
    const QString problem
        = print::printPicture(printer, QStringLiteral("Blank Fry graph"), [](QPainter& painter, const QRectF& page) {
              // As wide as the page, a little taller than wide, as the graph is published.
              pictures::paintBlankGraph(painter,
                  QRectF(page.left(), page.top(), page.width(), std::min(page.height(), page.width() * 1.25)),
                  GraphKind::Fry);
          });
    if (!problem.isEmpty())
        MessageBox::warning(this, problem);
}

void PicturesWindow::onStripCellActivated(int item)
{
    const pictures::SentenceRange range = m_strip->sentencesOf(item);
    if (range.count > 0)
        openSentence(range.first);
}

void PicturesWindow::openSentence(std::size_t index)
{
    // Checked before the opener, so the message appears even when no opener is set.
    if (!sentenceViewAvailable(m_document)) {
        MessageBox::information(this, QStringLiteral("Please select a document with at least one sentence."));
        return;
    }
    if (m_openSentence)
        m_openSentence(m_document.path, index);
}

PicturesWindow* openPicturesWindow(QWidget* owner, const DocumentAnalysis& document, SentenceOpener openSentence)
{
    if (document.path.empty()) {
        MessageBox::information(owner, QStringLiteral("Please select a document to scan."));
        return nullptr;
    }
    // Only direct children count, so each owner has its own window; without an owner a new one is
    // made at each call.
    PicturesWindow* window
        = owner != nullptr ? owner->findChild<PicturesWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (window == nullptr) {
        window = new PicturesWindow(owner);
        // Closing deletes the window, so a returned pointer must not be used after that, and a
        // later call builds a new one.
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Replaces the opener of an already open window too; a call without one leaves it empty, and
    // strip cells then open nothing.
    window->setSentenceOpener(std::move(openSentence));
    window->followAnalysis(document);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace vorlane::app
