/*
 * Builds the window that lists a document's repetitions above its text, and keeps lists, marks and
 * text in step. followAnalysis() has a worker count the lists, showContent() takes the result, and
 * showRepetition() replaces the whole content, rebuilding the three models and the marker. A
 * choice in a list, by selection, click or focus, ends in chooseEntry(), which fills m_marks;
 * showNextOccurrence() then steps through them with m_shownMark. The models and the marker refer
 * into m_content, so clearShown() has to delete them before that content is replaced or released.
 */
#include "repetition_view.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTableView>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "analysis/document_analysis.h"
#include "app/platform/background_priority.h"
#include "app/platform/byte_strings.h"
#include "app/widgets/csv_export.h"
#include "app/widgets/document_views.h"
#include "app/widgets/message_box.h"
#include "app/widgets/table_copy.h"
#include "jobs/background_job.h"
#include "repetition_list_model.h"
#include "repetition_view_marker.h"
#include "ui/link_label.h"

namespace vorlane::app {

namespace {

constexpr QSize DefaultSize(820, 600);
// Used twice: as the window's own minimum, and as the minimum openRepetitionView() hands to
// showDocumentView().
constexpr QSize MinimumSize(480, 360);

// m_models, Names, Suffixes and listScrolls are indexed with static_cast<int>(list), so the
// enumerators have to be 0, 1 and 2 in this order, and a further list needs a slot in each of
// them.
constexpr RepetitionList Lists[] = {RepetitionList::Words, RepetitionList::Phrases, RepetitionList::Openers};

QString legendText()
{
    // The colours come from the functions the marker formats with, so the legend follows a change
    // there. name() gives the form the style needs: 0xFF, 0xE0, 0x8A becomes "#ffe08a". The two
    // colours fill %1 and %2 in one call, which leaves %3 for the distance.
    return QStringLiteral("<span style=\"background-color:%1\">&nbsp;marked&nbsp;</span>: the chosen entry "
                          "(Enter or F3: the next one) &nbsp; <span style=\"text-decoration:underline; "
                          "color:%2\">underlined</span>: a word used again within %3 words")
        .arg(repetitionMarkColor().name(), echoUnderlineColor().name())
        .arg(EchoDistance);
}

} // namespace

RepetitionView::RepetitionView(QWidget* owner) : KeyPreviewDialog(owner)
{
    setObjectName(QStringLiteral("TRepetitionView"));
    setSizeGripEnabled(true);
    setMinimumSize(MinimumSize);
    resize(DefaultSize);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lblSummary"));
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    auto* lists = new QWidget(splitter);
    auto* listsRow = new QHBoxLayout(lists);
    listsRow->setContentsMargins(0, 0, 0, 0);
    // Each call also sets the table member passed to it, which holds no usable pointer until then;
    // the shortcuts and the focus handler below therefore have to come later. The stretches 2, 3
    // and 2 give the longer phrases more of the width.
    listsRow->addWidget(listColumn(RepetitionList::Words, QStringLiteral("Repeated words"), m_wordsTable), 2);
    listsRow->addWidget(listColumn(RepetitionList::Phrases, QStringLiteral("Repeated phrases"), m_phrasesTable), 3);
    listsRow->addWidget(listColumn(RepetitionList::Openers, QStringLiteral("Sentence openers"), m_openersTable), 2);

    m_textBox = createDocumentTextBox(splitter);
    QPalette colours = m_textBox->palette();
    // The shown occurrence stays in the calm mark colour, not the system's selection colour.
    colours.setColor(QPalette::Highlight, QColor(0xF2, 0xB8, 0x4B));
    // The highlight is a light colour, so the text on it is fixed to black; a theme with white
    // selected text would be hard to read there.
    colours.setColor(QPalette::HighlightedText, Qt::black);
    m_textBox->setPalette(colours);
    // Index 0 is the lists' widget and 1 the text box, in the order they were made; of extra
    // height, the text takes three parts in five.
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);

    m_legend = new QLabel(legendText(), this);
    m_legend->setObjectName(QStringLiteral("lblLegend"));
    m_legend->setTextFormat(Qt::RichText);
    m_legend->setWordWrap(true); // a narrow view, or large text, puts it on two lines

