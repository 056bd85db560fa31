// The event handlers of MainWindow.

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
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
#include <algorithm>
#include <utility>

#include <unistd.h>

#include "analysis/file_error.h"
#include "analysis/line_splitting.h"
#include "analysis/standard/language_verdict.h"
#include "analysis/statistics_text.h"
#include "app/about_box/about_box.h"
#include "app/file_list/document_watcher.h"
#include "app/file_list/file_list_box.h"
#include "app/file_list/folder_combo_box.h"
#include "app/folder_overview/folder_overview.h"
#include "app/history_window/document_history_link.h"
#include "app/history_window/history_recorder.h"
#include "app/marks_view/marks_view.h"
#include "app/platform/byte_strings.h"
#include "app/platform/instance_manager.h"
#include "app/platform/product_info.h"
#include "app/repetition_view/repetition_view.h"
#include "app/sentence_view/sentence_view.h"
#include "app/widgets/document_views.h"
#include "app/widgets/form_placement.h"
#include "app/widgets/message_box.h"
#include "app/widgets/screen_fit.h"
#include "app/widgets/user_number_format.h"
#include "app/widgets/window_captions.h"
#include "document_analysis_runner.h"
#include "document_page.h"
#include "exit_work.h"
#include "figure_tooltips.h"
#include "main_window.h"
#include "print_vorlane.h"
#include "readability_page.h"
#include "ui/link_label.h"
#include "vorlane_version.h"
#include "word_frequency_page.h"
#include "word_list_items.h"

