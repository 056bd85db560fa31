#pragma once
// MainWindow, the main window: a folder drop-down and a file list on the left; clicking a document
// analyses it and shows it on three pages on the right (ReadabilityPage first, DocumentPage,
// WordFrequencyPage: widgets of their own, which the window wires); links along the bottom
// print the report, choose the printer font and open the about box. The window grows: every
// part is laid out, in the desktop's font, and it may be maximised.

#include <QCursor>
#include <QFont>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <optional>

#include "analysis/document_analysis.h"
#include "app/platform/file_locations.h"
#include "app/platform/settings_file.h"
#include "app/widgets/tab_chain.h"

class QCheckBox;
class QFontDialog;
class QFrame;
class QLabel;
class QListWidget;
class QRadioButton;
class QTabWidget;
class QTimer;

namespace vorlane::ui {
class LinkLabel;
}

namespace vorlane::app {

class DocumentAnalysisRunner;
struct DocumentAnalysisResult;
class DocumentPage;
class DocumentWatcher;
class InstanceManager;
class PicturesWindow;
class FolderComboBox;
class FileListBox;
class FilterComboBox;
class FolderOverview;
class DocumentHistoryLink;
class HistoryRecorder;
class ReadabilityPage;
class MarksView;
class RepetitionView;
class SentenceView;
class WordFrequencyPage;

class MainWindow : public QWidget {
    Q_OBJECT

public:
    // `appDir`: the folder of the settings file and the working file (the executable's folder).
    // `guard`: the single-instance guard whose later starts bring this window forward, if any.
    explicit MainWindow(const QString& appDir, InstanceManager* guard = nullptr, QWidget* parent = nullptr);
    // The same with the folders chosen by chooseFileLocations().
    explicit MainWindow(const FileLocations& locations, InstanceManager* guard = nullptr, QWidget* parent = nullptr);

    // Event handlers. They may throw; the window runs them through the general error handler.
    void onCreated();
    void onFirstShown();
    // The exit work, run once when the window closes: cancels a print in progress, closes the
    // other windows, removes the working file and writes the options and the placement.
    void onClosing();
    // Starts the analysis of the selected document on a worker thread; its figures show when it
    // is done (showAnalysis), unless a newer click has superseded it.
    void onFileClicked();
    void onFolderChanged();
    void onWordOrderClicked();
    void onLineBreakOptionToggled();
    void onPrinterFontClicked();
    void onWebsiteClicked();
    void onAboutClicked();
    void onViewOccurrencesClicked();
    void onPrintClicked();
    // The sentence view and the repetition view: one of each, beside the main window (not
    // modal); opened again, a view comes to the front showing the current document.
    void onShowSentencesClicked();
    void onRepeatedWordsClicked();
    void onShowMarksClicked();
    // The sentence view on the standard sentence `index` of the shown document's model.
    void showSentenceInView(std::size_t index);
    // The paragraph rule chosen on the "Readability" page: the document is analysed again.
    void onParagraphRuleChosen();
    // The language chosen on the "Readability" page: the document is analysed again in it.
    void onLanguageChosen();
    void onFolderOverviewClicked();
    // The Pictures window of the shown document, beside this one (not modal), one at a time.
    void onPicturesClicked();
    // Selects and analyses the document at `path` as a click in the file list would, when the
    // list shows its folder.
    void openDocumentFromOverview(const QString& path);
    // Restores the program and brings its active window forward (on a later start).
    void restoreAndBringToFront();
    // Ctrl+O: a file dialog over the document kinds, in the folder the list shows; the document
    // chosen is opened as openDocument() opens it.
    void openDocumentDialog();
    // Analyses the shown document again where it stands on disk, keeping the page, the list
    // order and the chosen word, and brings the open sentence view, occurrences and repetition
    // windows up to date. A document gone from disk is reported where its figures were.
    void analyseShownDocumentAgain();

    // Opens a document from outside as a click on it would: its folder listed, the file-type
    // drop-down on an entry that lists it, the document selected and analysed. A path that
    // cannot be opened gets a message box naming it and changes nothing. May throw, as
    // onFileClicked does.
    void openDocument(const QString& path);
    // The same once no handler, dialog or message box is busy; a later request replaces one that
    // still waits. For the command line, a later start and a drop.
    void openDocumentWhenIdle(const QString& path);
    // Puts the shown page on the clipboard as plain text (Ctrl+C, and "Copy figures" on the
    // "Readability" and "Document" pages): the document's path, then the page's figures; the
    // word list on the "Word Frequency" page. Nothing before a document.
    void copyFigures();
    // Puts the selected lines of the word list, or all of them, on the clipboard.
    void copyWordLines(bool wholeList);

    // A document's analysis is under way: the window shows it with a busy cursor.
    bool isAnalysing() const;
    // The analyses still running, superseded ones included (they show nothing when done).
    const DocumentAnalysisRunner& analysisRunner() const { return *m_analysisRunner; }

    // The document shown: its record, lists, spans and the beginning of its text; no document
    // (an empty path) before one is shown and while one is analysed.
    const DocumentAnalysis& document() const { return m_document; }
    DocumentAnalysis& document() { return m_document; }
    // What the next analysis is made with: the sentence option and what follows from it. The
    // document shown keeps the options it was made with (document().options).
    const TextOptions& textOptions() const { return m_textOptions; }
    const Settings& settings() const { return m_settings; }
    // The font the report is printed in.
    const QFont& printerFont() const { return m_printerFont; }
    // The text of lblStats with CR LF line breaks, as Ctrl+C on the "Document" page copies it.
    const QString& statisticsCaption() const { return m_statisticsCaption; }