    m_closeLink = new ui::LinkLabel(QStringLiteral("Close"), this);
    m_closeLink->setObjectName(QStringLiteral("hbClose"));
    connect(m_closeLink, &ui::LinkLabel::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(splitter, 1);
    layout->addWidget(m_legend);
    layout->addWidget(m_closeLink, 0, Qt::AlignHCenter);

    // F3 anywhere, Enter in a list: the next occurrence; Shift+F3 the one before.
    auto* next = new QShortcut(QKeySequence(Qt::Key_F3), this);
    connect(next, &QShortcut::activated, this, [this] { showNextOccurrence(true); });
    auto* previous = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), this);
    connect(previous, &QShortcut::activated, this, [this] { showNextOccurrence(false); });
    for (QTableView* view : {m_wordsTable, m_phrasesTable, m_openersTable}) {
        // Return is the main keyboard's key and Enter the keypad's. WidgetShortcut limits a key to
        // the table that has the focus, so the three tables can share the same keys without
        // ambiguity, and Copy in the text box still copies the text selected there.
        for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
            auto* enter = new QShortcut(QKeySequence(key), view, nullptr, nullptr, Qt::WidgetShortcut);
            connect(enter, &QShortcut::activated, this, [this] { showNextOccurrence(true); });
        }
        auto* copy = new QShortcut(QKeySequence::Copy, view, nullptr, nullptr, Qt::WidgetShortcut);
        const RepetitionList list = view == m_wordsTable ? RepetitionList::Words
            : view == m_phrasesTable                     ? RepetitionList::Phrases
                                                         : RepetitionList::Openers;
        connect(copy, &QShortcut::activated, this, [this, list] { copyList(list); });
    }
    // Tabbing back to a list leaves its current row as it was, so currentRowChanged stays silent
    // and the focus change has to choose the entry. A row that is already the chosen one is passed
    // over; choosing it again would send the text back to its first occurrence.
    m_focusConnection = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        for (const RepetitionList list : Lists) {
            const QTableView* view = table(list);
            if (now == view && view->currentIndex().isValid()
                && (list != m_chosenList || view->currentIndex().row() != m_chosenRow))
                chooseEntry(list, view->currentIndex().row());
        }
    });
    m_wordsTable->setFocus();
    enableKeyPreview();
}

// Members are destroyed before the base class deletes the child widgets. Without the steps below,
// the tables would outlive m_content while their models still refer to its entries.
RepetitionView::~RepetitionView()
{
    // Focus moves while the controls go: nothing is chosen any more.
    disconnect(m_focusConnection);
    // What reads the content (the marker, the lists' models, which a view still shown asks for
    // their headers as it goes) goes before it does.
    clearShown();
}

// Hands the new table back through `view`, a reference to the member itself. The column starts
// without a parent and gets one when the caller adds it to its row.
QWidget* RepetitionView::listColumn(RepetitionList list, const QString& heading, QTableView*& view)
{
    // One row for each list, in the enumerators' order; within a row the heading, the table, the
    // copy link and the export link.
    static const char* const Names[3][4] = {
        {"lblWords", "tblWords", "hbCopyWords", "hbExportWords"},
        {"lblPhrases", "tblPhrases", "hbCopyPhrases", "hbExportPhrases"},
        {"lblOpeners", "tblOpeners", "hbCopyOpeners", "hbExportOpeners"},
    };
    const auto* names = Names[static_cast<int>(list)];
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(heading, column);
    label->setObjectName(QLatin1String(names[0]));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);

    view = new QTableView(column);
    view->setObjectName(QLatin1String(names[1]));
    setUpDocumentTable(view);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    // The last column is the count, which should not take the spare width. The columns' own resize
    // modes wait for showRepetition(), since the header has no sections before there is a model.
    view->horizontalHeader()->setStretchLastSection(false);
    label->setBuddy(view);

    auto* copy = new ui::LinkLabel(QStringLiteral("Copy"), column);
    copy->setObjectName(QLatin1String(names[2]));
    connect(copy, &ui::LinkLabel::clicked, this, [this, list] { copyList(list); });
    auto* exportLink = new ui::LinkLabel(QStringLiteral("Export CSV..."), column);
    exportLink->setObjectName(QLatin1String(names[3]));
    connect(exportLink, &ui::LinkLabel::clicked, this, [this, list] { exportCsv(list); });
    auto* links = new QHBoxLayout;
    links->addWidget(copy);
    links->addWidget(exportLink);
    links->addStretch(1);

    layout->addWidget(label);
    layout->addWidget(view, 1);
    layout->addLayout(links);
    return column;
}

