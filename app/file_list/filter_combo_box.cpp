#include "filter_combo_box.h"

#include <QAbstractItemView>

#include "file_list_box.h"

namespace vorlane::app {

FilterComboBox::FilterComboBox(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, &FilterComboBox::applyMask);
}

void FilterComboBox::setFilter(const QString& filter)
{
    const QSignalBlocker quiet(this);
    clear();
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        addItem(parts[i], parts[i + 1]);
    // The drop-down list opens wide enough to show each entry whole, even where the closed
    // box is too narrow for the longest ("All Documents" lists every kind).
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * view()->frameWidth());
    setCurrentIndex(count() > 0 ? 0 : -1);
}

QString FilterComboBox::mask() const
{
    return currentData().toString();
}

void FilterComboBox::setFileList(FileListBox* fileList)
{
    m_fileList = fileList;
    applyMask();
}

void FilterComboBox::applyMask()
{
    // The closed box may be too narrow for the entry's whole text.
    setToolTip(currentText());
    if (m_fileList != nullptr)
        m_fileList->setMask(mask());
}

} // namespace vorlane::app