    // Runs onFirstShown before the window is first shown.
    void setVisible(bool visible) override;

protected:
    // A document dropped on the window is opened (the first, of several).
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Runs onClosing, the exit work, while the window is still there to own its messages.
    void closeEvent(QCloseEvent* event) override;
    // Tab and Shift+Tab follow the window's own chain of controls.
    bool focusNextPrevChild(bool next) override;

private:
    void createFolderControls();
    void createPages();
    void createBottomRow();
    void layOut();
    void setControlTabOrder();
    void connectHandlers();
    void createOpeningFromOutside();
    void createShortcuts();
    void createCopyActions();
    void createToolTips();
    // Gives each disabled document link a tooltip that says why it is disabled.
    void explainDisabledLinks();
    void createFollowing();

    std::string settingsPath() const;
    void onSecondStart(const QByteArray& commandLine);
    void openPendingDocument();
    void showAnalysis(DocumentAnalysisResult& result);
    void showAnalysing(bool analysing);
    void setCaptions(const QString& statistics, const QString& readability);
    void setLinksEnabled(bool enabled);
    void clearDocumentView();
    void showWordList();
    void presetPrinterFont();
    QFontDialog* fontDialog();
    void reportSettingsProblem(const std::string& message);
    void keepFolderOverviewSize();
    void analyseDocument(const QString& path, bool again);
    void followShownFolder();
    void followShownDocument(const QString& path);
    void followFolder();
    void showDocumentGone(const QString& path);
    // Forgets the shown document, so that nothing of it can be shown as another's, and removes
    // its working file.
    void resetDocument();
    // Brings the windows that follow the shown document up to date: the sentence and repetition
    // views and the Pictures window after every analysis, the occurrences window after one of
    // the same document (`again`).
    void updateFollowingWindows(bool again);
    // The Readability page's "Pictures" link, and the reason in its tooltip while it is off.
    void createPicturesLink();
    void explainPicturesLink();

    DocumentAnalysis m_document;
    std::string m_workingFolder; // ends in '/'
    std::string m_workingFilePath;
    TextOptions m_textOptions; // the window's one home of the options; the settings store them
    DocumentAnalysisRunner* m_analysisRunner = nullptr;
    HistoryRecorder* m_history = nullptr;         // records the drafts of the documents opened and saved
    DocumentHistoryLink* m_historyLink = nullptr; // "Document history" on the Readability page
    // The word shown before a document is analysed again after a change on disk.
    std::optional<WordCount> m_chosenWord;
    // The document analysed is the one shown, again after a change on disk.
    bool m_analysedAgain = false;
    // Folder of "Vorlane.ini", and the folder listed while the settings name none; each ends in '/'.
    std::string m_settingsFolder;
    std::string m_defaultOpenDir;
    Settings m_settings;
    InstanceManager* m_guard;
    QFont m_printerFont;
    QCursor m_handCursor;
    QString m_statisticsCaption;
    QString m_readabilityCaption;
    bool m_shown = false;
    bool m_destroyed = false;
    bool m_settingsFailureReported = false;
    // A handler runs that lets events in (printing): documents from outside wait.
    bool m_busy = false;
    QString m_pendingOpen;
    QTimer* m_openTimer = nullptr;
    // False when the settings file could not be read: it is left as it is at exit.
    bool m_saveSettingsAtExit = true;
    TabChain m_tabChain;

    FolderComboBox* m_folderCombo = nullptr;
    FileListBox* m_fileList = nullptr;
    FilterComboBox* m_fileTypeCombo = nullptr;
    QTabWidget* m_pages = nullptr;
    ReadabilityPage* m_readabilityPage = nullptr;
    DocumentPage* m_documentPage = nullptr;
    WordFrequencyPage* m_wordFrequencyPage = nullptr;
    // The pages' controls the window's handlers use.
    QRadioButton* m_aToZButton = nullptr;
    QListWidget* m_wordList = nullptr;
    ui::LinkLabel* m_viewOccurrencesLink = nullptr;
    ui::LinkLabel* m_repeatedWordsLink = nullptr;
    ui::LinkLabel* m_showSentencesLink = nullptr;
    QFrame* m_bottomRule = nullptr;
    QCheckBox* m_lineBreakOption = nullptr;
    ui::LinkLabel* m_printLink = nullptr;
    ui::LinkLabel* m_printerFontLink = nullptr;
    ui::LinkLabel* m_aboutLink = nullptr;
    QFrame* m_bottomBand = nullptr;
    ui::LinkLabel* m_websiteLink = nullptr;
    QFontDialog* m_fontDialog = nullptr;
    ui::LinkLabel* m_folderOverviewLink = nullptr;
    QPointer<FolderOverview> m_folderOverview;
    QPointer<SentenceView> m_sentenceView;
    QPointer<RepetitionView> m_repetitionView;
    QPointer<MarksView> m_marksView;
    ui::LinkLabel* m_showMarksLink = nullptr; // "Show marked text" on the Readability page
    ui::LinkLabel* m_picturesLink = nullptr;
    QPointer<PicturesWindow> m_picturesWindow;
    // Follows the listed folder and the shown document on disk.
    DocumentWatcher* m_watcher = nullptr;
};

} // namespace vorlane::app
