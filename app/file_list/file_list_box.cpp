/*
 * Fills a list with the names of one folder's documents and signals when the user picks one.
 * setFileName and setMask both end in relist, which rebuilds every entry from documentNames.
 * m_listing is raised while the code itself changes entries or selection, so that
 * onSelectionChanged stays silent then.
 */
#include "file_list_box.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

#include "analysis/file_error.h"
#include "analysis/natural_order.h"
#include "app/platform/byte_strings.h"
#include "document_listing.h"

namespace vorlane::app {

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true); // thousands of files list at once
    connect(this, &QListWidget::itemSelectionChanged, this, &FileListBox::onSelectionChanged);
}

void FileListBox::setMask(const QString& mask)
{
    m_mask = mask;
    relist();
}

QString FileListBox::fileName() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.isEmpty() || m_directory.isEmpty())
        return {};
    return m_directory + selected.first()->text();
}

void FileListBox::setFileName(const QString& path)
{
    const QFileInfo folder(path);
    if (path.isEmpty() || !folder.isDir()) {
        throw FileError("Cannot open folder " + pathToBytes(QDir::toNativeSeparators(path)));
    }
    m_directory = folder.absoluteFilePath();
    // fileName() joins folder and name directly, so the '/' must be there; the root "/" already
    // has it.
    if (!m_directory.endsWith(QLatin1Char('/')))
        m_directory += QLatin1Char('/');
    relist();
}

void FileListBox::relist()
{
    QStringList names;
    if (!m_directory.isEmpty()) {
        // The listing the folder overview shows too; sorted by name as the user reads names.
        names = documentNames(m_directory, m_mask, m_ownFiles);
        const NaturalOrder order(QLocale().name().toStdString());
        std::sort(names.begin(), names.end(),
            [&](const QString& a, const QString& b) { return order(a.toStdString(), b.toStdString()); });
    }
    // Clearing a list with a selected entry changes the selection, which must not pass for a
    // user's choice.
    m_listing = true;
    clear();
    addItems(names);
    m_listing = false;
}

void FileListBox::relistKeepingSelection()
{
    const QList<QListWidgetItem*> selected = selectedItems();
    const QString name = selected.isEmpty() ? QString() : selected.first()->text();
    // Read before relist(), because emptying the list loses the scroll position.
    const int scrolled = verticalScrollBar()->value();
    relist();
    if (!name.isEmpty()) {
        if (const QList<QListWidgetItem*> found = findItems(name, Qt::MatchExactly); !found.isEmpty()) {
            m_listing = true;
            setCurrentItem(found.first());
            m_listing = false;
        }
    }
    // Comes last, since setCurrentItem may scroll to the entry; a value beyond a shortened list is
    // clamped to the range.
    verticalScrollBar()->setValue(scrolled);
}

void FileListBox::onSelectionChanged()
{
    if (!m_listing && !selectedItems().isEmpty())
        emit selectionClicked();
}

void FileListBox::mousePressEvent(QMouseEvent* event)
{
    // A click on the entry that is already selected changes no selection but still asks for
    // that document again (after a change of the sentence option, for instance).
    QListWidgetItem* clicked = itemAt(event->position().toPoint());
    // Noted before the base class handles the press, as that may select the entry and
    // onSelectionChanged would then already have signalled.
    const bool wasSelected = clicked != nullptr && clicked->isSelected();
    QListWidget::mousePressEvent(event);
    if (wasSelected && event->button() == Qt::LeftButton && clicked->isSelected())
        emit selectionClicked();
}

void removeAdjacentDuplicates(QListWidget& list)
{
    // Going backwards, a removal shifts only entries already compared. For a, a, b: i = 1 keeps b,
    // i = 0 removes the second a. Fewer than two entries skip the loop.
    for (int i = list.count() - 2; i >= 0; --i) {
        if (list.item(i)->text() == list.item(i + 1)->text())
            delete list.takeItem(i + 1);
    }
}

} // namespace vorlane::app
