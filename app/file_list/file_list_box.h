#pragma once
// The file list: the files of one folder that match a mask, sorted by name in natural order
// ("chapter-2" before "chapter-10", letter case aside; natural_order.h) in the program's locale
// (the listing of document_listing.h). Folders, hidden and special entries and the program's own files are left
// out; masks match without regard to letter case.

#include <QListWidget>
#include <QString>

namespace vorlane::app {

class FileListBox : public QListWidget {
    Q_OBJECT

public:
    explicit FileListBox(QWidget* parent = nullptr);

    // Masks separated by ';', e.g. "*.htm;*.html". Setting it lists the folder again.
    void setMask(const QString& mask);

    // The folder followed by the selected name, or "" when nothing is selected.
    QString fileName() const;
    // Points the list at the folder `path` (with or without a trailing '/') and lists it.
    // Throws FileError when `path` names no existing folder; the list is then unchanged.
    void setFileName(const QString& path);

    // The folder listed, ending in '/'; "" before the first setFileName.
    QString directory() const { return m_directory; }

    // Lists the current folder again.
    void relist();
    // Lists the current folder again, keeping the selected name selected (quietly: no
    // selectionClicked) while the folder still holds it, and the list scrolled where it was.
    void relistKeepingSelection();

    // The program's own files (its working file, its settings file), never listed.
    void setOwnFiles(const QStringList& paths) { m_ownFiles = paths; }
    const QStringList& ownFiles() const { return m_ownFiles; }

signals:
    // The user selected an entry, or clicked the selected one again (mouse or keyboard).
    void selectionClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void onSelectionChanged();

    QString m_mask;
    QString m_directory;
    QStringList m_ownFiles;
    bool m_listing = false;
};

// Deletes every entry that equals (exactly, letter case included) the one before it, so a run
// of equal names shrinks to its first entry. The list is sorted, so equal names are adjacent.
void removeAdjacentDuplicates(QListWidget& list);

} // namespace vorlane::app
