// The main window's side of the folder overview: the "Folder overview" link, the hand-over of
// a document double-clicked there, and the window's remembered size.

#include "main_window.h"

#include <QFileInfo>

#include "file_list_box.h"
#include "filter_combo_box.h"
#include "folder_overview.h"

namespace vorlane::app {

void TForm1::hbFolderOverviewClick()
{
    if (m_folderOverview == nullptr) {
        m_folderOverview = new TFolderOverview(this);
        m_folderOverview->setAttribute(Qt::WA_DeleteOnClose);
        m_folderOverview->setOwnFiles(lbFiles->ownFiles());
        if (!m_folderOverviewSize)
            m_folderOverviewSize = readFolderOverviewSize(readSettingsFile(settingsPath()));
        if (m_folderOverviewSize)
            m_folderOverview->resize(*m_folderOverviewSize);
        connect(m_folderOverview, &TFolderOverview::documentActivated, this, &TForm1::openDocumentFromOverview);
        connect(m_folderOverview, &QDialog::finished, this, &TForm1::keepFolderOverviewSize);
    }
    m_folderOverview->showFolder(lbFiles->Directory(), FilterComboBox1->Mask(), m_analysis.LineBreaksAreSentences);
    m_folderOverview->show();
    m_folderOverview->raise();
    m_folderOverview->activateWindow();
}

void TForm1::openDocumentFromOverview(const QString& path)
{
    const QFileInfo document(path);
    if (document.absolutePath() + QLatin1Char('/') != lbFiles->Directory())
        return; // the list shows another folder by now
    const QList<QListWidgetItem*> items = lbFiles->findItems(document.fileName(), Qt::MatchExactly);
    if (items.isEmpty())
        return;
    raise();
    activateWindow();
    // As a click in the list: selecting the entry runs lbFilesClick, and so does a click on the
    // entry already selected.
    if (items.first()->isSelected()) {
        emit lbFiles->selectionClicked();
        return;
    }
    lbFiles->setCurrentItem(items.first());
}

void TForm1::keepFolderOverviewSize()
{
    if (m_folderOverview != nullptr)
        m_folderOverviewSize = m_folderOverview->size();
}

} // namespace vorlane::app
