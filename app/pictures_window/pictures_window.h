#pragma once
// The Pictures window: the shown document's Fry graph, Raygor graph, histogram of its sentences'
// grades with the strip of its sentences in order, and histogram of their lengths, a tab each,
// each picture with its data as a table beside it. An ordinary window beside the main window:
// it follows the shown document (followAnalysis), one at a time.
//
// Ctrl+C copies the table of the picture in hand (the one with the keyboard, or whose table
// has it; the chosen rows alone when rows of the table are chosen) as tab-separated text. A click
// or Enter on a strip cell opens the sentence view at its sentence: the main window's own, through
// the opener it hands over (the window makes no view of its own). "Save picture..." saves the
// pictures of the tab as PNG or SVG, by the file's extension; "Print blank Fry graph" prints the
// graph without a point, for a lesson.

#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/document_analysis.h"
#include "analysis/pictures/graph_samples.h"
#include "analysis/pictures/sentence_pictures.h"
#include "app/widgets/picture_window.h"
#include "app/widgets/picture_window_parts.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;

namespace vorlane::app {

class DocumentGraphView;
class PictureTableModel;
class PictureView;
class SentenceHistogramView;
class SentenceStripView;

// Opens the sentence view at the standard sentence `index` of the document at `path` (as the
// analysis names it).
using SentenceOpener = std::function<void(const std::string& path, std::size_t index)>;

class PicturesWindow : public PictureWindow {
    Q_OBJECT

public:
    explicit PicturesWindow(QWidget* owner = nullptr);
    ~PicturesWindow() override;

    // Shows the pictures of the analysed `document` (again after a change on disk, keeping the
    // tab and the items chosen where they still exist).
    void followAnalysis(const DocumentAnalysis& document);
    // The document shown, as the analysis names it; "" before one.
    const std::string& documentPath() const { return m_document.path; }
    // The document shown has been deleted: the title says so; the pictures stay as they were.
    void showDocumentGone();
    // Who opens the sentence view for a strip cell; none: a cell opens nothing.
    void setSentenceOpener(SentenceOpener opener) { m_openSentence = std::move(opener); }

    // The picture whose table Ctrl+C copies, and that text.
    PictureView* pictureInHand() const;
    QString copiedText() const;
    void copyTable() override;
    // Asks for a file and saves the tab's pictures there.
    void onSavePictureClicked();
    // Saves the tab's pictures to `path`, as PNG or SVG by its extension; false (with a message
    // naming the file) when it cannot.
    bool savePictures(const QString& path);
    void onPrintBlankFryClicked();
    // Opens the sentence view at the standard sentence `index`.
    void openSentence(std::size_t index);

    // Test hooks: what the file dialog and the print dialog would answer.
    using AskPathHook = AskPicturePathHook;
    static void setAskPathHook(AskPathHook hook);
    using AskPrinterHook = AskPicturePrinterHook;
    static void setAskPrinterHook(AskPrinterHook hook);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A picture with its status line and its table, kept in step.
    struct Shown {
        PictureView* view = nullptr;
        QLabel* status = nullptr;
        QTableView* table = nullptr;
        PictureTableModel* model = nullptr;
    };
    QWidget* pictureColumn(Shown& shown, const QString& statusName);
    QTableView* tableOf(Shown& shown, const QString& name);
    void connectShown(Shown& shown);
    void refreshShown(Shown& shown, int keptItem);
    void showStatus(const Shown& shown);
    void onStripCellActivated(int item);
    QString documentFolder() const;

    QTabWidget* m_tabs;
    DocumentGraphView* m_fryGraph;
    DocumentGraphView* m_raygorGraph;
    SentenceHistogramView* m_gradeHistogram;
    SentenceStripView* m_strip;
    SentenceHistogramView* m_lengthHistogram;
    QPushButton* m_savePictureButton;
    QPushButton* m_printBlankFryButton;
    QPushButton* m_copyButton;
    QPushButton* m_closeButton;

    DocumentAnalysis m_document;
    QString m_name; // the document's file name
    std::optional<GraphSamples> m_samples;
    std::vector<SentenceMark> m_marks;
    std::vector<Shown> m_shown; // Fry, Raygor, grades, strip, lengths
    SentenceOpener m_openSentence;
    PictureView* m_lastInHand = nullptr;
};

// Opens the Pictures window for the analysed `document` over `owner`, or brings the one open
// to the front showing it; its strip cells open the sentence view through `openSentence`. None,
// with a message, before a document is shown.
PicturesWindow* openPicturesWindow(QWidget* owner, const DocumentAnalysis& document, SentenceOpener openSentence = {});

} // namespace vorlane::app
