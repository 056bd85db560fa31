/*
 * Fills and runs a dialog that pairs a sortable table of a document's sentences with the text
 * itself. followAnalysis hands copies of the analysis to a worker; the result comes back through
 * showContents to showSentences, which takes ownership, and showMode then builds a highlighter and
 * a table model over one of the two contents. Both read that content, so dropShownContent has to
 * run before it is replaced or destroyed. Choosing a row leads through selectRow to the matching
 * stretch of text. A place to return to and a sentence asked for during a fill wait in members
 * until showContents applies them.
 */
#include "sentence_view.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "analysis/document_analysis.h"
#include "app/platform/background_priority.h"
#include "app/platform/byte_strings.h"
#include "app/platform/settings_file.h"
#include "app/widgets/csv_export.h"
#include "app/widgets/document_views.h"
#include "app/widgets/message_box.h"
#include "app/widgets/table_copy.h"
#include "jobs/background_job.h"
#include "sentence_view_highlighter.h"
#include "sentence_view_table.h"
#include "ui/link_label.h"

namespace vorlane::app {

namespace {

constexpr QSize DefaultSize(760, 540);
constexpr QSize MinimumSize(420, 320);

// The limits are written out in the captions and have to change together with those that choose
// the bands: 12, 14 and 18 are the steps in readingBandOf. The lowest band is named in plain text
// without a swatch, as bandColor gives it no colour.
QString legendText(SentenceMode mode)
{
    const auto swatch = [](ReadingBand band, const char* caption) {
        return QStringLiteral("<span style=\"background-color:%1\">&nbsp;%2&nbsp;</span>")
            .arg(bandColor(band).name(), QString::fromLatin1(caption));
    };
    if (mode == SentenceMode::Standard) {
        // The arg() call binds to the last literal alone, before the pieces are joined, so
        // MinBandedWords fills the %1 of that literal and nothing in the finished swatches.
        return QStringLiteral("Flesch-Kincaid grade: &nbsp;under 9 &nbsp;") + swatch(ReadingBand::Light, "9 to 12")
            + QStringLiteral(" ") + swatch(ReadingBand::Stronger, "12 to 16") + QStringLiteral(" ")
            + swatch(ReadingBand::Strongest, "16 and over")
            + QStringLiteral(" &nbsp; (no band under %1 words) &nbsp; <u>underlined</u>: words of three or more "
                             "syllables")
                  .arg(MinBandedWords);
    }
    return QStringLiteral("Reading age: &nbsp;under 12 &nbsp;") + swatch(ReadingBand::Light, "12 to 14")
        + QStringLiteral(" ") + swatch(ReadingBand::Stronger, "14 to 18") + QStringLiteral(" ")
        + swatch(ReadingBand::Strongest, "18 and over")
        + QStringLiteral(" &nbsp; <u>underlined</u>: words of three or more syllables");
}

} // namespace

SentenceView::SentenceView(QWidget* owner) : KeyPreviewDialog(owner)
{
    setObjectName(QStringLiteral("TSentenceView"));
    setSizeGripEnabled(true);
    setMinimumSize(MinimumSize);
    resize(DefaultSize);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lblSummary"));
    // Plain text, since showDocumentGone puts a file name here and markup characters in a name
    // have to appear as they are.
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);

    m_standardSentencesButton = new QRadioButton(QStringLiteral("Standard sentences"), this);
    m_standardSentencesButton->setObjectName(QStringLiteral("rbStandardSentences"));
    m_standardSentencesButton->setToolTip(QStringLiteral("Sentences and words as a reader sees them, each with its "
                                                         "Flesch-Kincaid grade"));
    m_vorlaneSentencesButton = new QRadioButton(QStringLiteral("Vorlane's sentences"), this);
    m_vorlaneSentencesButton->setObjectName(QStringLiteral("rbVorlaneSentences"));
    m_vorlaneSentencesButton->setToolTip(
        QStringLiteral("The spans that Vorlane's own figures count, with their reading "
                       "ages"));
    // Connected to clicked, which setChecked does not emit, so showMode can set the buttons
    // without being called again by them.
    connect(m_standardSentencesButton, &QRadioButton::clicked, this, [this] { showMode(SentenceMode::Standard); });
    connect(m_vorlaneSentencesButton, &QRadioButton::clicked, this, [this] { showMode(SentenceMode::Vorlane); });

    m_legend = new QLabel(legendText(SentenceMode::Vorlane), this);
    m_legend->setObjectName(QStringLiteral("lblLegend"));
    m_legend->setTextFormat(Qt::RichText);
    m_legend->setWordWrap(true); // the standard legend is the longer one

