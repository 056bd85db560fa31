#pragma once
// The sentence view behind "Show hard sentences": the document's text with every sentence
// coloured by its band and the words of three syllables or more underlined, above it a table
// of the sentences, hardest first, and a summary line. It shows the standard sentences with
// their grades, with a switch to Vorlane's own sentence spans and their reading ages.
//
// It reads the document from its analysis: the working text, Vorlane's spans and hard words,
// and the standard model made with the analysis. What it shows of them is worked out on a
// worker thread (jobs::runThenCallback); the GUI thread only puts it in place.

#include <QPointer>
#include <QSize>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/platform/settings_file.h"
#include "app/widgets/key_preview_dialog.h"
#include "app/widgets/view_fill.h"
#include "sentence_view_content.h"

class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QTableView;

namespace vorlane {
struct DocumentAnalysis;
struct DocumentAnalysisOptions;
} // namespace vorlane

namespace vorlane::ui {
class LinkLabel;
}

namespace vorlane::app {

class SentenceTableModel;
class SentenceViewHighlighter;

// Words of at least this many syllables are underlined.
inline constexpr int HardWordSyllables = 3;

class SentenceView : public KeyPreviewDialog {
    Q_OBJECT

public:
    explicit SentenceView(QWidget* owner = nullptr);
    ~SentenceView() override;

    // Shows `contents` (sentenceViewContents() of one document); `fileName` becomes the title.
    // With standard sentences they show first and the switch between the two is offered.
    void showSentences(const QString& fileName, SentenceViewContents contents);
    // Shows the analysed `document`, keeping the sentences the user chose to see: its name at
    // once, its contents once a worker has made them (the view stays usable meanwhile, with
    // the busy cursor). The same document again (after a save) keeps the view's place: the
    // chosen sentence where its text is still there, and where the table and text were
    // scrolled to. A document without sentences leaves the view empty.
    void followAnalysis(const DocumentAnalysis& document);
    // The shown document was deleted: the title and the summary say so; its text stays.
    void showDocumentGone();
    // The document the view follows, as the analysis named it.
    const std::string& documentPath() const { return m_documentPath; }
    // Shows the standard sentence `index` of the document's model: chosen in the table and in
    // view in the text (once the contents are there).
    void showStandardSentence(std::size_t index);
    // The contents of the document asked for last are still being made.
    bool isFilling() const { return m_fill.isAwaited(); }

    // Shows the standard sentences or Vorlane's own (when there are standard ones).
    void showMode(SentenceMode mode);
    SentenceMode mode() const;
    // Writes the table as CSV to `path` through a temporary file that replaces it, readable by
    // the user alone; false (with a message) when it cannot be written.
    bool writeCsv(const QString& path);
    void onExportCsvClicked();

private:
    void selectRow(const QModelIndex& current);
    void copyRows();
    // Takes down what shows the current content (its highlighter and table model), before the
    // content itself goes or another is shown.
    void dropShownContent();

    void showContents(SentenceViewContents& contents);
    // Where the user is in the view: kept over a new analysis of the same document.
    struct Place {
        SentenceMode mode = SentenceMode::Standard;
        QString sentence; // the chosen sentence's text; empty: none chosen
        int tableScroll = 0;
        int textScroll = 0;
    };
    Place place() const;
    void restorePlace(const Place& place);
    void selectSentence(std::size_t sentence);

    std::string m_documentPath;
    std::optional<Place> m_keptPlace;
    std::optional<std::size_t> m_pendingSentence;

    QRadioButton* m_standardSentencesButton;
    QRadioButton* m_vorlaneSentencesButton;
    QLabel* m_summary;
    QLabel* m_legend;
    QTableView* m_table;
    QPlainTextEdit* m_textBox;
    ui::LinkLabel* m_closeLink;
    ui::LinkLabel* m_exportCsvLink;

    // The contents being made on a worker.
    ViewFill m_fill{*this};
    std::unique_ptr<SentenceViewContent> m_ownContent;
    std::unique_ptr<SentenceViewContent> m_standardContent;
    const SentenceViewContent* m_content = nullptr; // the one shown
    SentenceTableModel* m_model = nullptr;
    SentenceViewHighlighter* m_highlighter = nullptr;
};

// Whether the view has something to show: an analysed document with at least one sentence, not
// past the 2,000,000-character mark.
bool sentenceViewAvailable(const DocumentAnalysis& document);

// Sets `options` to collect what the view shows with each analysis (for texts up to the mark):
// Vorlane's spans and hard words, and the standard model.
void collectForSentenceView(DocumentAnalysisOptions& options);

// Shows the analysed `document` in `view`, the one sentence view of `owner`, made at `size`
// (when known) and not modal, or brought to the front; `size` receives its size when it
// closes. A document without sentences gets a message instead. Returns the view, or null.
SentenceView* openSentenceView(
    QPointer<SentenceView>& view, QWidget* owner, const DocumentAnalysis& document, std::optional<StoredSize>& size);

} // namespace vorlane::app
