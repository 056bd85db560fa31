#pragma once
// The repetition view behind "Repeated words and phrases": the words, phrases and sentence
// openers a writer repeats, with counts, over the document's text, where the chosen entry's
// occurrences are marked and the echoes (a word again within a few words) underlined.
//
// It reads the document from its analysis: the working text and the standard model made with
// the analysis. The lists are counted on a worker thread (jobs::runThenCallback); the GUI thread
// only puts them in place.

#include <QSize>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/platform/settings_file.h"
#include "app/widgets/key_preview_dialog.h"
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

namespace vorlane::jobs {
class BackgroundJob;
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
    // Shows the analysed `document` (again after a change on disk): its name at once, its lists
    // once a worker has counted them (the view stays usable meanwhile, with the busy cursor).
    // One without a working text leaves the view empty.
    void followAnalysis(const DocumentAnalysis& document);
    // The lists of the document asked for last are still being counted.
    bool isFilling() const { return m_filling != 0; }

    // Chooses row `row` of a list: its occurrences are marked and the first is shown.
    void chooseEntry(RepetitionList list, int row);
    // Shows the chosen entry's next (or previous) occurrence, round from the last to the first.
    void showNextOccurrence(bool forward = true);

    // The chosen entry's occurrences in the text box, and the one shown last (-1 before).
    const std::vector<ShownRange>& marks() const { return m_marks; }
    int shownMark() const { return m_shownMark; }

    // The list's text for the clipboard, and its CSV written to `path`; false (after a message)
    // when the file cannot be written.
    void copyList(RepetitionList list);
    bool writeCsv(RepetitionList list, const QString& path);

    QLabel* m_summary;
    QLabel* m_legend;
    QTableView* m_wordsTable;
    QTableView* m_phrasesTable;
    QTableView* m_openersTable;
    QPlainTextEdit* m_textBox;
    ui::LinkLabel* m_closeLink;

private:
    QTableView* table(RepetitionList list) const;
    RepetitionListModel* model(RepetitionList list) const;
    QWidget* listColumn(RepetitionList list, const QString& heading, QTableView*& view);
    void exportCsv(RepetitionList list);

    void clearShown();
    void showContent(std::uint64_t fill, RepetitionViewContent& content);

    // The content being made: its number, 0 when none is awaited; the job that makes it.
    std::uint64_t m_filling = 0;
    std::uint64_t m_fills = 0;
    std::shared_ptr<jobs::BackgroundJob> m_fillJob;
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

// Opens the view for the analysed `document` over `owner`, at `size` (when valid; kept on the
// screen), and leaves its size in `size` when it closes.
void openRepetitionView(QWidget* owner, const DocumentAnalysis& document, QSize& size);

// The view's size as the settings file keeps it, under "RepetitionViewWidth" and
// "RepetitionViewHeight"; invalid when they are missing or unusable.
QSize loadRepetitionViewSize(const std::string& settingsPath);
// Puts the size's two lines into `lines` in place of any there.
void replaceRepetitionViewSize(SettingsLines& lines, const QSize& size);

} // namespace vorlane::app
