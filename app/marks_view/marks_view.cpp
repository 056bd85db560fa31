/*
 * Shows a document's text with its marks, a panel of mark kinds with their counts, and a line that
 * explains the mark under the mouse or the cursor. followAnalysis() hands the text to a background
 * job, whose result comes back through showContent() to showMarks(). The content then feeds the
 * marker and the outline boxes, which point into it, so dropShownContent() has to run before the
 * content is replaced or destroyed. One set of shown kinds governs marker, boxes, checkboxes and
 * explanation; a change made in the panel or by stepping goes through onKindItemChanged().
 */
#include "marks_view.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>
#include <utility>

#include "analysis/document_analysis.h"
#include "app/platform/background_priority.h"
#include "app/platform/byte_strings.h"
#include "jobs/background_job.h"
#include "marks_text_box.h"
#include "marks_view_marker.h"
#include "marks_view_style.h"
#include "ui/link_label.h"

namespace vorlane::app {

namespace {

constexpr QSize DefaultSize(900, 620);

QString fromUtf8(std::string_view text)
{
    // The length goes along because a string_view need not end in a null byte.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool isEnglish(const MarkOptions& options)
{
    return isEnglishLanguage(options.language);
}

// The kinds a stored value hides: the keys it lists, separated by commas; others are ignored.
ShownKinds shownKindsOf(std::string_view hidden)
{
    ShownKinds shown;
    shown.fill(true);
    // Each round takes one key off the front: "a,b" gives "a" and leaves "b". With no comma left,
    // the whole rest is the key and the loop ends.
    while (!hidden.empty()) {
        const std::size_t comma = hidden.find(',');
        const std::string_view key = hidden.substr(0, comma);
        for (const MarkKindRow& row : markKinds()) {
            if (row.key == key)
                shown[static_cast<std::size_t>(row.kind)] = false;
        }
        hidden = comma == std::string_view::npos ? std::string_view() : hidden.substr(comma + 1);
    }
    return shown;
}

QString noMarksText()
{
    return QStringLiteral("No marks: the marked text needs a document of at most 2,000,000 characters.");
}

} // namespace

MarksView::MarksView(QWidget* owner) : KeyPreviewDialog(owner)
{
    setObjectName(QStringLiteral("TMarksView"));
    setSizeGripEnabled(true);
    setMinimumSize(MarksViewMinimumSize);
    resize(DefaultSize);
    // Set before fillKindList() below, which reads it for the checkboxes.
    m_shown.fill(true);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lblSummary"));
    // File names can end up in this label; as plain text, one that looks like markup is still
    // shown letter for letter.
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    m_textBox = new MarksTextBox(splitter);
    QPalette colours = m_textBox->palette();
    // A chosen mark shows in a colour of its own, under which the text and its lines stay legible.
    colours.setColor(QPalette::Highlight, QColor(0x9C, 0xC8, 0xF0));
    colours.setColor(QPalette::HighlightedText, Qt::black);
    m_textBox->setPalette(colours);
    // Without tracking, moves would reach eventFilter() only while a button is held. The viewport
    // is watched rather than the text box because it is the widget that gets the mouse events.
    m_textBox->viewport()->setMouseTracking(true);
    m_textBox->viewport()->installEventFilter(this);

    auto* panel = new QWidget(splitter);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(6, 0, 0, 0);
    m_kindsTitle = new QLabel(QStringLiteral("&Marks"), panel);
    m_kindsTitle->setObjectName(QStringLiteral("lblMarkKinds"));
    QFont bold = m_kindsTitle->font();
    bold.setBold(true);
    m_kindsTitle->setFont(bold);
    m_kinds = new QListWidget(panel);
    m_kinds->setObjectName(QStringLiteral("lbMarkKinds"));
    // Tab leaves the list for the next control instead of moving through its rows.
    m_kinds->setTabKeyNavigation(false);
    m_kinds->setSelectionMode(QAbstractItemView::SingleSelection);
    m_kindsTitle->setBuddy(m_kinds);
    m_nextLink = new ui::LinkLabel(QStringLiteral("Next (F3)"), panel);
    m_nextLink->setObjectName(QStringLiteral("hbNextMark"));
    m_previousLink = new ui::LinkLabel(QStringLiteral("Previous (Shift+F3)"), panel);
    m_previousLink->setObjectName(QStringLiteral("hbPreviousMark"));
    connect(m_nextLink, &ui::LinkLabel::clicked, this, [this] { stepMark(true); });
    connect(m_previousLink, &ui::LinkLabel::clicked, this, [this] { stepMark(false); });
    auto* steps = new QHBoxLayout;
    steps->addWidget(m_previousLink);
    steps->addWidget(m_nextLink);
    steps->addStretch(1);
    panelLayout->addWidget(m_kindsTitle);
    panelLayout->addWidget(m_kinds, 1);
    panelLayout->addLayout(steps);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);

