// The event handlers of TForm1.

#include "main_window.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QFontDialog>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QUrl>

#include "about_box.h"
#include "analysis/display_text.h"
#include "analysis/file_error.h"
#include "analysis/line_splitting.h"
#include "analysis/statistics_text.h"
#include "dir_tree_combo.h"
#include "document_analysis_runner.h"
#include "document_watcher.h"
#include "exit_work.h"
#include "figure_tooltips.h"
#include "file_list_box.h"
#include "folder_overview.h"
#include "form_placement.h"
#include "hot_label.h"
#include "instance_manager.h"
#include "message_box.h"
#include "occurrences_window.h"
#include "print_vorlane.h"
#include "screen_fit.h"
#include "product_info.h"
#include "repetition_view.h"
#include "sentence_view.h"
#include "standard_page.h"
#include "user_number_format.h"
#include "vorlane_version.h"
#include "window_captions.h"
#include "word_list_items.h"

namespace vorlane::app {

namespace {

constexpr char TooLargeLine[] = "(file too large)";
constexpr char PlacementPrefix[] = "Form";
// Font sizes above this make no sense on paper and only strain the font engine; a larger
// stored size is kept in the file but not applied.
constexpr int MaxPrinterFontPoints = 1638;

QString fromBytes(const std::string& bytes)
{
    return QString::fromStdString(displayUtf8(bytes));
}

QString pathFromBytes(const std::string& bytes)
{
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

std::string pathToBytes(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

std::string TForm1::settingsPath() const
{
    return settingsFilePath(m_settingsFolder);
}

void TForm1::FormCreate()
{
    // With the window as the context: the connection goes with the window.
    if (m_guard != nullptr)
        connect(m_guard, &InstanceManager::secondStart, this, &TForm1::onSecondStart);
    m_handCursor = QCursor(Qt::PointingHandCursor);
    // The folders of the settings and the working file came with the constructor.
    const SettingsLoad loaded = LoadSettings(m_settingsFolder, m_defaultOpenDir, m_settings);
    m_saveSettingsAtExit = loaded.saveAtExit;
    if (!loaded.problem.empty())
        reportSettingsProblem(loaded.problem);
    m_analysis.LineBreaksAreSentences = m_settings.LineBreaksAreSentences;
    collectForSentenceView(m_analysis);
    m_sentenceViewSize = loadSentenceViewSize(settingsPath());
    m_repetitionViewSize = loadRepetitionViewSize(settingsPath());
    cbIsLBSentence->setChecked(m_analysis.LineBreaksAreSentences);
    presetPrinterFont();
    hbPrintVorlane->setVisible(true);
    hbPrinterFont->setVisible(true);
    hbViewOccurrences->setVisible(true);

    // The root folder first: if the remembered folder has gone, the list shows the root.
    lbFiles->setFileName(QStringLiteral("/"));
    const QString openDir = pathFromBytes(m_settings.OpenDir);
    lsDir->setSelectedPath(openDir);
    lsDir->openAt(openDir);
    lbFiles->setFileName(openDir);
    lbFiles->Update();
    removeAdjacentDuplicates(*lbFiles);
    followShownFolder();
}

void TForm1::FormShow()
{
    LoadFormPlacement(this, settingsPath(), PlacementPrefix);
    // Also without a stored placement, and on a screen smaller than the window's design.
    fitToScreen(this);
}

void TForm1::FormDestroy()
{
    if (m_destroyed)
        return;
    m_destroyed = true;
    // An analysis still running shows nothing and leaves no working file behind.
    m_analysisRunner->supersede();
    showAnalysing(false);
    closeOtherWindows(this);
    removeWorkingFile(m_analysis.WorkingFilePath());
    if (!m_saveSettingsAtExit)
        return;
    m_settings.LineBreaksAreSentences = m_analysis.LineBreaksAreSentences;
    // The other windows' sizes go into the same single write: those of this run, else the stored
    // ones (the whole file is replaced).
    if (!m_folderOverviewSize)
        m_folderOverviewSize = readFolderOverviewSize(readSettingsFile(settingsPath()));
    SettingsLines windowSizes;
    if (m_sentenceViewSize.isValid())
        replaceSentenceViewSize(windowSizes, m_sentenceViewSize);
    if (m_repetitionViewSize.isValid())
        replaceRepetitionViewSize(windowSizes, m_repetitionViewSize);
    if (m_folderOverviewSize)
        replaceFolderOverviewSize(windowSizes, *m_folderOverviewSize);
    try {
        saveSettingsAndPlacement(m_settingsFolder, m_settings, PlacementPrefix, storedFrameOf(this), windowSizes);
    } catch (const FileError& error) {
        reportSettingsProblem(error.what());
    }
}

void TForm1::lbFilesClick()
{
    const QString path = lbFiles->FileName();
    // Gone since the list was made: said so, and the list brought up to date.
    if (!path.isEmpty() && !QFileInfo(path).isFile()) {
        showDocumentGone(path);
        followFolder();
        MessageBox::information(this, documentGoneText(path));
        return;
    }
    analyseDocument(path, false);
}

void TForm1::analyseDocument(const QString& path, bool again)
{
    // After the exit work (a session end handled meanwhile) an analysis would leave a new
    // working file behind.
    if (m_destroyed)
        return;
    hbPrintVorlane->setVisible(true);
    hbPrinterFont->setVisible(true);
    // Analysed again after a change on disk, the document keeps the page, list and word shown.
    const QListWidgetItem* chosen = lbWords->currentItem();
    m_chosenWord = again && chosen != nullptr ? wordCountOf(*chosen) : std::nullopt;
    m_analysedAgain = again;
    if (!again) {
        PageControl1->setCurrentWidget(tsStats);
        rbAtoZ->setChecked(true);
    }
    // Nothing of the document before shows (or prints) while this one is analysed.
    m_analysis.ResetDocument();
    clearDocumentView();
    // Followed also when it cannot be read now: it may be mended.
    followShownDocument(path);
    m_analysisRunner->start(m_analysis, pathToBytes(path));
    showAnalysing(true);
}

bool TForm1::isAnalysing() const
{
    return m_analysisRunner->isBusy();
}

void TForm1::showAnalysing(bool analysing)
{
    // The window stays usable meanwhile: the busy arrow, not the hourglass.
    const QCursor cursor = analysing ? QCursor(Qt::BusyCursor) : m_handCursor;
    lbFiles->setCursor(cursor);
    setCursor(cursor);
    explainDisabledLinks();
}

void TForm1::showAnalysis(DocumentAnalysisResult& result)
{
    // Whatever comes of it, the links say why they are off once it is shown.
    const auto explained = qScopeGuard([this] { showAnalysing(false); });
    const std::optional<WordCount> chosenWord = std::exchange(m_chosenWord, std::nullopt);
    const bool again = std::exchange(m_analysedAgain, false);
    adoptDocumentAnalysis(m_analysis, result); // may throw: the view then stays empty
    hbShowSentences->setEnabled(sentenceViewAvailable(m_analysis));
    hbRepeatedWords->setEnabled(repetitionViewAvailable(m_analysis));
    setCaptions(fromBytes(statisticsLabelText(m_analysis.Readibility, userNumberFormat())),
                fromBytes(readabilityLabelText(m_analysis.Readibility)));
    m_standardFigures = std::move(result.standardFigures);
    tsStandard->setFigures(m_standardFigures);
    if (m_analysis.FileTooLarge) {
        showTooLarge();
    } else {
        // A document without lines writes no working file, and builds no lists.
        if (!m_analysis.WordCounts.empty())
            setLinksEnabled(true);
        showWordList();
        if (chosenWord)
            selectWordLine(*lbWords, chosenWord->word);
    }
    if (again)
        updateFollowingWindows();
}

void TForm1::lsDirChange()
{
    const QString folder = lsDir->SelectedPath();
    lbFiles->clear();
    // The document shown is no longer in the list: its figures, lists and links go with it.
    m_analysisRunner->supersede();
    showAnalysing(false);
    m_analysis.ResetDocument();
    clearDocumentView();
    m_watcher->setDocument(QString());
    m_watcher->setFolder(QString());
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    lbFiles->setFileName(folder);
    // Also a folder without documents yet: they may come.
    followShownFolder();
    if (lbFiles->count() == 0)
        return;
    removeAdjacentDuplicates(*lbFiles);
    m_settings.OpenDir = pathToBytes(folder);
    if (m_settings.OpenDir.back() != '/')
        m_settings.OpenDir.push_back('/');
}

void TForm1::rbAtoZClick()
{
    if (m_analysis.FileTooLarge) {
        showTooLarge();
        return;
    }
    showWordList();
}

void TForm1::cbIsLBSentenceClick()
{
    m_analysis.LineBreaksAreSentences = cbIsLBSentence->isChecked();
    // The option changes the figures: the selected document is analysed again at once.
    if (!lbFiles->FileName().isEmpty())
        lbFilesClick();
}

void TForm1::hbPrinterFontClick()
{
    presetPrinterFont();
    QFontDialog* dialog = fontDialog();
    dialog->setCurrentFont(m_printerFont);
    if (dialog->exec() != QDialog::Accepted)
        return;
    // The printer font keeps all that was chosen; the settings keep four values of it.
    m_printerFont = dialog->selectedFont();
    TPrintFontSettings& stored = m_settings.PrintFontSettings;
    stored.PrintFont = m_printerFont.family().toStdString();
    if (const int points = qRound(m_printerFont.pointSizeF()); points >= 1)
        stored.PrintSize = points;
    stored.PrintBold = m_printerFont.bold();
    stored.PrintItalic = m_printerFont.italic();
}

void TForm1::hbGoSiteURLClick()
{
    const QUrl address(QString::fromLatin1(ProductPageURL));
    if (!QDesktopServices::openUrl(address))
        MessageBox::information(this, QStringLiteral("Cannot open %1 in a web browser.").arg(address.toString()));
}

void TForm1::HotLabel1Click()
{
    ShowAboutBox(this, QString::fromLatin1(AboutBoxProductName), QString::fromLatin1(AboutBoxDescription),
                 QStringLiteral("Version %1\r\n").arg(QLatin1String(VersionText)) + QString::fromUtf8(CopyrightNotice),
                 QString::fromLatin1(ProductPageURL));
}

void TForm1::hbViewOccurrencesClick()
{
    app::hbViewOccurrencesClick(this, lbWords, m_analysis);
}

void TForm1::hbPrintVorlaneClick()
{
    const QScopedValueRollback busy(m_busy, true);
    app::hbPrintVorlaneClick(this, m_analysis, m_statisticsCaption, m_readabilityCaption, m_printerFont,
                             m_standardFigures);
}

void TForm1::hbShowSentencesClick()
{
    app::hbShowSentencesClick(this, m_analysis, m_sentenceViewSize);
}

void TForm1::hbRepeatedWordsClick()
{
    app::hbRepeatedWordsClick(this, m_analysis, m_repetitionViewSize);
}

void TForm1::RestoreAndBringToFront()
{
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    // The most recently active window: a dialog open over this one, or this one.
    QWidget* active = QApplication::activeModalWidget();
    if (active == nullptr)
        active = this;
    if (active->isVisible() && active->isEnabled()) {
        active->raise();
        active->activateWindow();
    }
}

void TForm1::setCaptions(const QString& statistics, const QString& readability)
{
    lblStats->setWordWrap(false); // the figures' lines are cut, not wrapped, as they always were
    m_statisticsCaption = statistics;
    m_readabilityCaption = readability;
    lblStats->setText(QString(statistics).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    lblReadability->setText(QString(readability).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

void TForm1::setLinksEnabled(bool enabled)
{
    hbPrintVorlane->setEnabled(enabled);
    hbPrinterFont->setEnabled(enabled);
    hbViewOccurrences->setEnabled(enabled);
}

void TForm1::clearDocumentView()
{
    setCaptions(QString(), QString());
    m_standardFigures.reset();
    tsStandard->setFigures(std::nullopt);
    lbWords->clear();
    setLinksEnabled(false);
    hbShowSentences->setEnabled(false);
    hbRepeatedWords->setEnabled(false);
    explainDisabledLinks();
}

void TForm1::showTooLarge()
{
    lbWords->clear();
    auto* line = new QListWidgetItem(QLatin1String(TooLargeLine), lbWords);
    line->setToolTip(wrappedToolTip(fileTooLargeToolTip()));
}

void TForm1::showWordList()
{
    lbWords->clear();
    addWordListItems(*lbWords, m_analysis.WordCounts, !rbAtoZ->isChecked());
}

void TForm1::presetPrinterFont()
{
    const TPrintFontSettings& stored = m_settings.PrintFontSettings;
    m_printerFont.setFamily(fromBytes(stored.PrintFont));
    m_printerFont.setPointSize(std::clamp(stored.PrintSize, 1, MaxPrinterFontPoints));
    m_printerFont.setBold(stored.PrintBold);
    m_printerFont.setItalic(stored.PrintItalic);
    m_printerFont.setUnderline(false);
    m_printerFont.setStrikeOut(false);
}

QFontDialog* TForm1::fontDialog()
{
    // Made on first use: listing the installed fonts takes a moment the start need not wait for.
    if (FontDialog1 == nullptr) {
        FontDialog1 = new QFontDialog(this);
        FontDialog1->setObjectName(QStringLiteral("FontDialog1"));
    }
    return FontDialog1;
}

void TForm1::reportSettingsProblem(const std::string& message)
{
    if (m_settingsFailureReported)
        return;
    m_settingsFailureReported = true;
    const QString consequence = m_saveSettingsAtExit
        ? QStringLiteral("The options of this session will not be kept.")
        : QStringLiteral("The default options are used, and the file is left as it is.");
    MessageBox::critical(isVisible() ? this : nullptr, fromBytes(message) + QStringLiteral("\n\n") + consequence);
}

} // namespace vorlane::app
