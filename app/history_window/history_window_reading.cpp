// The History window's reading of the store, on the history lane, and what it shows of it: the
// drafts, the chart, the comparison of two drafts, the totals, forgetting and clearing.

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "analysis/history/draft_tables.h"
#include "app/platform/byte_strings.h"
#include "app/widgets/message_box.h"
#include "app/widgets/picture_table_model.h"
#include "draft_chart_view.h"
#include "history_lane.h"
#include "history_window.h"

namespace vorlane::app {

using history::DocumentHistory;
using history::HistoryStore;
using history::StoreResult;
using history::StoreTotals;

namespace {

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Zero takes the plural: 0 gives "0 drafts", 1 gives "1 draft". Both words are read as Latin-1, so
// they must hold no other characters.
QString counted(std::int64_t count, const char* one, const char* many)
{
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

QString timeText(std::int64_t time)
{
    return fromUtf8(history::localTimeText(time));
}

// "Consensus grade 9.20 to 8.10 (-1.10)" for the figure of `measure`, if the comparison has it.
QString figureHeadline(const history::DraftComparison& comparison, const std::string& measure)
{
    // The first entry with this key wins. An empty string means the comparison lacks the figure,
    // and showComparison() then leaves it out of the headline.
    for (const history::FigureChange& change : comparison.figures) {
        if (change.measure != measure)
            continue;
        QString line = fromUtf8(history::figureCaption(measure)) + u' '
            + fromUtf8(history::figureText(measure, change.before)) + QStringLiteral(" to ")
            + fromUtf8(history::figureText(measure, change.after));
        if (change.change)
            line += QStringLiteral(" (%1)").arg(fromUtf8(history::figureChangeText(measure, change.change)));
        return line;
    }
    return {};
}

void fitColumns(QTableView& table)
{
    // Each column as wide as its title and its first rows, at most 36 characters (so that the
    // sentences before and after fit side by side on an 800-pixel screen). The view's own fitting
    // measures every row of a table not on screen, and a comparison of two long drafts lists
    // tens of thousands of sentences.
    constexpr int MeasuredRows = 64;
    const QAbstractItemModel* model = table.model();
    const QFontMetrics metrics = table.fontMetrics();
    const int margin = metrics.averageCharWidth() * 2;
    const int widest = metrics.averageCharWidth() * 36;
    // Rows past the 64th are not measured, so a longer text further down may show cut off.
    const int rows = std::min(model->rowCount(), MeasuredRows);
    for (int column = 0; column < model->columnCount(); ++column) {
        const QString title = model->headerData(column, Qt::Horizontal).toString();
        // The header may have a font of its own, so the title is measured with the header's
        // metrics and the cells with the table's.
        int width = table.horizontalHeader()->fontMetrics().horizontalAdvance(title) + margin;
        for (int row = 0; row < rows; ++row)
            width = std::max(width, metrics.horizontalAdvance(model->index(row, column).data().toString()) + margin);
        // The cap comes last, so it holds for a long title as well as for long cells. With an
        // average character of 7 pixels, the margin is 14 and no column passes 252.
        table.setColumnWidth(column, std::min(width, widest));
    }
    table.updateGeometry();
}

} // namespace

// Asking for the document already shown keeps its drafts and the chosen pair on screen while they
// are read again. Another path first drops all that belonged to the old document. The totals stay
// either way, since they cover the whole history.
void HistoryWindow::showDocument(const std::string& path)
{
    if (path != m_path) {
        m_path = path;
        m_history = {};
        m_read = false;
        m_pairChosen = false;
        m_older = m_newer = -1;
        m_comparison.reset();
        // The chart's current item is an index into the old document's drafts, so it goes before
        // showChart() asks for it.
        m_chart->setCurrentItem(-1);
    }
    const QString name = documentName();
    setWindowTitle(name.isEmpty() ? QStringLiteral("History") : QStringLiteral("History - ") + name);
    // Shown before the reading starts: for a new document m_read is false here, so the label says
    // that its history is being read.
    showChart();
    showComparison();
    readHistory();
    readTotals();
}

// Returns at once; the answer comes to the second function. The path is copied because m_path may
// change before then, and it is resolved inside the store's work, so the resolved form is known
// only from the answer.
void HistoryWindow::readHistory()
{
    ++m_reading;
    const std::string path = m_path;
    m_lane->run<DocumentHistory>(
        HistoryLane::Work::Reads,
        [path](HistoryStore& store) { return store.history(history::resolvedDocumentPath(path)); }, this,
        [this, path](StoreResult<DocumentHistory>& read) {
            // m_reading counts the answers still awaited, as several can overlap. It goes down
            // before the early return: a dropped answer must count as ended too, or isReading()
            // would stay true.
            --m_reading;
            // Another document was asked for meanwhile: its own reading follows.
            if (path != m_path)
                return;
            // A failed read is shown as an empty history, so drafts from an earlier reading do not
            // stay on screen.
            showHistory(read ? *read : DocumentHistory{});
        });
}

// The totals are for the whole store, so the answer is right whichever document is shown by then
// and needs no check of the path.
void HistoryWindow::readTotals()
{
    ++m_reading;
    m_lane->run<StoreTotals>(
        HistoryLane::Work::Reads, [](HistoryStore& store) { return store.totals(); }, this,
        [this](StoreResult<StoreTotals>& totals) {
            --m_reading;
            // After a failure the old numbers are dropped: showTotals() blanks the line and leaves
            // "Clear history" enabled.
            m_totals = totals ? std::optional<StoreTotals>(*totals) : std::nullopt;
            showTotals();
        });
}

// Takes in a new reading and refreshes what depends on it. The list may have grown or lost drafts,
// so indices kept from the last one may point elsewhere; a pair the user chose is found again by
// its ids. If drafts 3 and 5 were compared and the oldest is now gone, they are found at indices 1
// and 3 and shown as drafts 2 and 4.
void HistoryWindow::showHistory(const DocumentHistory& read)
{
    m_history = read;
    m_read = true;
    const int count = static_cast<int>(m_history.drafts.size());
    const auto indexOf = [this](std::int64_t id) {
        const auto found = std::find_if(m_history.drafts.begin(), m_history.drafts.end(),
            [id](const history::DraftEntry& draft) { return draft.id == id; });
        return found != m_history.drafts.end() ? static_cast<int>(found - m_history.drafts.begin()) : -1;
    };
    int older = m_pairChosen ? indexOf(m_olderId) : -1;
    int newer = m_pairChosen ? indexOf(m_newerId) : -1;
    // One lost draft is enough to give up the user's pair. With five drafts the fallback is
    // indices 3 and 4. With one draft it is -1 and 0, with none -2 and -1; a negative index on
    // either side means there is no pair.
    if (older < 0 || newer < 0) {
        // The newest draft and the one before it.
        m_pairChosen = false;
        newer = count - 1;
        older = count - 2;
    }
    m_older = older;
    m_newer = newer;
    // The ids must follow the indices: readComparison() asks the store by id, and the next
    // showHistory() looks for them. 0 stands for no draft.
    m_olderId = older >= 0 ? m_history.drafts[static_cast<std::size_t>(older)].id : 0;
    m_newerId = newer >= 0 ? m_history.drafts[static_cast<std::size_t>(newer)].id : 0;
    m_draftsModel->setTable(history::draftsTable(m_history.drafts));
    fitColumns(*m_draftsTable);
    // The list runs from oldest to newest, so the bottom shows the latest drafts.
    if (count > 0)
        m_draftsTable->scrollToBottom();
    // These calls read m_history, m_older and m_newer, so they come after all of those are set.
    showChart();
    showPair();
    readComparison();
    showTotals();
}

// `index` must be a valid place in m_history.drafts; it is not checked. Users count from 1, so
// index 0 reads "Draft 1".
QString HistoryWindow::draftCaption(int index) const
{
    return QStringLiteral("Draft %1, %2")
        .arg(index + 1)
        .arg(timeText(m_history.drafts[static_cast<std::size_t>(index)].time));
}

// Redraws the chart page from what is in memory, without asking the store, so it can be called
// after any change of drafts, figures or pair. `about` goes to the label at the top, `caption`
// into the picture itself.
void HistoryWindow::showChart()
{
    const QString name = documentName();
    const std::vector<history::DraftEntry>& drafts = m_history.drafts;
    QStringList caption;
    QString about;
    if (!m_read) {
        about = name + QStringLiteral(": reading its history...");
    } else if (drafts.empty()) {
        about = name
            + QStringLiteral(": no drafts recorded yet. A draft is recorded each time the document is opened, "
                             "and after it is saved.");
    } else {
        const QString span = drafts.size() == 1 ? QStringLiteral("1 draft, %1").arg(timeText(drafts.front().time))
                                                : QStringLiteral("%1 drafts, from %2 to %3")
                                                      .arg(drafts.size())
                                                      .arg(timeText(drafts.front().time), timeText(drafts.back().time));
        about = name + QStringLiteral(": ") + span + u'.';
        caption << span;
    }
    if (m_history.renamedFrom) {
        const QString old = QStringLiteral("history of ") + pathFromBytes(*m_history.renamedFrom);
        about += u'\n' + old;
        caption << old;
    }
    std::vector<std::size_t> marked;
    // The marks are indices from 0 while the caption counts from 1: the pair 1 and 2 is called
    // "drafts 2 and 3". Without a full pair nothing is marked.
    if (m_older >= 0 && m_newer >= 0) {
        marked = {static_cast<std::size_t>(m_older), static_cast<std::size_t>(m_newer)};
        caption
            << QStringLiteral("The diamonds: drafts %1 and %2, the two compared.").arg(m_older + 1).arg(m_newer + 1);
    }
    m_documentLabel->setText(about);
    // The chart must have its drafts first, because the table below it is taken from the chart.
    m_chart->showDrafts(drafts, m_figures, QStringLiteral("History: ") + name, caption, std::move(marked));
    m_chartModel->setTable(m_chart->table());
    fitColumns(*m_chartTable);
    fitSplitters();
    const int current = m_chart->currentItem();
    if (current >= 0)
        m_chartItem->setText(m_chart->itemText(current));
    // The menu's checks follow m_figures, also when the figures were set by code. Signals are
    // blocked so that a check set here does not pass for a choice by the user.
    for (QAction* action : m_figuresButton->menu()->actions()) {
        const QSignalBlocker blocked(action);
        const std::string figure = action->data().toString().toStdString();
        action->setChecked(std::find(m_figures.begin(), m_figures.end(), figure) != m_figures.end());
    }
}

// The figures are taken as given, in the order given. Only the chart is redrawn; the drafts and
// the comparison stay as they are.
void HistoryWindow::setChartFigures(std::vector<std::string> figures)
{
    m_figures = std::move(figures);
    showChart();
}

void HistoryWindow::showPair()
{
    // Clearing and filling a combo changes its current index and so sends signals. Without this
    // flag onPairComboChanged() would take them for a choice, call choosePair() and come back
    // here, halfway through the filling.
    m_showingPair = true;
    for (QComboBox* combo : {m_olderCombo, m_newerCombo}) {
        combo->clear();
        for (int i = 0; i < static_cast<int>(m_history.drafts.size()); ++i)
            combo->addItem(draftCaption(i));
    }
    m_olderCombo->setCurrentIndex(m_older);
    m_newerCombo->setCurrentIndex(m_newer);
    m_showingPair = false;
}

// The one way in for a pair picked from the combos, the drafts table or compare(). Indices outside
// the list are ignored and leave the present pair alone, which also covers a combo with nothing
// chosen (-1). The same draft twice is let through.
void HistoryWindow::choosePair(int older, int newer, bool byUser)
{
    const int count = static_cast<int>(m_history.drafts.size());
    if (older < 0 || newer < 0 || older >= count || newer >= count)
        return;
    // The pair is kept in order whichever way it was given: compare(4, 1) stores 1 as the older
    // and 4 as the newer. showPair() then puts the combos in that order too.
    if (older > newer)
        std::swap(older, newer);
    m_older = older;
    m_newer = newer;
    m_olderId = m_history.drafts[static_cast<std::size_t>(older)].id;
    m_newerId = m_history.drafts[static_cast<std::size_t>(newer)].id;
    // Once the user has chosen, a later call with `byUser` false does not undo it. The mark is
    // cleared by showing another document or when a reading no longer holds one of the two drafts.
    m_pairChosen = m_pairChosen || byUser;
    showPair();
    showChart();
    readComparison();
}

void HistoryWindow::compare(int older, int newer)
{
    // Counts as the user's choice, so the pair outlives later readings instead of giving way to
    // the newest two.
    choosePair(older, newer, true);
}

void HistoryWindow::onPairComboChanged()
{
    if (!m_showingPair)
        choosePair(m_olderCombo->currentIndex(), m_newerCombo->currentIndex(), true);
}

void HistoryWindow::onDraftRowsChosen()
{
    QList<int> rows;
    for (const QModelIndex& index : m_draftsTable->selectionModel()->selectedRows())
        rows.append(index.row());
    // The selection model gives rows in no promised order, so they are sorted to find the ends.
    // Rows 2, 5 and 7 compare 2 with 7; row 3 alone compares 2 with 3; row 0 alone has no draft
    // before it and changes nothing.
    std::sort(rows.begin(), rows.end());
    if (rows.size() >= 2)
        choosePair(rows.front(), rows.back(), true);
    else if (rows.size() == 1 && rows.front() > 0)
        choosePair(rows.front() - 1, rows.front(), true);
}

void HistoryWindow::readComparison()
{
    // Each call takes a new number, even when there is no pair to read, so that an answer still on
    // its way is known to be outdated. If request 4 is under way and this call makes it 5, the
    // answer to 4 is dropped.
    const std::uint64_t asked = ++m_comparisonAsked;
    m_comparison.reset();
    if (m_older < 0 || m_newer < 0) {
        showComparison();
        return;
    }
    // m_comparison is empty by now, so this blanks the page; the old changes do not stand under
    // the new pair's names while the store is read.
    showComparison();
    ++m_reading;
    // Ids go to the worker, not indices: the list in the window may be replaced before the work
    // runs.
    const std::int64_t older = m_olderId;
    const std::int64_t newer = m_newerId;
    m_lane->run<Compared>(
        HistoryLane::Work::Reads,
        [older, newer](HistoryStore& store) -> StoreResult<Compared> {
            // Both drafts must be read. If either fails, its error is the whole answer and there
            // is no half comparison.
            StoreResult<history::DraftRecord> before = store.draft(older);
            if (!before)
                return before.error();
            StoreResult<history::DraftRecord> after = store.draft(newer);
            if (!after)
                return after.error();
            Compared compared;
            compared.comparison = history::compareDrafts(*before, *after);
            compared.figures = history::figureChangesTable(compared.comparison);
            compared.sentences = history::sentenceChangesTable(compared.comparison);
            return compared;
        },
        this,
        [this, asked](StoreResult<Compared>& compared) {
            --m_reading;
            if (asked != m_comparisonAsked)
                return;
            // Moved rather than copied, as the tables can be very long. A failure leaves
            // m_comparison empty, which showComparison() shows as a blank page.
            m_comparison = compared ? std::optional<Compared>(std::move(*compared)) : std::nullopt;
            showComparison();
        });
}

// Draws the Changes page from m_comparison. When that is empty, the text depends on why: still
// reading, no drafts, or just one draft. A comparison that failed gets the same blank text as one
// being read, because the pair is still set.
void HistoryWindow::showComparison()
{
    const std::size_t count = m_history.drafts.size();
    if (!m_comparison) {
        m_figureChangesModel->setTable({});
        m_sentenceChangesModel->setTable({});
        if (!m_read || (m_older >= 0 && m_newer >= 0))
            m_changesLabel->setText(QString()); // being read
        else if (count == 0)
            m_changesLabel->setText(QStringLiteral("No drafts of this document are recorded yet."));
        else
            m_changesLabel->setText(QStringLiteral("A second draft is needed to see what changed: one is recorded "
                                                   "when the document is saved again."));
        showSentenceChange();
        return;
    }
    QStringList lines;
    lines << QStringLiteral("From %1 to %2:").arg(draftCaption(m_older).toLower(), draftCaption(m_newer).toLower());
    QStringList headline;
    // Just these two figures make the headline, joined by "; " in this order. One that the
    // comparison lacks is skipped, and with neither the line is left out.
    for (const std::string& measure : {std::string(history::ConsensusGradeKey), std::string("flesch_reading_ease")}) {
        const QString line = figureHeadline(m_comparison->comparison, measure);
        if (!line.isEmpty())
            headline << line;
    }
    if (!headline.isEmpty())
        lines << headline.join(QStringLiteral("; ")) + u'.';
    lines << fromUtf8(history::sentenceChangesSummary(m_comparison->comparison));
    m_changesLabel->setText(lines.join(u'\n'));
    m_figureChangesModel->setTable(m_comparison->figures);
    fitColumns(*m_figureChangesTable);
    m_sentenceChangesModel->setTable(m_comparison->sentences);
    fitColumns(*m_sentenceChangesTable);
    // Selecting the row also makes it current, and showSentenceChange() goes by the current row,
    // so the first change in the list is written out at once.
    if (m_sentenceChangesModel->rowCount() > 0)
        m_sentenceChangesTable->selectRow(0);
    showSentenceChange();
    fitSplitters();
}

void HistoryWindow::showSentenceChange()
{
    // The view's row is used directly as an index into the model's table, so the view must show
    // the rows in the model's own order. The range check covers an empty table and no current row
    // (-1).
    const int row = m_sentenceChangesTable->currentIndex().row();
    const PictureTable& table = m_sentenceChangesModel->table();
    if (row < 0 || row >= static_cast<int>(table.rows.size())) {
        m_sentenceChangeLabel->setText(QString());
        return;
    }
    const std::vector<std::string>& cells = table.rows[static_cast<std::size_t>(row)];
    QStringList lines;
    // Goes by the column order of sentenceChangesTable(): 1 and 2 are the grades before and after,
    // 3 and 4 the texts. A side with neither grade nor text gets no line; a side with a grade
    // alone still does. Both values go in by one arg() call, so a "%2" inside a sentence is left
    // as it is.
    if (!cells[3].empty() || !cells[1].empty())
        lines << QStringLiteral("Before (grade %1): %2").arg(fromUtf8(cells[1]), fromUtf8(cells[3]));
    if (!cells[4].empty() || !cells[2].empty())
        lines << QStringLiteral("After (grade %1): %2").arg(fromUtf8(cells[2]), fromUtf8(cells[4]));
    m_sentenceChangeLabel->setText(lines.join(u'\n'));
}

void HistoryWindow::showFault()
{
    const QString fault = m_lane->fault();
    m_faultLabel->setText(fault.isEmpty() ? QString() : QStringLiteral("The history cannot be used now: ") + fault);
    // Hidden while there is no fault, so that an empty label takes no room at the top.
    m_faultLabel->setVisible(!fault.isEmpty());
}

void HistoryWindow::showTotals()
{
    const HistorySettings& settings = m_lane->settings();
    {
        // The three values are set one after another. Unblocked, the first could reach
        // onSettingsEdited() while the other two still show old values, and that mixture would be
        // stored as the user's settings.
        const QSignalBlocker keep(m_keepTexts);
        const QSignalBlocker drafts(m_maxDrafts);
        const QSignalBlocker megabytes(m_maxMegabytes);
        m_keepTexts->setChecked(settings.keepSentenceTexts);
        m_maxDrafts->setValue(settings.maxDrafts);
        m_maxMegabytes->setValue(settings.maxMegabytes);
    }
    if (m_totals) {
        const double bytes = static_cast<double>(m_totals->bytes);
        // Decimal units: 400 bytes round to 0 and are raised to "1 kB", 999,600 give "1000 kB",
        // and 2,345,678 give "2.3 MB".
        const QString size = bytes < 1e6 ? QStringLiteral("%1 kB").arg(std::max(1.0, std::round(bytes / 1e3)))
                                         : QStringLiteral("%1 MB").arg(QString::number(bytes / 1e6, 'f', 1));
        m_totalsLabel->setText(QStringLiteral("The history holds %1 of %2, %3.")
                                   .arg(counted(m_totals->drafts, "draft", "drafts"),
                                       counted(m_totals->documents, "document", "documents"), size));
    } else {
        m_totalsLabel->setText(QString());
    }
    m_fileLabel->setText(QStringLiteral("It is kept in ") + pathFromBytes(m_lane->file()) + u'.');
    m_forgetButton->setEnabled(!m_history.drafts.empty());
    // With the totals unknown the button stays on, since onClearHistoryClicked() counts for itself
    // before it asks.
    m_clearButton->setEnabled(!m_totals || m_totals->drafts > 0);
}

void HistoryWindow::onSettingsEdited()
{
    // All three values are read whichever one was edited, in the order of the fields of
    // HistorySettings. Equal settings are not passed on.
    const HistorySettings edited{m_keepTexts->isChecked(), m_maxDrafts->value(), m_maxMegabytes->value()};
    if (edited != m_lane->settings())
        m_lane->setSettings(edited);
}

void HistoryWindow::onHistoryChanged(const std::string& path)
{
    // An empty path means the whole history changed, as after clearing. Otherwise the path is
    // compared with the resolved one from the last reading, not with m_path, which is as asked for
    // and may be spelled differently.
    if (path.empty() || (m_read && path == m_history.path)) {
        readHistory();
        readTotals();
    }
}

void HistoryWindow::onForgetDocumentClicked()
{
    const auto drafts = static_cast<std::int64_t>(m_history.drafts.size());
    if (!m_read || drafts == 0) {
        MessageBox::information(this, documentName() + QStringLiteral(" has no recorded drafts."));
        return;
    }
    const QString question = QStringLiteral("Forget the history of %1? Its %2 will be deleted.")
                                 .arg(documentName(), counted(drafts, "draft", "drafts"));
    if (MessageBox::question(this, question) != QMessageBox::Yes)
        return;
    ++m_reading;
    // The resolved path that came with the history, the same form onHistoryChanged() compares
    // with.
    const std::string path = m_history.path;
    m_lane->run<std::int64_t>(
        HistoryLane::Work::Changes, [path](HistoryStore& store) { return store.forget(path); }, this,
        [this, path](StoreResult<std::int64_t>&) {
            --m_reading;
            // Announced whether or not the deletion worked. Nothing shown is changed here; a fresh
            // reading tells what is left.
            m_lane->announceChange(path);
        });
}

void HistoryWindow::onClearHistoryClicked()
{
    // Counted afresh: other programs may have recorded meanwhile.
    ++m_reading;
    m_lane->run<StoreTotals>(
        HistoryLane::Work::Reads, [](HistoryStore& store) { return store.totals(); }, this,
        [this](StoreResult<StoreTotals>& totals) {
            // Lowered before the message boxes open, so the window does not count as reading while
            // it waits for the user. The clearing itself is counted again below.
            --m_reading;
            if (!totals)
                return; // the fault shows at the top
            if (totals->drafts == 0) {
                MessageBox::information(this, QStringLiteral("The history holds no drafts."));
                return;
            }
            const QString question = QStringLiteral("Clear the whole history? Its %1 of %2 will be deleted.")
                                         .arg(counted(totals->drafts, "draft", "drafts"),
                                             counted(totals->documents, "document", "documents"));
            if (MessageBox::question(this, question) != QMessageBox::Yes)
                return;
            ++m_reading;
            m_lane->run<std::int64_t>(
                HistoryLane::Work::Changes, [](HistoryStore& store) { return store.clear(); }, this,
                [this](StoreResult<std::int64_t>&) {
                    --m_reading;
                    // The empty path stands for every document, so onHistoryChanged() reads again
                    // whichever one is shown.
                    m_lane->announceChange({});
                });
        });
}

} // namespace vorlane::app
