#pragma once
// The folder drop-down: a box showing the chosen folder's name that drops down a tree of the
// folders of the file system (hidden folders left out). Picking a folder in the tree closes
// it and raises changed().

#include <QComboBox>
#include <QString>

class QFileSystemModel;
class QFrame;
class QModelIndex;
class QTreeView;

namespace vorlane::app {

class FolderComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit FolderComboBox(QWidget* parent = nullptr);

    // The folder picked or set, without a trailing '/' (the root folder is "/").
    QString selectedPath() const { return m_selectedPath; }
    void setSelectedPath(const QString& path);

    // Expands the tree down to `folder`, selects it there and shows its name in the box; does
    // nothing when `folder` is not an existing folder.
    void openAt(const QString& folder);

    // Height of the dropped-down tree in pixels.
    void setDropDownHeight(int height) { m_dropDownHeight = height; }

    void showPopup() override;
    void hidePopup() override;

signals:
    // The user picked a folder in the tree.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pick(const QModelIndex& index);
    void showFolderName(const QString& path);

    QFileSystemModel* m_model;
    QFrame* m_popup;
    QTreeView* m_tree;
    QString m_selectedPath;
    int m_dropDownHeight = 240;
};

} // namespace vorlane::app
