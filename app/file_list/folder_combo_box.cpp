/*
 * Shows one folder's name in a closed combo box and drops down a directory tree, in a popup frame
 * of its own, in place of the usual item list. The box holds a single item whose text is rewritten
 * as the folder changes. A click or Enter in the tree goes through pick(), which is the one place
 * that emits changed(); setSelectedPath() and openAt() alter the display silently.
 */
#include "folder_combo_box.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

namespace vorlane::app {

namespace {

QString cleanFolderPath(const QString& path)
{
    // QDir::cleanPath drops a trailing '/' (but keeps the root "/").
    return QDir::cleanPath(QDir::fromNativeSeparators(path));
}

} // namespace

FolderComboBox::FolderComboBox(QWidget* parent)
    : QComboBox(parent), m_model(new QFileSystemModel(this)), m_popup(new QFrame(this, Qt::Popup)),
      m_tree(new QTreeView(m_popup))
{
    setEditable(false);
    // The one item there is. showFolderName() rewrites item 0, so it has to exist before a path is
    // set.
    addItem(style()->standardIcon(QStyle::SP_DirIcon), QString());

    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_model->setReadOnly(true);
    m_model->setRootPath(QStringLiteral("/"));

    m_popup->setObjectName(QStringLiteral("qt_dirtree_popup"));
    m_tree->setObjectName(QStringLiteral("tvFolders"));

    m_popup->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(m_popup);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree);

    m_tree->setModel(m_model);
    m_tree->setHeaderHidden(true);
    for (int column = 1; column < m_model->columnCount(); ++column)
        m_tree->hideColumn(column);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setExpandsOnDoubleClick(true);
    // The tree has the focus while the popup is open, so Enter and Escape have to be caught on
    // their way to it.
    m_tree->installEventFilter(this);
    // A click on an expand arrow opens the branch without picking the folder.
    connect(m_tree, &QTreeView::clicked, this, &FolderComboBox::pick);
}

void FolderComboBox::setSelectedPath(const QString& path)
{
    m_selectedPath = cleanFolderPath(path);
    showFolderName(m_selectedPath);
}

void FolderComboBox::openAt(const QString& folder)
{
    const QString path = cleanFolderPath(folder);
    if (folder.isEmpty() || !QFileInfo(path).isDir())
        return;
    const QModelIndex index = m_model->index(path);
    if (index.isValid()) {
        for (QModelIndex ancestor = index.parent(); ancestor.isValid(); ancestor = ancestor.parent())
            m_tree->expand(ancestor);
        m_tree->setCurrentIndex(index);
        m_tree->scrollTo(index);
    }
    // The tree and the shown name move to the folder, while selectedPath() keeps its value.
    showFolderName(path);
}

void FolderComboBox::showPopup()
{
    // Browsing that ended with Escape may have left another row current, so each opening goes back
    // to the selected folder if the model knows it.
    const QModelIndex current = m_model->index(m_selectedPath);
    if (current.isValid()) {
        m_tree->setCurrentIndex(current);
        m_tree->scrollTo(current, QAbstractItemView::PositionAtCenter);
    }
    QPoint below = mapToGlobal(QPoint(0, height()));
    const QSize size(width(), m_dropDownHeight);
    // Dropped above the box when the screen has no room below it.
    if (const QScreen* screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        // QRect::bottom() is top + height - 1, hence the + 1: on an area from 0 with height 1000
        // it is 999, and a popup ending at exactly 1000 still fits.
        if (below.y() + size.height() > available.bottom() + 1)
            below.setY(mapToGlobal(QPoint(0, 0)).y() - size.height());
    }
    // The popup is a window of its own, which takes no font from the box: the tree shows the
    // folders in the box's font, as scaled with the main window.
    m_popup->setFont(font());
    m_popup->setGeometry(QRect(below, size));
    m_popup->show();
    m_tree->setFocus();
}

void FolderComboBox::hidePopup()
{
    m_popup->hide();
    QComboBox::hidePopup();
}

bool FolderComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tree && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Without a current row the index is invalid; pick() then does nothing and the popup
            // stays open.
            pick(m_tree->currentIndex());
            return true;
        }
        if (key == Qt::Key_Escape) {
            hidePopup();
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void FolderComboBox::pick(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // The popup is closed and the path stored before the signal, so a slot that calls
    // selectedPath() gets the new folder.
    hidePopup();
    setSelectedPath(m_model->filePath(index));
    emit changed();
}

void FolderComboBox::showFolderName(const QString& path)
{
    // "/data/handouts" shows as "handouts"; the root "/" has no file name, so the path itself is
    // shown.
    const QString name = QFileInfo(path).fileName();
    setItemText(0, name.isEmpty() ? path : name);
    setToolTip(QDir::toNativeSeparators(path));
}

} // namespace vorlane::app