    auto* splitter = new QSplitter(Qt::Vertical, this);
    m_table = new QTableView(splitter);
    m_table->setObjectName(QStringLiteral("tblSentences"));
    setUpDocumentTable(m_table);
    // Set after setUpDocumentTable so that this mode is the one that holds; it lets the user pick
    // several rows for copyRows.
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->horizontalHeader()->setStretchLastSection(true);

    m_textBox = createDocumentTextBox(splitter);
    // Extra height is shared 2 to 3: of 100 added pixels the table gets about 40 and the text 60.
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);

    auto* copy = new QAction(QStringLiteral("Copy"), m_table);
    copy->setObjectName(QStringLiteral("actCopySentences"));
    copy->setShortcut(QKeySequence::Copy);
    // The shortcut works only while the table has the focus, so the text box keeps its own copy
    // command for the text selected there.
    copy->setShortcutContext(Qt::WidgetShortcut);
    m_table->addAction(copy);
    m_table->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(copy, &QAction::triggered, this, &SentenceView::copyRows);

    m_exportCsvLink = new ui::LinkLabel(QStringLiteral("Export CSV..."), this);
    m_exportCsvLink->setObjectName(QStringLiteral("hbExportCsv"));
    connect(m_exportCsvLink, &ui::LinkLabel::clicked, this, &SentenceView::onExportCsvClicked);
    m_closeLink = new ui::LinkLabel(QStringLiteral("Close"), this);
    m_closeLink->setObjectName(QStringLiteral("hbClose"));
    connect(m_closeLink, &ui::LinkLabel::clicked, this, &QDialog::accept);

    auto* modes = new QHBoxLayout;
    modes->addWidget(m_standardSentencesButton);
    modes->addWidget(m_vorlaneSentencesButton);
    modes->addStretch(1);
    auto* links = new QHBoxLayout;
    links->addStretch(1);
    links->addWidget(m_exportCsvLink);
    links->addSpacing(24);
    links->addWidget(m_closeLink);
    links->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(modes);
    layout->addWidget(m_summary);
    layout->addWidget(m_legend);
    layout->addWidget(splitter, 1);
    layout->addLayout(links);

    setTabOrder(m_standardSentencesButton, m_vorlaneSentencesButton);
    setTabOrder(m_vorlaneSentencesButton, m_table);
    setTabOrder(m_table, m_textBox);
    setTabOrder(m_textBox, m_exportCsvLink);
    setTabOrder(m_exportCsvLink, m_closeLink);
    m_table->setFocus();
    enableKeyPreview();
}

// The content members are destroyed before the QWidget base deletes its children, so the table and
// its model would outlive the sentences they read if this were left to Qt.
SentenceView::~SentenceView()
{
    // What reads the contents (the highlighter, the table's model, which a view still shown
    // asks for its header as it goes) goes before they do.
    dropShownContent();
}

void SentenceView::showSentences(const QString& fileName, SentenceViewContents contents)
{
    setWindowTitle(fileName);
    // What shows the old contents goes before they do.
    dropShownContent();
    // Read before the moves below, because the flag decides both which contents are stored and
    // whether the switch is offered.
    const bool standard = contents.standard.has_value();
    m_ownContent = std::make_unique<SentenceViewContent>(std::move(contents.own));
    // Cleared first, so that a document without standard sentences cannot show those of the
    // document before it. m_ownContent is set on each call, which gives showMode something to fall
    // back on.
    m_standardContent.reset();
    if (standard)
        m_standardContent = std::make_unique<SentenceViewContent>(std::move(*contents.standard));
    m_standardSentencesButton->setVisible(standard);
    m_vorlaneSentencesButton->setVisible(standard);
    showMode(standard ? SentenceMode::Standard : SentenceMode::Vorlane);
}

// The table lets go of the model before the model is deleted. Clearing m_content also makes the
// next showMode build everything anew: its early return compares addresses, and a new content
// could be allocated where the old one was.
void SentenceView::dropShownContent()
{
    delete m_highlighter;
    m_highlighter = nullptr;
    m_table->setModel(nullptr);
    delete m_model;
    m_model = nullptr;
    m_content = nullptr;
}

SentenceMode SentenceView::mode() const
{
    return m_content != nullptr ? m_content->mode : SentenceMode::Vorlane;
}

