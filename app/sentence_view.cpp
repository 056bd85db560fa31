/*
 * Shows a document's sentences in a dialog, as a sortable table above the text itself; choosing a
 * row selects its sentence in the text. followAnalysis cuts the text and hands it to
 * showSentences, which builds one or two sets of contents, and showMode puts one of them on screen
 * through a highlighter and a table model. m_content points at the set on show, so highlighter and
 * model must go before that set is replaced. The analysis needs collectForSentenceView before it
 * runs, or the view may have no spans to show.
 */
#include "sentence_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTableView>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

#include "analysis/analysis.h"
#include "app/center_over.h"
#include "app/hot_label.h"
#include "app/csv_export.h"
#include "app/message_box.h"
#include "app/sentence_view_highlighter.h"
#include "app/sentence_view_table.h"
#include "app/settings_file.h"
#include "app/view_files.h"

namespace vorlane::app {

namespace {

// Loading and storing the size share these two keys; after a change to either, sizes saved under
// the old name are no longer found.
constexpr char WidthKey[] = "SentenceViewWidth";
constexpr char HeightKey[] = "SentenceViewHeight";
constexpr QSize DefaultSize(760, 540);
constexpr QSize MinimumSize(420, 320);

QString legendText(SentenceMode mode)
{
    // The two-argument arg fills both places in one pass, so a percent sign in a caption could not
    // be taken for a place marker.
    const auto swatch = [](ReadingBand band, const char* caption) {
        return QStringLiteral("<span style=\"background-color:%1\">&nbsp;%2&nbsp;</span>")
            .arg(bandColor(band).name(), QString::fromLatin1(caption));
    };
    if (mode == SentenceMode::Standard) {
        // A member call binds before +, so the arg at the end fills %1 in the last literal alone
        // and does not search the swatches.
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

// Builds the widgets without contents. showSentences has to follow before a mode button is used,
// since showMode reads m_ownContent.
TSentenceView::TSentenceView(QWidget* owner) : TKeyPreviewDialog(owner)
{
    setObjectName(QStringLiteral("TSentenceView"));
    setSizeGripEnabled(true);
    setMinimumSize(MinimumSize);
    resize(DefaultSize);

    lblSummary = new QLabel(this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblSummary->setTextFormat(Qt::PlainText);

    rbStandardSentences = new QRadioButton(QStringLiteral("Standard sentences"), this);
    rbStandardSentences->setObjectName(QStringLiteral("rbStandardSentences"));
    rbStandardSentences->setToolTip(QStringLiteral("Sentences and words as a reader sees them, each with its "
                                                   "Flesch-Kincaid grade"));
    rbVorlaneSentences = new QRadioButton(QStringLiteral("Vorlane's sentences"), this);
    rbVorlaneSentences->setObjectName(QStringLiteral("rbVorlaneSentences"));
    rbVorlaneSentences->setToolTip(QStringLiteral("The spans that Vorlane's own figures count, with their reading "
                                                  "ages"));
    // clicked comes from the user and not from setChecked, so showMode can set the buttons without
    // being called again.
    connect(rbStandardSentences, &QRadioButton::clicked, this, [this] { showMode(SentenceMode::Standard); });
    connect(rbVorlaneSentences, &QRadioButton::clicked, this, [this] { showMode(SentenceMode::Vorlane); });

    lblLegend = new QLabel(legendText(SentenceMode::Vorlane), this);
    lblLegend->setObjectName(QStringLiteral("lblLegend"));
    lblLegend->setTextFormat(Qt::RichText);
    lblLegend->setWordWrap(true); // the standard legend is the longer one

    // Widgets made with the splitter as parent join it in order of creation: the table is index 0
    // and the text index 1 in the stretch factors below.
    auto* splitter = new QSplitter(Qt::Vertical, this);
    tblSentences = new QTableView(splitter);
    tblSentences->setObjectName(QStringLiteral("tblSentences"));
    tblSentences->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblSentences->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tblSentences->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblSentences->setTabKeyNavigation(false); // Tab moves on to the text
    tblSentences->setWordWrap(false);
    tblSentences->verticalHeader()->hide();
    // Rows of one fixed height: a table of a hundred thousand sentences measures none of them.
    tblSentences->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tblSentences->verticalHeader()->setDefaultSectionSize(tblSentences->fontMetrics().height() + 4);
    tblSentences->horizontalHeader()->setStretchLastSection(true);
    tblSentences->horizontalHeader()->setHighlightSections(false);

    reText = new QPlainTextEdit(splitter);
    reText->setObjectName(QStringLiteral("reText"));
    reText->setReadOnly(true);
    // Must come after setReadOnly, which sets these flags itself and would drop selection by
    // keyboard.
    reText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    reText->setFocusPolicy(Qt::StrongFocus);
    reText->setTabChangesFocus(true);
    reText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette colours = reText->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    reText->setPalette(colours);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);

    auto* copy = new QAction(QStringLiteral("Copy"), tblSentences);
    copy->setObjectName(QStringLiteral("actCopySentences"));
    copy->setShortcut(QKeySequence::Copy);
    // The shortcut works only while the table has the focus, so the copy key in the text box still
    // copies the text selected there.
    copy->setShortcutContext(Qt::WidgetShortcut);
    tblSentences->addAction(copy);
    tblSentences->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(copy, &QAction::triggered, this, &TSentenceView::copyRows);

    hbExportCsv = new THotLabel(QStringLiteral("Export CSV..."), this);
    hbExportCsv->setObjectName(QStringLiteral("hbExportCsv"));
    connect(hbExportCsv, &THotLabel::clicked, this, &TSentenceView::hbExportCsvClick);
    hbClose = new THotLabel(QStringLiteral("Close"), this);
    hbClose->setObjectName(QStringLiteral("hbClose"));
    connect(hbClose, &THotLabel::clicked, this, &QDialog::accept);

    auto* modes = new QHBoxLayout;
    modes->addWidget(rbStandardSentences);
    modes->addWidget(rbVorlaneSentences);
    modes->addStretch(1);
    auto* links = new QHBoxLayout;
    links->addStretch(1);
    links->addWidget(hbExportCsv);
    links->addSpacing(24);
    links->addWidget(hbClose);
    links->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(modes);
    layout->addWidget(lblSummary);
    layout->addWidget(lblLegend);
    layout->addWidget(splitter, 1);
    layout->addLayout(links);

    setTabOrder(rbStandardSentences, rbVorlaneSentences);
    setTabOrder(rbVorlaneSentences, tblSentences);
    setTabOrder(tblSentences, reText);
    setTabOrder(reText, hbExportCsv);
    setTabOrder(hbExportCsv, hbClose);
    tblSentences->setFocus();
    enableKeyPreview();
}

// This body runs before the members that own the contents are destroyed, while the text box, a
// child widget, is deleted later by the base class.
TSentenceView::~TSentenceView()
{
    // The highlighter reads the content while the document goes: it goes first.
    delete m_highlighter;
}

// Replaces all that is shown and opens on the standard sentences if they are given. Without them
// the mode buttons are hidden, as there is nothing to choose between.
void TSentenceView::showSentences(const QString& fileName, std::string_view workingText, const SentenceSpanList& spans,
                                  const std::vector<CountedWord>& hardWords, const StandardText* standard)
{
    setWindowTitle(fileName);
    // What shows the old contents goes before they do.
    dropShownContent();
    // m_content is null by now. A stale pointer could equal the address of newly made contents,
    // and showMode would take them for the ones already shown.
    m_ownContent = std::make_unique<SentenceViewContent>(sentenceViewContent(workingText, spans, hardWords));
    m_standardContent.reset();
    if (standard != nullptr)
        m_standardContent = std::make_unique<SentenceViewContent>(standardSentenceViewContent(workingText, *standard));
    rbStandardSentences->setVisible(standard != nullptr);
    rbVorlaneSentences->setVisible(standard != nullptr);
    showMode(standard != nullptr ? SentenceMode::Standard : SentenceMode::Vorlane);
}

// Takes the contents off the screen but leaves them to their owners, m_ownContent and
// m_standardContent. It may run twice in a row, as showSentences and then showMode call it: the
// pointers are cleared, and deleting null does nothing.
void TSentenceView::dropShownContent()
{
    delete m_highlighter;
    m_highlighter = nullptr;
    tblSentences->setModel(nullptr);
    delete m_model;
    m_model = nullptr;
    m_content = nullptr;
}

SentenceMode TSentenceView::mode() const
{
    return m_content != nullptr ? m_content->mode : SentenceMode::Vorlane;
}

// Puts one set of contents on screen, falling back to m_ownContent when there are no standard
// ones. m_ownContent must already be filled.
void TSentenceView::showMode(SentenceMode mode)
{
    const SentenceViewContent* content = mode == SentenceMode::Standard && m_standardContent ? m_standardContent.get()
                                                                                            : m_ownContent.get();
    // The buttons follow the contents found, not the mode asked for. They are set before the early
    // return because a click may have changed them.
    rbStandardSentences->setChecked(content->mode == SentenceMode::Standard);
    rbVorlaneSentences->setChecked(content->mode == SentenceMode::Vorlane);
    if (content == m_content)
        return;
    dropShownContent();
    m_content = content;

    lblSummary->setText(contentSummary(*m_content));
    lblLegend->setText(legendText(m_content->mode));
    // Marked as the text goes in, paragraph by paragraph: a highlighter given a document that
    // holds text would wait for the event loop to mark it.
    reText->clear();
    m_highlighter = new SentenceViewHighlighter(*m_content);
    m_highlighter->setDocument(reText->document());
    reText->setPlainText(m_content->text);

    m_model = new SentenceTableModel(*m_content, this);
    tblSentences->setModel(m_model);
    tblSentences->setSortingEnabled(true);
    // Enabling sorting already sorts by the header's current column, so the wanted order has to be
    // set after it.
    tblSentences->sortByColumn(SentenceTableModel::ReadingAge, Qt::DescendingOrder);
    QHeaderView* header = tblSentences->horizontalHeader();
    // The sections exist only once the model is set. A caption 60 pixels wide gets a column of 88.
    for (int column = 0; column < SentenceTableModel::Beginning; ++column) {
        const QString caption = m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        header->resizeSection(column, header->fontMetrics().horizontalAdvance(caption) + 28); // room for the sort arrow
    }
    // setModel gives the table a new selection model, so the connection is made anew each time the
    // contents change.
    connect(tblSentences->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TSentenceView::selectRow);
}

void TSentenceView::followAnalysis(const Analysis& analysis)
{
    const QString fileName = QFileInfo(QFile::decodeName(QByteArray::fromStdString(analysis.CurrentFile))).fileName();
    if (!sentenceViewAvailable(analysis)) {
        // The title still changes, but empty contents replace the old ones, so the last document's
        // sentences do not stay under the new name.
        showSentences(fileName, {}, SentenceSpanList(), {});
        return;
    }
    // Analysed again, the document keeps the sentences the user chose to see.
    const bool shown = m_content != nullptr;
    // Read before showSentences, which drops m_content and picks a mode of its own.
    const SentenceMode previous = mode();
    // standardText works on the same cut text that showSentences receives, not on the full working
    // text.
    const std::string text = viewText(analysis.WorkingText, Analysis::MaxWordListChars + 2);
    const StandardText standard = standardText(text, analysis.LineBreaksAreSentences);
    showSentences(fileName, text, analysis.SentenceSpans, analysis.HardWords, &standard);
    if (shown)
        showMode(previous);
}

QString TSentenceView::selectedRowsText() const
{
    if (m_model == nullptr)
        return {};
    QList<int> rows;
    // selectedRows follows the order of the selection, which need not run from top to bottom of
    // the table.
    for (const QModelIndex& index : tblSentences->selectionModel()->selectedRows())
        rows.append(index.row());
    return m_model->rowsText(rows);
}

void TSentenceView::copyRows()
{
    // With nothing selected the clipboard keeps what it holds.
    if (m_model != nullptr && tblSentences->selectionModel()->hasSelection())
        QApplication::clipboard()->setText(selectedRowsText());
}

bool TSentenceView::writeCsv(const QString& path)
{
    // Without a model the file is still written, with empty text. No rows are passed on, so the
    // selection plays no part in the export.
    const std::string text = m_model != nullptr ? m_model->csvText() : std::string();
    // The sentences are the user's text: the file is the user's alone.
    return saveExportFile(this, path, text, ExportReaders::OwnerOnly);
}

void TSentenceView::hbExportCsvClick()
{
    // The window title is the file name, so it doubles as the source here: "notes.v2.txt" suggests
    // "notes.v2 sentences.csv" in the home folder.
    const QString suggested = QFileInfo(windowTitle()).completeBaseName() + QStringLiteral(" sentences.csv");
    const QString path = askCsvExportPath(this, QDir::home().filePath(suggested));
    if (!path.isEmpty())
        writeCsv(path);
}

void TSentenceView::selectRow(const QModelIndex& current)
{
    if (!current.isValid() || m_model == nullptr)
        return;
    const ShownSentence& sentence = m_model->sentenceAt(current.row());
    QTextCursor cursor(reText->document());
    // The first call sets the anchor and the second moves only the cursor: a sentence at 40 of
    // length 25 is selected from 40 to 65.
    cursor.setPosition(static_cast<int>(sentence.start));
    cursor.setPosition(static_cast<int>(sentence.start + sentence.length), QTextCursor::KeepAnchor);
    reText->setTextCursor(cursor);
    reText->centerCursor();
}

// A sentence count is not enough: an analysis that counted sentences but kept no spans has nothing
// to list and is refused too.
bool sentenceViewAvailable(const Analysis& analysis)
{
    return !analysis.FileTooLarge && analysis.Readibility.Sentences > 0 && !analysis.SentenceSpans.empty();
}

// Changes only settings, so it has to be called before the analysis runs. The span limit matches
// the one followAnalysis uses, which cuts the text at two characters more.
void collectForSentenceView(Analysis& analysis)
{
    analysis.CollectSentenceSpans = true;
    analysis.SentenceSpanTextLimit = Analysis::MaxWordListChars;
    analysis.HardWordSyllables = HardWordSyllables;
}

// Runs the dialog until it is closed. size goes in as the size to open with and comes back as the
// size at closing, however the dialog was closed.
void hbShowSentencesClick(QWidget* owner, const Analysis& analysis, QSize& size)
{
    if (!sentenceViewAvailable(analysis)) {
        MessageBox::information(owner, QStringLiteral("Please select a document with at least one sentence."));
        return;
    }
    TSentenceView view(owner);
    // An invalid size leaves the constructor's default. A stored 300 by 600 opens as 420 by 600.
    // This comes before CenterOver, so that the final size is the one centred.
    if (size.isValid())
        view.resize(size.expandedTo(MinimumSize));
    if (owner != nullptr)
        CenterOver(owner, &view);
    view.followAnalysis(analysis);
    view.exec();
    size = view.size();
}

QSize loadSentenceViewSize(const std::string& settingsPath)
{
    return loadStoredSize(settingsPath, WidthKey, HeightKey);
}

// Changes only the lines in memory that it is given; the path is needed for loading alone.
void replaceSentenceViewSize(SettingsLines& lines, const QSize& size)
{
    replaceStoredSize(lines, WidthKey, HeightKey, size);
}

} // namespace vorlane::app