    m_markLine = new QLabel(this);
    m_markLine->setObjectName(QStringLiteral("lblMarkReason"));
    m_markLine->setTextFormat(Qt::PlainText);
    m_markLine->setWordWrap(true);
    // Two lines' room at least, so that the window does not jump as the line grows and shrinks.
    m_markLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_exportHtmlLink = new ui::LinkLabel(QStringLiteral("Export HTML..."), this);
    m_exportHtmlLink->setObjectName(QStringLiteral("hbExportHtml"));
    connect(m_exportHtmlLink, &ui::LinkLabel::clicked, this, &MarksView::onExportHtmlClicked);
    m_closeLink = new ui::LinkLabel(QStringLiteral("Close"), this);
    m_closeLink->setObjectName(QStringLiteral("hbClose"));
    connect(m_closeLink, &ui::LinkLabel::clicked, this, &QDialog::accept);
    auto* links = new QHBoxLayout;
    links->addStretch(1);
    links->addWidget(m_exportHtmlLink);
    links->addSpacing(24);
    links->addWidget(m_closeLink);
    links->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(splitter, 1);
    layout->addWidget(m_markLine);
    layout->addLayout(links);

    // F3 anywhere, Enter in the panel or the text: the next mark; Shift+F3 the one before.
    auto* next = new QShortcut(QKeySequence(Qt::Key_F3), this);
    connect(next, &QShortcut::activated, this, [this] { stepMark(true); });
    auto* previous = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), this);
    connect(previous, &QShortcut::activated, this, [this] { stepMark(false); });
    // These shortcuts work only while the list or the text box itself has the focus, so Enter on a
    // link is left to the link. Return and the keypad's Enter are separate keys and need one
    // shortcut each.
    for (QWidget* target : {static_cast<QWidget*>(m_kinds), static_cast<QWidget*>(m_textBox)}) {
        for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
            auto* enter = new QShortcut(QKeySequence(key), target, nullptr, nullptr, Qt::WidgetShortcut);
            connect(enter, &QShortcut::activated, this, [this] { stepMark(true); });
        }
    }
    connect(m_kinds, &QListWidget::itemChanged, this, &MarksView::onKindItemChanged);
    connect(m_textBox, &QPlainTextEdit::cursorPositionChanged, this, &MarksView::showMarkAtCursor);

    setTabOrder(m_textBox, m_kinds);
    setTabOrder(m_kinds, m_previousLink);
    setTabOrder(m_previousLink, m_nextLink);
    setTabOrder(m_nextLink, m_exportHtmlLink);
    setTabOrder(m_exportHtmlLink, m_closeLink);
    fillKindList();
    fitLabelHeights();
    m_kinds->setFocus();
    enableKeyPreview();
}

MarksView::~MarksView()
{
    // What reads the content (the marker) goes before it does.
    dropShownContent();
}

// Keeps the address of the string, not a copy: storeHiddenKinds() writes to it at each later
// change of a checkbox, so the string must stay alive as long as this window can be used. The list
// is refilled with its signals blocked, so reading the value does not write it back.
void MarksView::keepHiddenKindsIn(std::string& hidden)
{
    m_hiddenKinds = &hidden;
    m_shown = shownKindsOf(hidden);
    fillKindList();
    showKinds();
}

void MarksView::showKinds()
{
    if (m_marker != nullptr)
        m_marker->setShown(m_shown);
    // The box gets a pointer into m_content, which stays valid only until the content is replaced.
    // Without content, or with the kind hidden, null removes the boxes.
    const bool boxed = m_content != nullptr && isKindShown(MarkKind::Repeated);
    m_textBox->setOutlined(boxed ? &m_content->of(MarkKind::Repeated) : nullptr);
}