// Asking for standard sentences when there are none shows Vorlane's own instead. The buttons are
// set from the content chosen, not from the mode asked for, and before the early return, so they
// agree with the table in either case.
void SentenceView::showMode(SentenceMode mode)
{
    const SentenceViewContent* content
        = mode == SentenceMode::Standard && m_standardContent ? m_standardContent.get() : m_ownContent.get();
    m_standardSentencesButton->setChecked(content->mode == SentenceMode::Standard);
    m_vorlaneSentencesButton->setChecked(content->mode == SentenceMode::Vorlane);
    if (content == m_content)
        return;
    dropShownContent();
    m_content = content;

    m_summary->setText(contentSummary(*m_content));
    m_legend->setText(legendText(m_content->mode));
    // The paragraphs in view are marked at once, the others as they come into view.
    m_textBox->setPlainText(m_content->text);
    m_highlighter = new SentenceViewHighlighter(m_textBox, *m_content);
    m_highlighter->start();

    m_model = new SentenceTableModel(*m_content, this);
    m_table->setModel(m_model);
    m_table->setSortingEnabled(true);
    // Each switch starts again with the highest values on top, whatever column the user had sorted
    // by before.
    m_table->sortByColumn(SentenceTableModel::ReadingAge, Qt::DescendingOrder);
    QHeaderView* header = m_table->horizontalHeader();
    // Columns before Beginning get the width of their caption plus 28 pixels; the last column
    // takes up the remaining width through setStretchLastSection.
    for (int column = 0; column < SentenceTableModel::Beginning; ++column) {
        const QString caption = m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        header->resizeSection(column, header->fontMetrics().horizontalAdvance(caption) + 28); // room for the sort arrow
    }
    // setModel gives the table a new selection model each time, so the connection has to be made
    // again here, after it; one made in the constructor would stay with the old selection model.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &SentenceView::selectRow);
}

// A place is taken only from settled contents. If B is asked for while A is shown, and B is asked
// for again before its fill ends, the table still holds A's sentences, so nothing is kept. If A is
// saved twice in quick succession, the place taken at the first save stays.
void SentenceView::followAnalysis(const DocumentAnalysis& document)
{
    const QString fileName = QFileInfo(pathFromBytes(document.path)).fileName();
    setWindowTitle(fileName);
    // The same document again: where the user was, unless an earlier fill still holds it.
    if (document.path != m_documentPath)
        m_keptPlace.reset();
    else if (m_content != nullptr && !m_fill.isAwaited())
        m_keptPlace = place();
    m_documentPath = document.path;
    if (!sentenceViewAvailable(document)) {
        m_fill.drop(); // a newer document's contents replace those still on their way
        // Empty input still produces a content of its own, with no standard one, so the view ends
        // up with an empty table and text and with the switch hidden.
        showSentences(fileName, sentenceViewContents({}, SentenceSpanList(), {}, nullptr));
        return;
    }
    // The worker reads copies of what it needs, and shares the model, which is never changed.
    m_fill.start(
        [text = viewText(document.text, MaxWordListChars + 2), spans = document.sentenceSpans,
            hardWords = document.hardWords, model = document.standardModel] {
            runBelowTheWindow();
            return std::make_shared<SentenceViewContents>(sentenceViewContents(text, spans, hardWords, model.get()));
        },
        [this](std::shared_ptr<SentenceViewContents> contents) { showContents(*contents); });
}

// Runs when a fill delivers. The order sets the priority: the mode chosen before, then the kept
// place, then a sentence asked for during the fill, which therefore wins over the place.
// std::exchange empties each request as it is taken, so it is not applied again to a later fill.
void SentenceView::showContents(SentenceViewContents& contents)
{
    // Analysed again, the document keeps the sentences the user chose to see.
    const bool shown = m_content != nullptr;
    // Has to be read before showSentences, which drops the old content and picks a mode itself.
    // With nothing shown mode() answers Vorlane, so without the test of `shown` the first fill
    // would leave the standard sentences at once.
    const SentenceMode previous = mode();
    showSentences(windowTitle(), std::move(contents));
    if (shown)
        showMode(previous);
    if (const std::optional<Place> kept = std::exchange(m_keptPlace, std::nullopt))
        restorePlace(*kept);
    if (const std::optional<std::size_t> pending = std::exchange(m_pendingSentence, std::nullopt))
        selectSentence(*pending);
}

// Keeps the chosen sentence as a copy of its text, because rows and positions can shift with a new
// analysis and the content they refer to is about to be destroyed.
SentenceView::Place SentenceView::place() const
{
    Place kept;
    kept.mode = mode();
    if (m_model != nullptr && m_table->currentIndex().isValid()) {
        const ShownSentence& sentence = m_model->sentenceAt(m_table->currentIndex().row());
        kept.sentence = m_content->text.mid(sentence.start, sentence.length);
    }
    kept.tableScroll = m_table->verticalScrollBar()->value();
    kept.textScroll = m_textBox->verticalScrollBar()->value();
    return kept;
}

