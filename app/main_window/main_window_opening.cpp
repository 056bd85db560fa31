// MainWindow opening a document from outside: the command line, a later start, a drop.

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <utility>

#include "app/file_list/file_list_box.h"
#include "app/file_list/filter_combo_box.h"
#include "app/file_list/folder_combo_box.h"
#include "app/platform/byte_strings.h"
#include "app/platform/command_line.h"
#include "app/widgets/error_handler.h"
#include "app/widgets/message_box.h"
#include "document_opening.h"
#include "main_window.h"

namespace vorlane::app {

namespace {

// How often a waiting open looks again whether the window is free.
constexpr int OpenRetryMs = 200;

} // namespace

void MainWindow::createOpeningFromOutside()
{
    setAcceptDrops(true);
    m_openTimer = new QTimer(this);
    m_openTimer->setSingleShot(true);
    connect(m_openTimer, &QTimer::timeout, this, &MainWindow::openPendingDocument);
}

void MainWindow::onSecondStart(const QByteArray& commandLine)
{
    if (m_destroyed)
        return;
    restoreAndBringToFront();
    if (const QString file = firstFileOfCommandLineText(commandLine); !file.isEmpty())
        openDocumentWhenIdle(file);
}

void MainWindow::openDocumentWhenIdle(const QString& path)
{
    m_pendingOpen = path;
    m_openTimer->start(0);
}

void MainWindow::openPendingDocument()
{
    if (m_pendingOpen.isEmpty() || m_destroyed)
        return;
    // Not in the middle of an analysis or a print job (which let events in while they run), nor
    // under a dialog or message box: the document waits until they are done.
    if (m_busy || QApplication::activeModalWidget() != nullptr) {
        m_openTimer->start(OpenRetryMs);
        return;
    }
    const QString path = std::exchange(m_pendingOpen, QString());
    runGuarded([&] { openDocument(path); });
}

void MainWindow::openDocument(const QString& path)
{
    const QString absolute = path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
    if (const QString error = documentOpeningError(absolute); !error.isEmpty()) {
        MessageBox::warning(this, error);
        return;
    }
    const QFileInfo file(absolute);

    QStringList masks;
    for (int i = 0; i < m_fileTypeCombo->count(); ++i)
        masks.append(m_fileTypeCombo->itemData(i).toString());
    if (const int entry = filterEntryFor(masks, m_fileTypeCombo->currentIndex(), file.fileName()); entry >= 0)
        m_fileTypeCombo->setCurrentIndex(entry);

    // The folder as if the user had picked it.
    const QString folder = file.absolutePath();
    m_folderCombo->setSelectedPath(folder);
    m_folderCombo->openAt(folder);
    onFolderChanged();

    const QList<QListWidgetItem*> items = m_fileList->findItems(file.fileName(), Qt::MatchExactly);
    if (items.isEmpty()) { // gone since the check, or renamed
        QString error = documentOpeningError(absolute);
        if (error.isEmpty())
            error = QStringLiteral("Cannot open %1: the file list does not show it.")
                        .arg(QDir::toNativeSeparators(absolute));
        MessageBox::warning(this, error);
        return;
    }
    {
        // Selected quietly, then analysed once, also when it was selected already.
        const QSignalBlocker quiet(m_fileList);
        m_fileList->setCurrentItem(items.first());
    }
    m_fileList->scrollToItem(items.first());
    onFileClicked();
}

void MainWindow::openDocumentDialog()
{
    QString folder = m_fileList->directory();
    if (folder.isEmpty())
        folder = pathFromBytes(m_settings.openDir);
    QFileDialog dialog(this, QStringLiteral("Open a document"), folder);
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The kinds of the file-type drop-down, on the entry it shows.
    QStringList filters;
    for (int i = 0; i < m_fileTypeCombo->count(); ++i)
        filters.append(fileDialogNameFilter(m_fileTypeCombo->itemText(i), m_fileTypeCombo->itemData(i).toString()));
    dialog.setNameFilters(filters);
    if (m_fileTypeCombo->currentIndex() >= 0)
        dialog.selectNameFilter(filters.value(m_fileTypeCombo->currentIndex()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    openDocument(dialog.selectedFiles().first());
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls() && !firstDroppedFile(event->mimeData()->urls()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QString file = firstDroppedFile(event->mimeData()->urls());
    if (file.isEmpty())
        return;
    event->acceptProposedAction();
    // After the drop has been answered, so the file manager is not held up by a message box.
    openDocumentWhenIdle(file);
}

} // namespace vorlane::app