// May be called when nothing is shown, as deleting a null marker does nothing. The content itself
// stays until its owner replaces it.
void MarksView::dropShownContent()
{
    m_textBox->setOutlined(nullptr);
    delete m_marker;
    m_marker = nullptr;
}

void MarksView::fillKindList()
{
    // The chosen row survives the refill by its number; with no row chosen yet (-1), the first is
    // taken.
    const int row = std::max(m_kinds->currentRow(), 0);
    // Setting the check states below would otherwise run onKindItemChanged() for rows still being
    // built.
    const QSignalBlocker quiet(m_kinds);
    m_kinds->clear();
    // Before any content has come, the language is unknown, and every kind is listed with a count
    // of 0.
    const bool english = m_content == nullptr || isEnglish(m_content->options);
    for (const MarkKindRow& kind : markKinds()) {
        // Another language's text gets no English-only kind.
        if (kind.englishOnly && !english)
            continue;
        const std::uint64_t count = m_content != nullptr ? m_content->counts.of(kind.kind) : 0;
        auto* item = new QListWidgetItem(markKindIcon(kind.kind, m_kinds->font(), devicePixelRatioF()),
            QStringLiteral("%1: %2").arg(fromUtf8(kind.name), QLocale().toString(static_cast<qulonglong>(count))),
            m_kinds);
        // The kind travels with the item, since its row number differs from the kind's once
        // English-only kinds are left out.
        item->setData(Qt::UserRole, static_cast<int>(kind.kind));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(isKindShown(kind.kind) ? Qt::Checked : Qt::Unchecked);
        item->setToolTip(fromUtf8(kind.meaning));
    }
    m_kinds->setIconSize(markKindIconSize(m_kinds->font()));
    m_kinds->setCurrentRow(std::min(row, m_kinds->count() - 1));
    // Every kind and its count whole, without a scroll bar across.
    m_kinds->setMinimumWidth(m_kinds->sizeHintForColumn(0) + 2 * m_kinds->frameWidth()
        + m_kinds->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4);
}

void MarksView::onKindItemChanged(QListWidgetItem* item)
{
    const auto kind = static_cast<MarkKind>(item->data(Qt::UserRole).toInt());
    const bool shown = item->checkState() == Qt::Checked;
    // The list reports any change to an item, not just its checkbox. Going on only when the state
    // differs avoids storing and repainting for nothing.
    if (shown == isKindShown(kind))
        return;
    m_shown[static_cast<std::size_t>(kind)] = shown;
    storeHiddenKinds();
    showKinds();
    // The mark explained so far may have just been hidden, or one at the cursor may have appeared.
    showMarkAtCursor();
}

// Works through the checkbox, so that the list, m_shown and the stored value cannot drift apart. A
// kind that is not listed for this language is left as it was.
void MarksView::setKindShown(MarkKind kind, bool shown)
{
    for (int row = 0; row < m_kinds->count(); ++row) {
        QListWidgetItem* item = m_kinds->item(row);
        if (item->data(Qt::UserRole).toInt() == static_cast<int>(kind))
            item->setCheckState(shown ? Qt::Checked : Qt::Unchecked); // onKindItemChanged() follows
    }
}

void MarksView::storeHiddenKinds() const
{
    if (m_hiddenKinds == nullptr)
        return;
    std::string hidden;
    // Goes through all kinds, not the rows listed: an English-only kind hidden earlier stays
    // hidden while a text in another language is shown. The result is the comma-separated form
    // that shownKindsOf() reads, and is empty if nothing is hidden.
    for (const MarkKindRow& kind : markKinds()) {
        if (!isKindShown(kind.kind))
            hidden.append(hidden.empty() ? "" : ",").append(kind.key);
    }
    *m_hiddenKinds = hidden;
}

void MarksView::chooseKind(MarkKind kind)
{
    for (int row = 0; row < m_kinds->count(); ++row) {
        if (m_kinds->item(row)->data(Qt::UserRole).toInt() == static_cast<int>(kind))
            m_kinds->setCurrentRow(row);
    }
}

std::optional<MarkKind> MarksView::chosenKind() const
{
    const QListWidgetItem* item = m_kinds->currentItem();
    if (item == nullptr)
        return std::nullopt;
    return static_cast<MarkKind>(item->data(Qt::UserRole).toInt());
}

