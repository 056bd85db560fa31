#pragma once
// The repetition view behind "Repeated words and phrases": the words, phrases and sentence
// openers a writer repeats, with counts, over the document's text, where the chosen entry's
// occurrences are marked and the echoes (a word again within a few words) underlined.
//
// It reads the document from its analysis: the working text and the standard model made with
// the analysis. The lists are counted on a worker thread (jobs::runThenCallback); the GUI thread
// only puts them in place.

#include <QPointer>
#include <QSize>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/platform/settings_file.h"
#include "app/widgets/key_preview_dialog.h"
#include "app/widgets/view_fill.h"
#include "repetition_view_content.h"

class QLabel;
class QPlainTextEdit;
class QTableView;

namespace vorlane {
struct DocumentAnalysis;
struct DocumentAnalysisOptions;
} // namespace vorlane

namespace vorlane::ui {
class LinkLabel;
}

namespace vorlane::app {

class RepetitionListModel;
class RepetitionViewMarker;

class RepetitionView : public KeyPreviewDialog {
    Q_OBJECT

public:
    explicit RepetitionView(QWidget* owner = nullptr);
    ~RepetitionView() override;

    // Shows `content` (repetitionViewContent() of one document's working text); `fileName`
    // becomes the title.
    void showRepetition(const QString& fileName, RepetitionViewContent content);
    // Shows the analysed `document`: its name at once, its lists once a worker has counted
    // them (the view stays usable meanwhile, with the busy cursor). The same document again
    // (after a save) keeps the view's place: the chosen entry where it is still listed, and
    // where the lists and the text were scrolled to. One without a working text leaves the
    // view empty.
    void followAnalysis(const DocumentAnalysis& document);
    // The shown document was deleted: the title and the summary say so; its text stays.
    void showDocumentGone();
    // The document the view follows, as the analysis named it.
    const std::string& documentPath() const { return m_documentPath; }
    // The lists of the document asked for last are still being counted.
    bool isFilling() const { return m_fill.isAwaited(); }

    // Chooses row `row` of a list: its occurrences are marked and the first is shown.
    void chooseEntry(RepetitionList list, int row);
    // Shows the chosen entry's next (or previous) occurrence, round from the last to the first.
    void showNextOccurrence(bool forward = true);

    // The list's text for the clipboard, and its CSV written to `path`; false (after a message)
    // when the file cannot be written.
    void copyList(RepetitionList list);
    bool writeCsv(RepetitionList list, const QString& path);

private:
    QTableView* table(RepetitionList list) const;
    RepetitionListModel* model(RepetitionList list) const;
    QWidget* listColumn(RepetitionList list, const QString& heading, QTableView*& view);
    void exportCsv(RepetitionList list);

    void clearShown();
    void showContent(RepetitionViewContent& content);
    // Where the user is in the view: kept over a new analysis of the same document.
    struct Place {
        RepetitionList list = RepetitionList::Words;
        std::string entry; // the chosen entry's text; empty: none chosen
        int listScrolls[3] = {0, 0, 0};
        int textScroll = 0;
    };
    Place place() const;
    void restorePlace(const Place& place);

    std::string m_documentPath;
    std::optional<Place> m_keptPlace;

    QLabel* m_summary;
    QLabel* m_legend;
    QTableView* m_wordsTable;
    QTableView* m_phrasesTable;
    QTableView* m_openersTable;
    QPlainTextEdit* m_textBox;
    ui::LinkLabel* m_closeLink;

    // The content being made on a worker.
    ViewFill m_fill{*this};
    std::unique_ptr<RepetitionViewContent> m_content;
    RepetitionListModel* m_models[3] = {nullptr, nullptr, nullptr};
    RepetitionViewMarker* m_marker = nullptr;
    std::vector<ShownRange> m_marks;
    int m_shownMark = -1;
    RepetitionList m_chosenList = RepetitionList::Words;
    int m_chosenRow = -1; // none chosen
    QMetaObject::Connection m_focusConnection;
};

// Whether the view has something to show: an analysed document that gave a working text, not
// past the 2,000,000-character mark, with its standard model (collectForDocumentViews()).
bool repetitionViewAvailable(const DocumentAnalysis& document);

// Shows the analysed `document` in `view`, the one repetition view of `owner`, made at `size`
// (when known; kept on the screen) and not modal, or brought to the front; `size` receives its
// size when it closes. A document without text gets a message instead. Returns the view, or
// null.
RepetitionView* openRepetitionView(
    QPointer<RepetitionView>& view, QWidget* owner, const DocumentAnalysis& document, std::optional<StoredSize>& size);

} // namespace vorlane::app
