#pragma once
// The repetition view behind "Repeated words and phrases": the words, phrases and sentence
// openers a writer repeats, with counts, over the document's text, where the chosen entry's
// occurrences are marked and the echoes (a word again within a few words) underlined.

#include <QSize>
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

namespace vorlane::app {

class RepetitionListModel;
class RepetitionViewMarker;

class RepetitionView : public KeyPreviewDialog {
    Q_OBJECT

public:
    explicit RepetitionView(QWidget* owner = nullptr);
    ~RepetitionView() override;

    // Shows `workingText` (the bytes of the working file) with its lists; `fileName` becomes the
    // title.
    void showRepetition(const QString& fileName, std::string workingText, bool lineBreaksAreSentences);
    // Shows `document` (analysed again after a change on disk) with the sentence option
    // `lineBreaksAreSentences`; one without a working text leaves the view empty.
    void followAnalysis(const DocumentAnalysis& document, bool lineBreaksAreSentences);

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
// past the 2,000,000-character mark.
bool repetitionViewAvailable(const DocumentAnalysis& document);

// Opens the view for the analysed `document` over `owner`, at `size` (when valid; kept on the
// screen), and leaves its size in `size` when it closes.
void openRepetitionView(QWidget* owner, const DocumentAnalysis& document, bool lineBreaksAreSentences, QSize& size);

// The view's size as the settings file keeps it, under "RepetitionViewWidth" and
// "RepetitionViewHeight"; invalid when they are missing or unusable.
QSize loadRepetitionViewSize(const std::string& settingsPath);
// Puts the size's two lines into `lines` in place of any there.
void replaceRepetitionViewSize(SettingsLines& lines, const QSize& size);

} // namespace vorlane::app