void MarksView::stepMark(bool forward)
{
    const std::optional<MarkKind> kind = chosenKind();
    if (m_content == nullptr || !kind)
        return;
    const QTextCursor cursor = m_textBox->textCursor();
    // From the mark selected, or from the cursor: a mark that starts at the cursor is the next.
    const qsizetype from = cursor.hasSelection() ? cursor.selectionStart() : cursor.position() - (forward ? 1 : 0);
    const std::optional<ShownMark> mark = steppedMark(*m_content, *kind, from, forward);
    if (!mark)
        return;
    // Stepping to a hidden kind shows it first, or the selection would land on text without a
    // visible mark. This also rewrites the explanation for the old cursor, which showMarkLine()
    // below replaces.
    if (!isKindShown(*kind))
        setKindShown(*kind, true);
    QTextCursor selection(m_textBox->document());
    selection.setPosition(static_cast<int>(mark->start));
    selection.setPosition(static_cast<int>(mark->start + mark->length), QTextCursor::KeepAnchor);
    {
        // The cursor signal would run showMarkAtCursor(), which looks among all shown kinds and
        // could explain another mark at the same place than the one stepped to.
        const QSignalBlocker quiet(m_textBox);
        m_textBox->setTextCursor(selection);
    }
    m_textBox->centerCursor();
    showMarkLine(*mark);
}

// Needs content, and a mark that belongs to it: mark.mark is an index into the content's list of
// marks.
void MarksView::showMarkLine(const ShownMark& mark)
{
    QString line = markLine(*m_content, mark);
    const MarkKind kind = m_content->marks[mark.mark].kind;
    QStringList others;
    for (const MarkKind other : kindsAt(*m_content, m_shown, mark.start, kind))
        others << fromUtf8(markKindRow(other).name).toLower();
    if (!others.isEmpty())
        line += QStringLiteral(" Also here: %1.").arg(others.join(QStringLiteral(", ")));
    m_markLine->setText(line);
    fitLabelHeights();
}

// Returns false and leaves the line as it is when no mark is found, so that each caller can choose
// what to show instead.
bool MarksView::showMarkAt(qsizetype position)
{
    if (m_content == nullptr)
        return false;
    const std::optional<ShownMark> mark = markAt(*m_content, m_shown, position);
    if (!mark)
        return false;
    showMarkLine(*mark);
    return true;
}

void MarksView::showMarkAtCursor()
{
    const QTextCursor cursor = m_textBox->textCursor();
    // After a step over a mark at 40 of length 6 the cursor is at 46, already past it; the
    // selection's start, 40, still finds it.
    if (!showMarkAt(cursor.hasSelection() ? cursor.selectionStart() : cursor.position()))
        m_markLine->setText(m_content != nullptr && !m_content->marks.empty()
                ? QStringLiteral("Point at a mark, or choose a kind and press F3, to see why it is marked.")
                : QString());
    fitLabelHeights();
}

void MarksView::resizeEvent(QResizeEvent* event)
{
    KeyPreviewDialog::resizeEvent(event);
    fitLabelHeights();
}

void MarksView::fitLabelHeights()
{
    const QMargins margins = layout()->contentsMargins();
    const int width = std::max(1, this->width() - margins.left() - margins.right());
    // With a line spacing of 16 pixels this keeps at least 34.
    const int lineLeast = m_markLine->fontMetrics().lineSpacing() * 2 + 2;
    // An empty label has no height for a width (-1).
    const int summary = std::max(0, m_summary->heightForWidth(width));
    const int line = std::max(lineLeast, m_markLine->heightForWidth(width));
    // Mouse moves and resizes come through here often; the window is laid out again only when a
    // label really needs another height.
    if (summary == m_summary->minimumHeight() && line == m_markLine->minimumHeight())
        return;
    m_summary->setMinimumHeight(summary);
    m_markLine->setMinimumHeight(line);
    // Laid out now, not at the next turn of the event loop: the window is drawn as it stands.
    layout()->activate();
}

bool MarksView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_textBox->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            const auto* move = static_cast<QMouseEvent*>(event);
            // At the start of a paragraph the position before the gap belongs to the previous
            // paragraph's separator, so the pointer then counts as being on no mark.
            const QTextCursor under = m_textBox->cursorForPosition(move->position().toPoint());
            // The position before the pointer's gap is the character under it.
            const bool onMark = under.position() > under.block().position() && showMarkAt(under.position() - 1);
            // Off a mark, the line goes back to the one at the cursor, so pointing never loses the
            // explanation of a mark stepped to.
            if (!onMark)
                showMarkAtCursor();
        } else if (event->type() == QEvent::Leave) {
            showMarkAtCursor();
        }
    }
    return KeyPreviewDialog::eventFilter(watched, event);
}

