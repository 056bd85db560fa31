#pragma once
// The file-type drop-down: entries of a shown text and a mask; choosing one sets the mask of
// its file list, which lists its folder again.

#include <QComboBox>

namespace vorlane::app {

class FileListBox;

class FilterComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit FilterComboBox(QWidget* parent = nullptr);

    // Pairs of shown text and mask, all joined by '|': "Text (*.txt)|*.txt|All (*.*)|*.*".
    void setFilter(const QString& filter);
    // The mask of the current entry.
    QString mask() const;
    // The list whose mask follows this drop-down; it takes the current mask at once.
    void setFileList(FileListBox* fileList);

private:
    void applyMask();

    FileListBox* m_fileList = nullptr;
};

} // namespace vorlane::app
