#pragma once
// The marked-text window behind "Show marked text": the document's text with every finding
// marked in place (marks.h) — hard sentences as band colours behind the text, the other kinds
// each as a line of its own shape (marks_view_style.h) — beside a panel of the kinds with
// their counts, where each kind is shown or hidden and stepped through (Enter or F3 for the
// next, Shift+F3 for the one before). The summary is at the top; the reason and suggestion of
// the mark under the mouse, or else at the text cursor, in a line at the bottom. "Export
// HTML..." writes the marked text as one page a browser opens.
//
// It reads the document from its analysis: the working text and the standard model made with
// the analysis. The marks are made on a worker thread (jobs::runThenCallback); the GUI thread
// only puts them in place, and draws them on the paragraphs in view (MarksViewMarker).

#include <QPointer>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "analysis/findings/marks.h"
#include "analysis/standard/verdict.h"
#include "app/platform/settings_file.h"
#include "app/widgets/key_preview_dialog.h"
#include "app/widgets/view_fill.h"
#include "marks_view_content.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;

namespace vorlane {
struct DocumentAnalysis;
}

namespace vorlane::ui {
class LinkLabel;
}

namespace vorlane::jobs {
class BackgroundJob;
}

namespace vorlane::app {

class MarksTextBox;
class MarksViewMarker;

// The window's least size.
inline constexpr QSize MarksViewMinimumSize(520, 380);

class MarksView : public KeyPreviewDialog {
    Q_OBJECT

public:
    explicit MarksView(QWidget* owner = nullptr);
    ~MarksView() override;

    // Where the window keeps the kinds the user hides (Settings::hiddenMarkKinds, the kinds'
    // keys): read now, written at each change. `hidden` must outlive the window.
    void keepHiddenKindsIn(std::string& hidden);

    // Shows `content` (marksViewContent() of one document); `fileName` becomes the title.
    void showMarks(const QString& fileName, MarksViewContent content);
    // Shows the analysed `document` with its marks made by `options`: its name at once, its
    // marks once a worker has made them (the window stays usable meanwhile, with the busy
    // cursor). The same document again (after a save, or with another target) keeps the
    // window's place: the kind chosen, the text cursor and where the text was scrolled to. A
    // document without a standard model shows no marks.
    void followAnalysis(const DocumentAnalysis& document, const MarkOptions& options);
    // The shown document was deleted: the title and the summary say so; its text stays.
    void showDocumentGone();
    // The document the window follows, as the analysis named it.
    const std::string& documentPath() const { return m_documentPath; }
    // What the marks are made with (followAnalysis()).
    const MarkOptions& markOptions() const { return m_options; }
    // The marks of the document asked for last are still being made.
    bool isFilling() const { return m_fill.isAwaited(); }

    // Shows or hides the marks of `kind` (its box in the panel).
    void setKindShown(MarkKind kind, bool shown);
    bool isKindShown(MarkKind kind) const { return m_shown[static_cast<std::size_t>(kind)]; }
    // Chooses `kind` in the panel: the kind the keys step through.
    void chooseKind(MarkKind kind);
    // Selects the next (or previous) mark of the chosen kind after the text cursor, round from
    // the last to the first, and shows its reason.
    void stepMark(bool forward = true);

    // Writes the marked text as HTML to `path`, readable by the user alone, whole or not at
    // all, on a worker (a long document's page runs to tens of megabytes); a message says so
    // when it cannot be written.
    void exportHtml(const QString& path);
    // An export is being written.
    bool isExporting() const { return m_exporting; }
    void onExportHtmlClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showContent(MarksViewContent& content);
    void dropShownContent();
    void fillKindList();
    void onKindItemChanged(QListWidgetItem* item);
    std::optional<MarkKind> chosenKind() const;
    // The bottom line: the mark at the text cursor, or the one under the mouse while it is over
    // a mark.
    void showMarkAtCursor();
    bool showMarkAt(qsizetype position);
    void showMarkLine(const ShownMark& mark);
    void storeHiddenKinds() const;
    // The summary and the bottom line take the height their wrapped text needs at the window's
    // width, so that a window fitted to a small screen squeezes the text box, not them.
    void fitLabelHeights();
    // Draws the marks of the kinds shown.
    void showKinds();

    // Where the user is in the window: kept over a new analysis of the same document.
    struct Place {
        int kindRow = 0;
        int cursor = 0;
        int textScroll = 0;
    };
    Place place() const;
    void restorePlace(const Place& place);

    std::string m_documentPath;
    MarkOptions m_options;
    std::optional<Place> m_keptPlace;
    std::string* m_hiddenKinds = nullptr;
    ShownKinds m_shown;

    QLabel* m_summary;
    MarksTextBox* m_textBox;
    QLabel* m_kindsTitle;
    QListWidget* m_kinds;
    ui::LinkLabel* m_nextLink;
    ui::LinkLabel* m_previousLink;
    QLabel* m_markLine;
    ui::LinkLabel* m_exportHtmlLink;
    ui::LinkLabel* m_closeLink;

    // The content being made on a worker.
    ViewFill m_fill{*this};
    // Shared with an export being written, which may outlast it.
    std::shared_ptr<MarksViewContent> m_content;
    std::shared_ptr<jobs::BackgroundJob> m_exportJob;
    bool m_exporting = false;
    MarksViewMarker* m_marker = nullptr;
};

// Whether the window has something to show: an analysed document that gave a working text, not
// past the 2,000,000-character mark, with its standard model (collectForDocumentViews()).
bool marksViewAvailable(const DocumentAnalysis& document);

// What the marks of `document` are made with: the language it was read in, and `target` (the
// Readability page's target grade) when one is set.
MarkOptions markOptionsFor(const DocumentAnalysis& document, std::optional<GradeRange> target);

// Shows the analysed `document` in `view`, the one marked-text window of `owner`, made at
// `size` (when known) and not modal, or brought to the front, its marks made by `options`;
// `size` receives its size when it closes, `hiddenKinds` the kinds the user hides (both must
// outlive the window). A document without text gets a message instead. Returns the window, or
// null.
MarksView* openMarksView(QPointer<MarksView>& view, QWidget* owner, const DocumentAnalysis& document,
    const MarkOptions& options, std::optional<StoredSize>& size, std::string& hiddenKinds);

} // namespace vorlane::app