// The order matters: the old marker and boxes go first, then the content is replaced, then the
// list takes its counts and language from the new content, and the marker starts only once the
// text is in the box.
void MarksView::showMarks(const QString& fileName, MarksViewContent content)
{
    setWindowTitle(fileName);
    // What shows the old content goes before it does.
    dropShownContent();
    m_content = std::make_shared<MarksViewContent>(std::move(content));
    m_summary->setText(m_content->summary);
    fitLabelHeights();
    fillKindList();
    {
        // Replacing the text can move the cursor. The explanation is brought up to date once, at
        // the end, when text and marks belong together again.
        const QSignalBlocker quiet(m_textBox);
        // The paragraphs in view are marked at once, the others as they come into view.
        m_textBox->setPlainText(m_content->text);
    }
    m_marker = new MarksViewMarker(m_textBox, *m_content, m_shown);
    m_marker->start();
    showKinds();
    showMarkAtCursor();
}

void MarksView::followAnalysis(const DocumentAnalysis& document, const MarkOptions& options)
{
    const QString fileName = QFileInfo(pathFromBytes(document.path)).fileName();
    setWindowTitle(fileName);
    // The same document again: where the user was, unless an earlier fill still holds it.
    if (document.path != m_documentPath)
        m_keptPlace.reset();
    else if (m_content != nullptr && !m_fill.isAwaited())
        m_keptPlace = place();
    m_documentPath = document.path;
    m_options = options;
    if (!marksViewAvailable(document)) {
        m_fill.drop(); // a newer document's marks replace those still on their way
        showMarks(fileName, marksViewContent({}, nullptr, options));
        // Set after showMarks(), which puts the content's own summary there.
        m_summary->setText(document.hasText ? noMarksText() : QString());
        fitLabelHeights();
        return;
    }
    // The worker reads a copy of the text, and shares the model, which is never changed. The
    // model is of the whole working text, which the value keeps whole for a text this size.
    m_fill.start(
        [text = document.text, model = document.standardModel, options]() mutable {
            runBelowTheWindow();
            return std::make_shared<MarksViewContent>(marksViewContent(std::move(text), model.get(), options));
        },
        [this](std::shared_ptr<MarksViewContent> content) { showContent(*content); });
}

void MarksView::showContent(MarksViewContent& content)
{
    // The current title is passed back in, so one changed while the job ran, such as by
    // showDocumentGone(), is kept.
    showMarks(windowTitle(), std::move(content));
    // Taken out as it is used, so that a place is restored once and not again at a later fill.
    if (const std::optional<Place> kept = std::exchange(m_keptPlace, std::nullopt))
        restorePlace(*kept);
}

MarksView::Place MarksView::place() const
{
    Place kept;
    kept.kindRow = m_kinds->currentRow();
    kept.cursor = m_textBox->textCursor().position();
    kept.textScroll = m_textBox->verticalScrollBar()->value();
    return kept;
}

void MarksView::restorePlace(const Place& kept)
{
    if (kept.kindRow >= 0 && kept.kindRow < m_kinds->count())
        m_kinds->setCurrentRow(kept.kindRow);
    QTextCursor cursor(m_textBox->document());
    // The document may have become shorter. The character count includes the final separator, so a
    // text of 300 characters counts 301 and a kept position of 500 becomes 300.
    cursor.setPosition(std::min(kept.cursor, m_textBox->document()->characterCount() - 1));
    m_textBox->setTextCursor(cursor);
    // Comes after the cursor, because setting the cursor scrolls it into view and would undo the
    // kept scroll position. The scroll bar itself limits a value beyond its new range.
    m_textBox->verticalScrollBar()->setValue(kept.textScroll);
}

// Only the title and the summary change; the text, its marks and the stepping stay usable.
void MarksView::showDocumentGone()
{
    const QString fileName = QFileInfo(pathFromBytes(m_documentPath)).fileName();
    setWindowTitle(QStringLiteral("%1 (deleted)").arg(fileName));
    m_summary->setText(QStringLiteral("%1 has been deleted; this is the text as it was.").arg(fileName));
    fitLabelHeights();
}

} // namespace vorlane::app