QTableView* RepetitionView::table(RepetitionList list) const
{
    // There is no default case: Words, like a value outside the enumeration, ends at the words
    // table.
    switch (list) {
    case RepetitionList::Phrases:
        return m_phrasesTable;
    case RepetitionList::Openers:
        return m_openersTable;
    case RepetitionList::Words:
        break;
    }
    return m_wordsTable;
}

// Null until content is first shown and after clearShown(), so callers test the result before
// using it.
RepetitionListModel* RepetitionView::model(RepetitionList list) const
{
    return m_models[static_cast<int>(list)];
}

void RepetitionView::clearShown()
{
    delete m_marker;
    m_marker = nullptr;
    for (const RepetitionList list : Lists) {
        // The view lets go of the model before the model is deleted, so it is not left asking a
        // deleted object for rows.
        table(list)->setModel(nullptr);
        delete m_models[static_cast<int>(list)];
        m_models[static_cast<int>(list)] = nullptr;
    }
    // With no marks showNextOccurrence() returns at once, and with row -1 place() records no
    // entry. m_chosenList may keep its old value: no valid row equals -1, so the next choice in
    // the same list still counts as new.
    m_marks.clear();
    m_shownMark = -1;
    m_chosenRow = -1;
    m_content.reset();
    m_textBox->clear();
    m_summary->clear();
}

void RepetitionView::showRepetition(const QString& fileName, RepetitionViewContent content)
{
    setWindowTitle(fileName);
    // What shows the old content goes before it does.
    clearShown();
    // The content is moved to its final place before anything refers to it: the models keep
    // references to the vectors inside, so this object has to stay put until clearShown().
    m_content = std::make_unique<RepetitionViewContent>(std::move(content));
    m_textBox->setPlainText(m_content->text);

    m_summary->setText(repetitionSummaryText(m_content->lists));
    // The echoes are positions in the text just set, so the marker is made only after
    // setPlainText().
    m_marker = new RepetitionViewMarker(m_textBox, m_content->echoes);
    m_marker->start();

    // In the enumerators' order, because the loop picks the vector with static_cast<int>(list).
    const std::vector<RepeatedText>* entries[]
        = {&m_content->lists.words, &m_content->lists.phrases, &m_content->lists.openers};
    for (const RepetitionList list : Lists) {
        auto* listModel = new RepetitionListModel(list, *entries[static_cast<int>(list)], this);
        m_models[static_cast<int>(list)] = listModel;
        QTableView* view = table(list);
        // Has to come before the header and selection calls below: the two sections exist only
        // with a model, and setModel() brings a new selection model, so the connection to it is
        // made again for each content.
        view->setModel(listModel);
        // The entry takes the room the count leaves.
        view->horizontalHeader()->setSectionResizeMode(RepetitionListModel::Entry, QHeaderView::Stretch);
        view->horizontalHeader()->setSectionResizeMode(RepetitionListModel::Count, QHeaderView::ResizeToContents);
        connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, list](const QModelIndex& current) {
                // The current index is invalid when a list loses its current row; that is no
                // choice.
                if (current.isValid())
                    chooseEntry(list, current.row());
            });
        // Coming back to a list, by mouse or Tab, chooses its entry again.
        connect(view, &QAbstractItemView::pressed, this, [this, list](const QModelIndex& index) {
            if (index.isValid() && (list != m_chosenList || index.row() != m_chosenRow))
                chooseEntry(list, index.row());
        });
    }
}

