#pragma once
// The file-type drop-down: entries of a shown text and a mask; choosing one sets the mask of
// its file list, which lists its folder again.

#include <QComboBox>

namespace vorlane::app {

class TFileListBox;

class TFilterComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit TFilterComboBox(QWidget* parent = nullptr);

    // Pairs of shown text and mask, all joined by '|': "Text (*.txt)|*.txt|All (*.*)|*.*".
    void setFilter(const QString& filter);
    // The mask of the current entry.
    QString Mask() const;
    // The list whose mask follows this drop-down; it takes the current mask at once.
    void setFileList(TFileListBox* fileList);

private:
    void applyMask();

    TFileListBox* m_fileList = nullptr;
};

} // namespace vorlane::app