namespace vorlane::app {

namespace {

// Font sizes above this make no sense on paper and only strain the font engine; a larger
// stored size is kept in the file but not applied.
constexpr int MaxPrinterFontPoints = 1638;

} // namespace

std::string MainWindow::settingsPath() const
{
    return settingsFilePath(m_settingsFolder);
}

void MainWindow::onCreated()
{
    // With the window as the context: the connection goes with the window.
    if (m_guard != nullptr)
        connect(m_guard, &InstanceManager::secondStart, this, &MainWindow::onSecondStart);
    m_handCursor = QCursor(Qt::PointingHandCursor);
    // The folders of the settings and the working file came with the constructor.
    const SettingsLoad loaded = loadSettings(m_settingsFolder, m_defaultOpenDir, m_settings);
    m_saveSettingsAtExit = loaded.saveAtExit;
    if (!loaded.problem.empty())
        reportSettingsProblem(loaded.problem);
    m_textOptions = {m_settings.LineBreaksAreSentences, m_settings.paragraphRule};
    m_textOptions.language = m_settings.language;
    m_readabilityPage->setLanguage(m_textOptions.language);
    m_history->setSettings(m_settings.history);
    m_lineBreakOption->setChecked(m_textOptions.lineBreaksAreSentences);
    m_readabilityPage->setParagraphRule(m_textOptions.paragraphRule);
    m_readabilityPage->setTarget(m_settings.targetGrade);
    presetPrinterFont();
    m_printLink->setVisible(true);
    m_printerFontLink->setVisible(true);
    m_viewOccurrencesLink->setVisible(true);

    // The root folder first: if the remembered folder has gone, the list shows the root.
    m_fileList->setFileName(QStringLiteral("/"));
    const QString openDir = pathFromBytes(m_settings.openDir);
    m_folderCombo->setSelectedPath(openDir);
    m_folderCombo->openAt(openDir);
    m_fileList->setFileName(openDir);
    m_fileList->relist();
    removeAdjacentDuplicates(*m_fileList);
    followShownFolder();
}

void MainWindow::onFirstShown()
{
    restoreFormPlacement(this, m_settings.form);
    // Also without a stored placement, and on a screen smaller than the window.
    fitToScreen(this);
}

void MainWindow::onClosing()
{
    if (m_destroyed)
        return;
    m_destroyed = true;
    // From the moment the exit begins a start is no longer handed to this copy, which may take
    // a while yet to end: it becomes the running copy itself.
    if (m_guard != nullptr)
        m_guard->release();
    // An analysis still running shows nothing and leaves no working file behind.
    m_analysisRunner->supersede();
    showAnalysing(false);
    m_history->finish();
    closeOtherWindows(this);
    removeWorkingFile(m_workingFilePath);
    if (!m_saveSettingsAtExit)
        return;
    // One write of everything: the other windows' sizes are those they were left at this run
    // (closing them above kept them), else those read at the start.
    m_settings.LineBreaksAreSentences = m_textOptions.lineBreaksAreSentences;
    m_settings.paragraphRule = m_textOptions.paragraphRule;
    m_settings.language = m_textOptions.language;
    m_settings.targetGrade = m_readabilityPage->target();
    m_settings.form = placementOf(this);
    m_settings.history = m_history->settings();
    try {
        saveSettings(m_settingsFolder, m_settings);
    } catch (const FileError& error) {
        reportSettingsProblem(error.what());
    }
}

void MainWindow::onFileClicked()
{
    const QString path = m_fileList->fileName();
    // Gone since the list was made: said so, and the list brought up to date.
    if (!path.isEmpty() && !QFileInfo(path).isFile()) {
        showDocumentGone(path);
        followFolder();
        MessageBox::information(this, documentGoneText(path));
        return;
    }
    analyseDocument(path, false);
}

void MainWindow::analyseDocument(const QString& path, bool again)
{
    // After the exit work (a session end handled meanwhile) an analysis would leave a new
    // working file behind.
    if (m_destroyed)
        return;
    m_printLink->setVisible(true);
    m_printerFontLink->setVisible(true);
    // Analysed again after a change on disk, the document keeps the page, list and word shown.
    const QListWidgetItem* chosen = m_wordList->currentItem();
    m_chosenWord = again && chosen != nullptr ? wordCountOf(*chosen) : std::nullopt;
    m_analysedAgain = again;
    if (!again) {
        m_pages->setCurrentWidget(m_readabilityPage);
        m_aToZButton->setChecked(true);
        m_history->flush();
    }
    // Nothing of the document before shows (or prints) while this one is analysed.
    resetDocument();
    clearDocumentView();
    // Followed also when it cannot be read now: it may be mended.
    followShownDocument(path);
    // The figures, the word lists and the standard page, and what the document views show.
    DocumentAnalysisOptions options;
    options.textOptions = m_textOptions;
    options.wordLists = true;
    options.standardFigures = true;
    options.standardThreads = 2;
    collectForSentenceView(options);
    collectForDocumentViews(options);
    m_analysisRunner->start(std::move(options), pathToBytes(path));
    showAnalysing(true);
}

void MainWindow::resetDocument()
{
    m_document = DocumentAnalysis{};
    // The working file is the shown document's text: with no document shown there is none.
    // unlink() leaves alone a folder that stands in its place.
    ::unlink(m_workingFilePath.c_str());
}

bool MainWindow::isAnalysing() const
{
    return m_analysisRunner->isBusy();
}

void MainWindow::showAnalysing(bool analysing)
{
    // The window stays usable meanwhile: the busy arrow, not the hourglass.
    const QCursor cursor = analysing ? QCursor(Qt::BusyCursor) : m_handCursor;
    m_fileList->setCursor(cursor);
    setCursor(cursor);
    explainDisabledLinks();
}

void MainWindow::showAnalysis(DocumentAnalysisResult& result)
{
    // Whatever comes of it, the links say why they are off once it is shown.
    const auto explained = qScopeGuard([this] { showAnalysing(false); });
    const std::optional<WordCount> chosenWord = std::exchange(m_chosenWord, std::nullopt);
    const bool again = std::exchange(m_analysedAgain, false);
    adoptDocumentAnalysis(m_document, m_workingFilePath, result); // may throw: the view then stays empty
    m_history->analysed(std::move(result.draft), again);
    m_historyLink->showDocument(m_document.path);
    m_showSentencesLink->setEnabled(sentenceViewAvailable(m_document));
    m_repeatedWordsLink->setEnabled(repetitionViewAvailable(m_document));
    m_showMarksLink->setEnabled(marksViewAvailable(m_document));
    m_documentPage->showTextEndsNote(m_document.textEndsAt);
    setCaptions(displayString(statisticsLabelText(m_document.record, userNumberFormat())),
        displayString(readabilityLabelText(m_document.record)));
    // A document without text has no standard figures to show.
    m_readabilityPage->showDocument(m_document);
    m_documentPage->showLanguageNote(m_document.hasText && m_document.standard
            ? QString::fromStdString(documentLanguageNote(*m_document.standard))
            : QString());
    if (m_document.fileTooLarge) {
        m_wordFrequencyPage->showTooLarge();
    } else {
        // A document without lines writes no working file, and builds no lists.
        if (!m_document.wordCounts.empty())
            setLinksEnabled(true);
        showWordList();
        if (chosenWord)
            selectWordLine(*m_wordList, chosenWord->word);
    }
    updateFollowingWindows(again);
}

void MainWindow::onFolderChanged()
{
    const QString folder = m_folderCombo->selectedPath();
    m_fileList->clear();
    // The document shown is no longer in the list: its figures, lists and links go with it.
    m_history->flush();
    m_analysisRunner->supersede();
    showAnalysing(false);
    resetDocument();
    clearDocumentView();
    m_watcher->setDocument(QString());
    m_watcher->setFolder(QString());
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    m_fileList->setFileName(folder);
    // Also a folder without documents yet: they may come.
    followShownFolder();
    if (m_fileList->count() == 0)
        return;
    removeAdjacentDuplicates(*m_fileList);
    m_settings.openDir = pathToBytes(folder);
    if (m_settings.openDir.back() != '/')
        m_settings.openDir.push_back('/');
}

void MainWindow::onWordOrderClicked()
{
    if (m_document.fileTooLarge) {
        m_wordFrequencyPage->showTooLarge();
        return;
    }
    showWordList();
}

void MainWindow::onLineBreakOptionToggled()
{
    m_textOptions.lineBreaksAreSentences = m_lineBreakOption->isChecked();
    // The option changes the figures: the selected document is analysed again at once.
    if (!m_fileList->fileName().isEmpty())
        onFileClicked();
}

void MainWindow::onLanguageChosen()
{
    m_textOptions.language = m_readabilityPage->language();
    // As a paragraph rule chosen: the shown document is read again in the language.
    onParagraphRuleChosen();
}

void MainWindow::onParagraphRuleChosen()
{
    m_textOptions.paragraphRule = m_readabilityPage->paragraphRule();
    // The shown document is read again by the rule, keeping its page, list and views.
    const QString path = m_fileList->fileName();
    if (path.isEmpty())
        return;
    if (!QFileInfo(path).isFile()) {
        onFileClicked();
        return;
    }
    analyseDocument(path, true);
}

void MainWindow::onPrinterFontClicked()
{
    presetPrinterFont();
    QFontDialog* dialog = fontDialog();
    dialog->setCurrentFont(m_printerFont);
    if (dialog->exec() != QDialog::Accepted)
        return;
    // The printer font keeps all that was chosen; the settings keep four values of it.
    m_printerFont = dialog->selectedFont();
    PrintFontSettings& stored = m_settings.printFont;
    stored.face = m_printerFont.family().toStdString();
    if (const int points = qRound(m_printerFont.pointSizeF()); points >= 1)
        stored.pointSize = points;
    stored.bold = m_printerFont.bold();
    stored.italic = m_printerFont.italic();
}

void MainWindow::onWebsiteClicked()
{
    const QUrl address(QString::fromLatin1(ProductPageURL));
    if (!QDesktopServices::openUrl(address))
        MessageBox::information(this, QStringLiteral("Cannot open %1 in a web browser.").arg(address.toString()));
}

void MainWindow::onAboutClicked()
{
    showAboutBox(this, QString::fromLatin1(AboutBoxProductName), QString::fromLatin1(AboutBoxDescription),
        QStringLiteral("Version %1\r\n").arg(QLatin1String(VersionText)) + QString::fromUtf8(CopyrightNotice),
        QString::fromLatin1(ProductPageURL));
}

void MainWindow::onViewOccurrencesClicked()
{
    app::showOccurrencesOfChosenWord(this, m_wordList, m_document);
}

void MainWindow::onPrintClicked()
{
    const QScopedValueRollback busy(m_busy, true);
    app::printStatisticsReport(this, m_document, m_printerFont, m_readabilityPage->target());
}

void MainWindow::onShowSentencesClicked()
{
    app::openSentenceView(m_sentenceView, this, m_document, m_settings.sentenceView);
}

void MainWindow::showSentenceInView(std::size_t index)
{
    if (SentenceView* view = app::openSentenceView(m_sentenceView, this, m_document, m_settings.sentenceView))
        view->showStandardSentence(index);
}

void MainWindow::onRepeatedWordsClicked()
{
    app::openRepetitionView(m_repetitionView, this, m_document, m_settings.repetitionView);
}

void MainWindow::onShowMarksClicked()
{
    app::openMarksView(m_marksView, this, m_document, markOptionsFor(m_document, m_readabilityPage->target()),
        m_settings.marksView, m_settings.hiddenMarkKinds);
}

void MainWindow::restoreAndBringToFront()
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

void MainWindow::setCaptions(const QString& statistics, const QString& readability)
{
    m_statisticsCaption = statistics;
    m_readabilityCaption = readability;
    m_documentPage->setCaptions(statistics, readability);
}

void MainWindow::setLinksEnabled(bool enabled)
{
    m_printLink->setEnabled(enabled);
    m_printerFontLink->setEnabled(enabled);
    m_viewOccurrencesLink->setEnabled(enabled);
}

void MainWindow::clearDocumentView()
{
    m_documentPage->showTextEndsNote(std::nullopt);
    setCaptions(QString(), QString());
    m_readabilityPage->clear();
    m_documentPage->showNotEnglish(false);
    m_wordList->clear();
    setLinksEnabled(false);
    m_showSentencesLink->setEnabled(false);
    m_historyLink->showDocument({});
    m_repeatedWordsLink->setEnabled(false);
    m_showMarksLink->setEnabled(false);
    explainDisabledLinks();
}

void MainWindow::showWordList()
{
    m_wordFrequencyPage->showWords(m_document.wordCounts);
}

void MainWindow::presetPrinterFont()
{
    const PrintFontSettings& stored = m_settings.printFont;
    m_printerFont.setFamily(displayString(stored.face));
    m_printerFont.setPointSize(std::clamp(stored.pointSize, 1, MaxPrinterFontPoints));
    m_printerFont.setBold(stored.bold);
    m_printerFont.setItalic(stored.italic);
    m_printerFont.setUnderline(false);
    m_printerFont.setStrikeOut(false);
}

QFontDialog* MainWindow::fontDialog()
{
    // Made on first use: listing the installed fonts takes a moment the start need not wait for.
    if (m_fontDialog == nullptr) {
        m_fontDialog = new QFontDialog(this);
        m_fontDialog->setObjectName(QStringLiteral("FontDialog1"));
    }
    return m_fontDialog;
}

void MainWindow::reportSettingsProblem(const std::string& message)
{
    if (m_settingsFailureReported)
        return;
    m_settingsFailureReported = true;
    const QString consequence = m_saveSettingsAtExit
        ? QStringLiteral("The options of this session will not be kept.")
        : QStringLiteral("The default options are used, and the file is left as it is.");
    MessageBox::critical(isVisible() ? this : nullptr, displayString(message) + QStringLiteral("\n\n") + consequence);
}

} // namespace vorlane::app
