// MainWindow following the disk: the listed folder and the shown document, as the user's other
// programs change them.

#include <QFileInfo>
#include <QLabel>

#include "app/file_list/document_watcher.h"
#include "app/file_list/file_list_box.h"
#include "app/marks_view/marks_view.h"
#include "app/occurrences/occurrences_window.h"
#include "app/pictures_window/pictures_window.h"
#include "app/platform/byte_strings.h"
#include "app/repetition_view/repetition_view.h"
#include "app/sentence_view/sentence_view.h"
#include "app/widgets/error_handler.h"
#include "document_page.h"
#include "main_window.h"
#include "readability_page.h"

namespace vorlane::app {

namespace {

// The path with a chance to break the line after every '/', so that a long one wraps in a label.
QString wrappablePath(const QString& text)
{
    QString wrappable = text;
    return wrappable.replace(QLatin1Char('/'), QStringLiteral("/\u200b"));
}

} // namespace

void MainWindow::createFollowing()
{
    m_watcher = new DocumentWatcher(this);
    m_watcher->setObjectName(QStringLiteral("documentWatcher"));
    // While an analysis or a print lets events in, the reports wait for it to end.
    m_watcher->setBusyTest([this] { return m_busy; });
    connect(m_watcher, &DocumentWatcher::folderChanged, this, [this] { runGuarded([this] { followFolder(); }); });
    connect(m_watcher, &DocumentWatcher::documentChanged, this,
        [this] { runGuarded([this] { analyseShownDocumentAgain(); }); });
    connect(m_watcher, &DocumentWatcher::documentRemoved, this,
        [this](const QString& path) { runGuarded([&] { showDocumentGone(path); }); });
}

void MainWindow::followShownFolder()
{
    m_watcher->setFolder(m_fileList->directory());
}

void MainWindow::followShownDocument(const QString& path)
{
    // Every analysis rewrites the working file: were it the document, following it would never end.
    const QString workingFile = QFileInfo(pathFromBytes(m_workingFilePath)).canonicalFilePath();
    const bool isWorkingFile = !workingFile.isEmpty() && QFileInfo(path).canonicalFilePath() == workingFile;
    m_watcher->setDocument(isWorkingFile ? QString() : path);
}

void MainWindow::followFolder()
{
    if (m_destroyed)
        return;
    m_fileList->relistKeepingSelection();
    removeAdjacentDuplicates(*m_fileList);
}

void MainWindow::analyseShownDocumentAgain()
{
    const QString path = m_watcher->document();
    if (m_destroyed || path.isEmpty())
        return;
    if (!QFileInfo(path).isFile()) {
        showDocumentGone(path);
        return;
    }
    // The windows that follow the document are brought up to date when its figures show.
    analyseDocument(path, true);
}

void MainWindow::showDocumentGone(const QString& path)
{
    if (m_destroyed)
        return;
    m_watcher->setDocument(QString());
    // The views that show it say so; those of another document are left alone.
    const std::string gone = QFile::encodeName(path).toStdString();
    if (m_sentenceView != nullptr && m_sentenceView->documentPath() == gone)
        m_sentenceView->showDocumentGone();
    if (m_repetitionView != nullptr && m_repetitionView->documentPath() == gone)
        m_repetitionView->showDocumentGone();
    if (m_marksView != nullptr && m_marksView->documentPath() == gone)
        m_marksView->showDocumentGone();
    if (m_picturesWindow != nullptr && m_picturesWindow->documentPath() == gone)
        m_picturesWindow->showDocumentGone();
    resetDocument();
    clearDocumentView();
    // In place of the figures; the captions that Ctrl+C and the report take stay empty.
    m_documentPage->showInPlaceOfFigures(wrappablePath(documentGoneText(path)));
}

void MainWindow::updateFollowingWindows(bool again)
{
    if (again) {
        for (OccurrencesWindow* occurrences : findChildren<OccurrencesWindow*>())
            occurrences->followAnalysis(m_document);
    }
    if (m_sentenceView != nullptr)
        m_sentenceView->followAnalysis(m_document);
    if (m_repetitionView != nullptr)
        m_repetitionView->followAnalysis(m_document);
    if (m_marksView != nullptr)
        m_marksView->followAnalysis(m_document, markOptionsFor(m_document, m_readabilityPage->target()));
    if (m_picturesWindow != nullptr)
        m_picturesWindow->followAnalysis(m_document);
}

} // namespace vorlane::app
