// TForm1 opening a document from outside: the command line, a later start, a drop.

#include "main_window.h"

#include <utility>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>

#include "command_line.h"
#include "dir_tree_combo.h"
#include "document_opening.h"
#include "error_handler.h"
#include "file_list_box.h"
#include "filter_combo_box.h"
#include "message_box.h"

namespace vorlane::app {

namespace {

// How often a waiting open looks again whether the window is free.
constexpr int OpenRetryMs = 200;

} // namespace

void TForm1::createOpeningFromOutside()
{
    setAcceptDrops(true);
    m_openTimer = new QTimer(this);
    m_openTimer->setSingleShot(true);
    connect(m_openTimer, &QTimer::timeout, this, &TForm1::openPendingDocument);
}

void TForm1::onSecondStart(const QByteArray& commandLine)
{
    if (m_destroyed)
        return;
    RestoreAndBringToFront();
    if (const QString file = firstFileOfCommandLineText(commandLine); !file.isEmpty())
        openDocumentWhenIdle(file);
}

void TForm1::openDocumentWhenIdle(const QString& path)
{
    m_pendingOpen = path;
    m_openTimer->start(0);
}

void TForm1::openPendingDocument()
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

void TForm1::openDocument(const QString& path)
{
    const QString absolute = path.isEmpty() ? path : QFileInfo(path).absoluteFilePath();
    if (const QString error = documentOpeningError(absolute); !error.isEmpty()) {
        MessageBox::warning(this, error);
        return;
    }
    const QFileInfo file(absolute);

    QStringList masks;
    for (int i = 0; i < FilterComboBox1->count(); ++i)
        masks.append(FilterComboBox1->itemData(i).toString());
    if (const int entry = filterEntryFor(masks, FilterComboBox1->currentIndex(), file.fileName()); entry >= 0)
        FilterComboBox1->setCurrentIndex(entry);

    // The folder as if the user had picked it.
    const QString folder = file.absolutePath();
    lsDir->setSelectedPath(folder);
    lsDir->openAt(folder);
    lsDirChange();

    const QList<QListWidgetItem*> items = lbFiles->findItems(file.fileName(), Qt::MatchExactly);
    if (items.isEmpty()) { // gone since the check, or renamed
        QString error = documentOpeningError(absolute);
        if (error.isEmpty())
            error = QStringLiteral("Cannot open %1: the file list does not show it.").arg(QDir::toNativeSeparators(absolute));
        MessageBox::warning(this, error);
        return;
    }
    {
        // Selected quietly, then analysed once, also when it was selected already.
        const QSignalBlocker quiet(lbFiles);
        lbFiles->setCurrentItem(items.first());
    }
    lbFiles->scrollToItem(items.first());
    lbFilesClick();
}

void TForm1::openDocumentDialog()
{
    QString folder = lbFiles->Directory();
    if (folder.isEmpty())
        folder = QFile::decodeName(QByteArray::fromStdString(m_settings.OpenDir));
    QFileDialog dialog(this, QStringLiteral("Open a document"), folder);
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The kinds of the file-type drop-down, on the entry it shows.
    QStringList filters;
    for (int i = 0; i < FilterComboBox1->count(); ++i)
        filters.append(fileDialogNameFilter(FilterComboBox1->itemText(i), FilterComboBox1->itemData(i).toString()));
    dialog.setNameFilters(filters);
    if (FilterComboBox1->currentIndex() >= 0)
        dialog.selectNameFilter(filters.value(FilterComboBox1->currentIndex()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    openDocument(dialog.selectedFiles().first());
}

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls() && !firstDroppedFile(event->mimeData()->urls()).isEmpty())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event)
{
    const QString file = firstDroppedFile(event->mimeData()->urls());
    if (file.isEmpty())
        return;
    event->acceptProposedAction();
    // After the drop has been answered, so the file manager is not held up by a message box.
    openDocumentWhenIdle(file);
}

} // namespace vorlane::app
