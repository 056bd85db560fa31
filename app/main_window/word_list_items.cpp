/*
 * Fills the word list box with lines that carry each word's raw bytes and count in two data roles,
 * and later reads or finds lines by those roles, not by the shown text.
 */
#include "word_list_items.h"

#include <QByteArray>
#include <QListWidget>
#include <QListWidgetItem>

#include "analysis/display_text.h"

namespace vorlane::app {

void addWordListItems(QListWidget& listBox, const WordCountList& list, bool byCount)
{
    list.forEach(byCount, [&](const WordCount& entry) {
        auto* item = new QListWidgetItem(QString::fromStdString(displayUtf8(wordListLine(entry))));
        item->setData(WordRole, QByteArray::fromStdString(entry.word));
        item->setData(CountRole, QVariant::fromValue<qulonglong>(entry.count));
        listBox.addItem(item);
    });
}

std::optional<WordCount> wordCountOf(const QListWidgetItem& item)
{
    // A line added without WordRole, such as the "(file too large)" note, gives an invalid
    // QVariant here.
    const QVariant word = item.data(WordRole);
    if (!word.isValid())
        return std::nullopt;
    return WordCount{word.toByteArray().toStdString(), item.data(CountRole).toULongLong()};
}

bool selectWordLine(QListWidget& listBox, std::string_view word)
{
    // The length is passed because a string_view need not end in a zero byte. Bytes are compared
    // exactly, case included, and the first match wins.
    const QByteArray wanted(word.data(), static_cast<qsizetype>(word.size()));
    for (int row = 0; row < listBox.count(); ++row) {
        QListWidgetItem* item = listBox.item(row);
        if (item->data(WordRole).toByteArray() == wanted) {
            listBox.setCurrentItem(item);
            listBox.scrollToItem(item);
            return true;
        }
    }
    return false;
}

} // namespace vorlane::app
