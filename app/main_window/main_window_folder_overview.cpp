// The main window's side of the folder overview: the "Folder overview" link, the hand-over of
// a document double-clicked there, and the window's remembered size.

#include <QFileInfo>

#include "app/file_list/file_list_box.h"
#include "app/file_list/filter_combo_box.h"
#include "app/folder_overview/folder_overview.h"
#include "main_window.h"

namespace vorlane::app {

void MainWindow::onFolderOverviewClicked()
{
    if (m_folderOverview == nullptr) {
        m_folderOverview = new FolderOverview(this);
        m_folderOverview->setAttribute(Qt::WA_DeleteOnClose);
        m_folderOverview->setOwnFiles(m_fileList->ownFiles());
        if (const std::optional<StoredSize>& size = m_settings.folderOverview)
            m_folderOverview->resize(QSize(size->width, size->height).expandedTo(m_folderOverview->minimumSize()));
        connect(m_folderOverview, &FolderOverview::documentActivated, this, &MainWindow::openDocumentFromOverview);
        connect(m_folderOverview, &QDialog::finished, this, &MainWindow::keepFolderOverviewSize);
    }
    m_folderOverview->showFolder(m_fileList->directory(), m_fileTypeCombo->mask(), m_textOptions);
    m_folderOverview->show();
    m_folderOverview->raise();
    m_folderOverview->activateWindow();
}

void MainWindow::openDocumentFromOverview(const QString& path)
{
    const QFileInfo document(path);
    if (document.absolutePath() + QLatin1Char('/') != m_fileList->directory())
        return; // the list shows another folder by now
    const QList<QListWidgetItem*> items = m_fileList->findItems(document.fileName(), Qt::MatchExactly);
    if (items.isEmpty())
        return;
    raise();
    activateWindow();
    // As a click in the list: selecting the entry runs onFileClicked, and so does a click on the
    // entry already selected.
    if (items.first()->isSelected()) {
        emit m_fileList->selectionClicked();
        return;
    }
    m_fileList->setCurrentItem(items.first());
}

void MainWindow::keepFolderOverviewSize()
{
    if (m_folderOverview != nullptr)
        m_settings.folderOverview = StoredSize{m_folderOverview->width(), m_folderOverview->height()};
}

} // namespace vorlane::app