void RepetitionView::chooseEntry(RepetitionList list, int row)
{
    const RepetitionListModel* listModel = model(list);
    // Calls without content or with a row outside the list change nothing. Past this test m_marker
    // exists as well, since showRepetition() makes it together with the models.
    if (m_content == nullptr || listModel == nullptr || row < 0 || row >= listModel->rowCount())
        return;
    for (const RepetitionList other : Lists) {
        // clearSelection() removes the highlight but keeps the current index. That leaves the
        // other list its row for when the focus comes back to it, and sends no currentRowChanged
        // that would lead back here.
        if (other != list && table(other)->selectionModel() != nullptr)
            table(other)->selectionModel()->clearSelection();
    }
    m_chosenList = list;
    m_chosenRow = row;
    // The marker gets its own copy to format with, while m_marks stays here for stepping from one
    // occurrence to the next.
    m_marks = shownOccurrences(*m_content, list, listModel->entries()[static_cast<std::size_t>(row)].text);
    m_marker->setMarks(m_marks);
    // At -1 the call below shows the first mark instead of stepping on from the former entry's
    // place.
    m_shownMark = -1;
    showNextOccurrence(true);
}

void RepetitionView::showNextOccurrence(bool forward)
{
    if (m_marks.empty())
        return;
    const int count = static_cast<int>(m_marks.size());
    // Going back adds count - 1 instead of subtracting 1, so the left side of % is never negative.
    // With three marks, forward from 2 gives (2 + 1) % 3 = 0, and back from 0 gives (0 + 2) % 3 =
    // 2. From -1, forward starts at 0 and back at 2.
    m_shownMark = m_shownMark < 0 ? (forward ? 0 : count - 1) : (m_shownMark + (forward ? 1 : count - 1)) % count;
    const ShownRange& mark = m_marks[static_cast<std::size_t>(m_shownMark)];
    QTextCursor cursor(m_textBox->document());
    cursor.setPosition(static_cast<int>(mark.start));
    // KeepAnchor leaves the anchor at the start, so the occurrence becomes the selection and takes
    // the highlight colours set in the constructor.
    cursor.setPosition(static_cast<int>(mark.start + mark.length), QTextCursor::KeepAnchor);
    m_textBox->setTextCursor(cursor);
    m_textBox->centerCursor();
}

void RepetitionView::copyList(RepetitionList list)
{
    // Without a model the clipboard keeps what it holds.
    if (model(list) != nullptr)
        QApplication::clipboard()->setText(allRowsText(*table(list)));
}

bool RepetitionView::writeCsv(RepetitionList list, const QString& path)
{
    const RepetitionListModel* listModel = model(list);
    // Made from the entries, not from the table's cells, so the user's number format stays out of
    // the file. Without a model the file gets its header line alone.
    const std::string text
        = repetitionCsvText(list, listModel != nullptr ? listModel->entries() : std::vector<RepeatedText>());
    // The lists hold the document's own words: the file is its user's alone.
    return saveExportFile(this, path, text, ExportReaders::OwnerOnly);
}

void RepetitionView::exportCsv(RepetitionList list)
{
    static const char* const Suffixes[] = {"words", "phrases", "openers"};
    // Beside the document.
    const QFileInfo document(QFile::decodeName(QByteArray::fromStdString(m_documentPath)));
    // completeBaseName() drops only the last suffix: for "draft.v2.txt" and the words list the
    // suggestion is "draft.v2-words.csv".
    const QString suggested = document.dir().filePath(document.completeBaseName() + QLatin1Char('-')
        + QLatin1String(Suffixes[static_cast<int>(list)]) + QStringLiteral(".csv"));
    const QString path = askCsvExportPath(this, suggested);
    if (!path.isEmpty())
        writeCsv(list, path);
}

bool repetitionViewAvailable(const DocumentAnalysis& document)
{
    // The model is tested too because repetitionViewContent() reads through it without a check.
    // Both opening the view and following a later analysis ask here.
    return !document.fileTooLarge && document.hasText && document.standardModel != nullptr;
}