void SentenceView::restorePlace(const Place& kept)
{
    showMode(kept.mode);
    if (m_model != nullptr && !kept.sentence.isEmpty()) {
        // The first row with the same text wins when a sentence occurs more than once. The lengths
        // are compared first, which spares most text comparisons. With no match no row is chosen,
        // and the scroll positions are still restored.
        for (int row = 0; row < m_model->rowCount(); ++row) {
            const ShownSentence& sentence = m_model->sentenceAt(row);
            if (sentence.length == kept.sentence.size()
                && QStringView(m_content->text).mid(sentence.start, sentence.length) == kept.sentence) {
                m_table->setCurrentIndex(m_model->index(row, 0));
                break;
            }
        }
    }
    // The scroll bars come last: setCurrentIndex leads to selectRow, which centres the text on the
    // sentence and would undo a position set earlier. A value past the end of a shorter document
    // is held to the bar's range.
    m_table->verticalScrollBar()->setValue(kept.tableScroll);
    m_textBox->verticalScrollBar()->setValue(kept.textScroll);
}

void SentenceView::showDocumentGone()
{
    const QString fileName = QFileInfo(QFile::decodeName(QByteArray::fromStdString(m_documentPath))).fileName();
    setWindowTitle(QStringLiteral("%1 (deleted)").arg(fileName));
    m_summary->setText(QStringLiteral("%1 has been deleted; this is the text as it was.").arg(fileName));
}

void SentenceView::showStandardSentence(std::size_t index)
{
    // During a fill the index belongs to the document on its way, while the table may still show
    // another, so it waits for showContents. A second request replaces the first.
    if (m_fill.isAwaited()) {
        m_pendingSentence = index;
        return;
    }
    selectSentence(index);
}

// Does nothing without standard sentences. A negative row means the table has no row for the
// sentence, and the choice then stays as it was. Making the row current also moves the text,
// through selectRow.
void SentenceView::selectSentence(std::size_t sentence)
{
    if (!m_standardContent)
        return;
    showMode(SentenceMode::Standard);
    if (const int row = m_model != nullptr ? m_model->rowOf(sentence) : -1; row >= 0) {
        m_table->setCurrentIndex(m_model->index(row, 0));
        m_table->scrollTo(m_model->index(row, 0), QAbstractItemView::PositionAtCenter);
    }
}

void SentenceView::copyRows()
{
    if (m_model != nullptr && m_table->selectionModel()->hasSelection())
        copySelectedRows(*m_table);
}

bool SentenceView::writeCsv(const QString& path)
{
    const std::string text = m_model != nullptr ? m_model->csvText() : std::string();
    // The sentences are the user's text: the file is the user's alone.
    return saveExportFile(this, path, text, ExportReaders::OwnerOnly);
}

void SentenceView::onExportCsvClicked()
{
    // Beside the document.
    const QFileInfo document(QFile::decodeName(QByteArray::fromStdString(m_documentPath)));
    // Only the last suffix is dropped: "notes.v2.txt" suggests "notes.v2 sentences.csv".
    const QString suggested = document.completeBaseName() + QStringLiteral(" sentences.csv");
    const QString path = askCsvExportPath(this, document.dir().filePath(suggested));
    if (!path.isEmpty())
        writeCsv(path);
}

void SentenceView::selectRow(const QModelIndex& current)
{
    if (!current.isValid() || m_model == nullptr)
        return;
    const ShownSentence& sentence = m_model->sentenceAt(current.row());
    QTextCursor cursor(m_textBox->document());
    // The box was filled from the same string that the sentence's positions count in, so they
    // serve as cursor positions unchanged. Moving the cursor a second time with KeepAnchor selects
    // from start to end; a sentence of length 0 selects nothing.
    cursor.setPosition(static_cast<int>(sentence.start));
    cursor.setPosition(static_cast<int>(sentence.start + sentence.length), QTextCursor::KeepAnchor);
    m_textBox->setTextCursor(cursor);
    m_textBox->centerCursor();
}

bool sentenceViewAvailable(const DocumentAnalysis& document)
{
    // The spans are tested besides the count, since an analysis that did not collect them can
    // count sentences and still leave the table nothing to list.
    return !document.fileTooLarge && document.record.sentences > 0 && !document.sentenceSpans.empty();
}

void collectForSentenceView(DocumentAnalysisOptions& options)
{
    options.sentenceSpans = true;
    options.sentenceSpanTextLimit = MaxWordListChars;
    // Has to agree with the legend's "three or more syllables" and with the limit of 3 in
    // standardContent, or the two modes would underline by different rules.
    options.hardWordSyllables = HardWordSyllables;
}

SentenceView* openSentenceView(
    QPointer<SentenceView>& view, QWidget* owner, const DocumentAnalysis& document, std::optional<StoredSize>& size)
{
    // Tested before the view is touched, so a document without sentences neither opens a view nor
    // changes one that is already open.
    if (!sentenceViewAvailable(document)) {
        MessageBox::information(owner, QStringLiteral("Please select a document with at least one sentence."));
        return nullptr;
    }
    return showDocumentView(view, owner, document, size, MinimumSize);
}

} // namespace vorlane::app
