#pragma once
// TForm1, the main window: a folder drop-down and a file list on the left; clicking a document
// analyses it and shows its statistics, readability and word lists on the right; links along
// the bottom print the report, choose the printer font and open the about box.

#include <QCursor>
#include <QFont>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <optional>

#include "analysis/analysis.h"
#include "settings_file.h"
#include "tab_chain.h"

class QCheckBox;
class QFontDialog;
class QFrame;
class QLabel;
class QListWidget;
class QRadioButton;
class QTabWidget;

namespace vorlane::app {

class InstanceManager;
class TBevel;
class TDirTreeCombo;
class TFileListBox;
class TFilterComboBox;
class TFolderOverview;
class THotLabel;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    // `appDir`: the folder of the settings file and the working file (the executable's folder).
    // `guard`: the single-instance guard whose later starts bring this window forward, if any.
    explicit TForm1(const QString& appDir, InstanceManager* guard = nullptr, QWidget* parent = nullptr);
    // Runs FormDestroy: removes the working file and saves the settings and the placement.
    ~TForm1() override;

    // Event handlers. They may throw; the window runs them through the general error handler.
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void lbFilesClick();
    void lsDirChange();
    void rbAtoZClick();
    void cbIsLBSentenceClick();
    void hbPrinterFontClick();
    void hbGoSiteURLClick();
    void HotLabel1Click();
    void hbViewOccurrencesClick();
    void hbPrintVorlaneClick();
    void hbFolderOverviewClick();
    // Selects and analyses the document at `path` as a click in the file list would, when the
    // list shows its folder.
    void openDocumentFromOverview(const QString& path);
    // The second-start callback: restores the program and brings its active window forward.
    void RestoreAndBringToFront();

    // Puts the document's path, statistics and readability lines on the clipboard as plain
    // text (Ctrl+C and "Copy figures" on the "Document" page); nothing before a document.
    void copyFigures();
    // Puts the selected lines of the word list, or all of them, on the clipboard.
    void copyWordLines(bool wholeList);

    Analysis& analysis() { return m_analysis; }
    const Settings& settings() const { return m_settings; }
    // The font the report is printed in.
    const QFont& printerFont() const { return m_printerFont; }
    // The texts of lblStats and lblReadability with CR LF line breaks, as the report takes them.
    const QString& statisticsCaption() const { return m_statisticsCaption; }
    const QString& readabilityCaption() const { return m_readabilityCaption; }

    // Runs FormShow before the window is first shown.
    void setVisible(bool visible) override;

protected:
    // Tab and Shift+Tab follow the window's own chain of controls.
    bool focusNextPrevChild(bool next) override;

private:
    void createFolderControls();
    void createPages();
    void createBottomRow();
    void setControlTabOrder();
    void connectHandlers();
    void createShortcuts();
    void createCopyActions();
    void createToolTips();

    std::string settingsPath() const;
    void setCaptions(const QString& statistics, const QString& readability);
    void setLinksEnabled(bool enabled);
    void clearDocumentView();
    void showTooLarge();
    void showWordList();
    void presetPrinterFont();
    QFontDialog* fontDialog();
    void reportSettingsWriteFailure(const std::string& message);
    void keepFolderOverviewSize();
    void saveFolderOverviewSize();

    Analysis m_analysis;
    Settings m_settings;
    InstanceManager* m_guard;
    QFont m_printerFont;
    QCursor m_handCursor;
    QString m_statisticsCaption;
    QString m_readabilityCaption;
    bool m_shown = false;
    bool m_destroyed = false;
    bool m_settingsFailureReported = false;
    TabChain m_tabChain;

    TDirTreeCombo* lsDir = nullptr;
    TFileListBox* lbFiles = nullptr;
    TFilterComboBox* FilterComboBox1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* tsStats = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblStats = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblReadability = nullptr;
    QWidget* tsFrequency = nullptr;
    QRadioButton* rbAtoZ = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QListWidget* lbWords = nullptr;
    THotLabel* hbViewOccurrences = nullptr;
    TBevel* Bevel1 = nullptr;
    QCheckBox* cbIsLBSentence = nullptr;
    THotLabel* hbPrintVorlane = nullptr;
    THotLabel* hbPrinterFont = nullptr;
    THotLabel* HotLabel1 = nullptr;
    QFrame* Shape1 = nullptr;
    THotLabel* hbGoSiteURL = nullptr;
    QFontDialog* FontDialog1 = nullptr;
    THotLabel* hbFolderOverview = nullptr;
    QPointer<TFolderOverview> m_folderOverview;
    std::optional<QSize> m_folderOverviewSize; // read from the settings when first needed
};

} // namespace vorlane::app