// Sets the title at once, while the former lists and text stay in place until the worker's result
// reaches showContent(). A document with nothing to show is dealt with here directly, without a
// worker.
void RepetitionView::followAnalysis(const DocumentAnalysis& document)
{
    const QString fileName = QFileInfo(pathFromBytes(document.path)).fileName();
    setWindowTitle(fileName);
    // The same document again: where the user was, unless an earlier fill still holds it.
    if (document.path != m_documentPath)
        m_keptPlace.reset();
    else if (m_content != nullptr && !m_fill.isAwaited())
        m_keptPlace = place();
    // Set only after the comparison above, which needs the former path. exportCsv() and
    // showDocumentGone() derive their file names from it.
    m_documentPath = document.path;
    if (!repetitionViewAvailable(document)) {
        m_fill.drop(); // a newer document's lists replace those still on their way
        // An empty text gets an empty model of its own, since a null one is not accepted.
        showRepetition(fileName, repetitionViewContent({}, std::make_shared<StandardText>()));
        return;
    }
    // The worker reads a copy of the text, and shares the model, which is never changed. The
    // model is of the whole text the window keeps, which is the whole working text here.
    m_fill.start(
        [text = viewText(document.text, document.text.size()), model = document.standardModel,
            language = document.language.code] {
            runBelowTheWindow();
            // Only the captured values are read here, not `document`, a reference that need not
            // outlast this call. UINT64_MAX asks for the budget that goes with the text's size.
            return std::make_shared<RepetitionViewContent>(repetitionViewContent(text, model, UINT64_MAX, language));
        },
        [this](std::shared_ptr<RepetitionViewContent> content) { showContent(*content); });
}

void RepetitionView::showContent(RepetitionViewContent& content)
{
    // Passes the current title back in, so the one set by followAnalysis() stays.
    showRepetition(windowTitle(), std::move(content));
    // The exchange empties m_keptPlace, so a place is restored for one fill and cannot come back
    // with a later one.
    if (const std::optional<Place> kept = std::exchange(m_keptPlace, std::nullopt))
        restorePlace(*kept);
}

RepetitionView::Place RepetitionView::place() const
{
    Place kept;
    kept.list = m_chosenList;
    // The entry is kept by its text, not its row: after an edit the counts differ and the same
    // entry may stand in another row.
    if (const RepetitionListModel* listModel = model(m_chosenList);
        listModel != nullptr && m_chosenRow >= 0 && m_chosenRow < listModel->rowCount())
        kept.entry = listModel->entries()[static_cast<std::size_t>(m_chosenRow)].text;
    for (const RepetitionList list : Lists)
        kept.listScrolls[static_cast<int>(list)] = table(list)->verticalScrollBar()->value();
    kept.textScroll = m_textBox->verticalScrollBar()->value();
    return kept;
}

void RepetitionView::restorePlace(const Place& kept)
{
    if (const RepetitionListModel* listModel = model(kept.list); listModel != nullptr && !kept.entry.empty()) {
        const std::vector<RepeatedText>& entries = listModel->entries();
        const auto found = std::find_if(
            entries.begin(), entries.end(), [&](const RepeatedText& entry) { return entry.text == kept.entry; });
        // Making the row current runs chooseEntry() through currentRowChanged, which marks the
        // entry and shows its first occurrence. An entry no longer listed leaves nothing chosen.
        if (found != entries.end())
            table(kept.list)->setCurrentIndex(listModel->index(static_cast<int>(found - entries.begin()), 0));
    }
    // The scroll bars come last, because choosing the entry has just moved both its list and the
    // text. A value beyond the new range is limited to its end, as when the text has become
    // shorter.
    for (const RepetitionList list : Lists)
        table(list)->verticalScrollBar()->setValue(kept.listScrolls[static_cast<int>(list)]);
    m_textBox->verticalScrollBar()->setValue(kept.textScroll);
}

void RepetitionView::showDocumentGone()
{
    // Only the title and the summary change; m_content and the models stay, so entries can still
    // be chosen, copied and exported.
    const QString fileName = QFileInfo(QFile::decodeName(QByteArray::fromStdString(m_documentPath))).fileName();
    setWindowTitle(QStringLiteral("%1 (deleted)").arg(fileName));
    m_summary->setText(QStringLiteral("%1 has been deleted; this is the text as it was.").arg(fileName));
}

RepetitionView* openRepetitionView(
    QPointer<RepetitionView>& view, QWidget* owner, const DocumentAnalysis& document, std::optional<StoredSize>& size)
{
    // Tested before showDocumentView(), so a view already open keeps what it shows when this
    // document has nothing to list.
    if (!repetitionViewAvailable(document)) {
        MessageBox::information(owner, QStringLiteral("Please select a document to scan."));
        return nullptr;
    }
    return showDocumentView(view, owner, document, size, MinimumSize);
}

} // namespace vorlane::app
