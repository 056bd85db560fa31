/*
 * Carries words from the counted list into list box lines and back. addWordListItems() stores each
 * word and count under the two roles, and wordCountOf(), selectWordLine() and
 * showOccurrencesOfChosenWord() read those rather than the shown text, so the text's format can
 * change without breaking them.
 */
#include "word_list_items.h"

#include <QByteArray>
#include <QListWidget>
#include <QListWidgetItem>
#include <limits>

#include "analysis/document_analysis.h"
#include "app/occurrences/occurrences_window.h"
#include "app/platform/byte_strings.h"
#include "app/widgets/message_box.h"

namespace vorlane::app {

namespace {

const QListWidgetItem* selectedLine(const QListWidget* list)
{
    // The current line need not be selected, so it counts only when it is; otherwise the first
    // selected line is taken, if there is one.
    if (list->currentItem() != nullptr && list->currentItem()->isSelected())
        return list->currentItem();
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

} // namespace

void addWordListItems(QListWidget& listBox, const WordCountList& list, bool byCount)
{
    // Lines are appended, so a caller that wants a fresh list clears it first.
    list.forEach(byCount, [&](const WordCount& entry) {
        auto* item = new QListWidgetItem(displayString(wordListLine(entry)));
        item->setData(WordRole, QByteArray::fromStdString(entry.word));
        item->setData(CountRole, QVariant::fromValue<qulonglong>(entry.count));
        listBox.addItem(item);
    });
}

std::optional<WordCount> wordCountOf(const QListWidgetItem& item)
{
    const QVariant word = item.data(WordRole);
    // A line without stored data gives an invalid QVariant, which marks it as a note.
    if (!word.isValid())
        return std::nullopt;
    return WordCount{word.toByteArray().toStdString(), item.data(CountRole).toULongLong()};
}

bool selectWordLine(QListWidget& listBox, std::string_view word)
{
    // Compares the stored bytes exactly, so upper and lower case differ.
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

void showOccurrencesOfChosenWord(QWidget* mainWindow, const QListWidget* wordList, const DocumentAnalysis& document)
{
    // Checked before the selection, so that an empty list does not ask the user to select a word.
    if (wordList->count() == 0)
        return;
    const QListWidgetItem* line = selectedLine(wordList);
    if (line == nullptr) {
        MessageBox::information(mainWindow, QStringLiteral("Please select a word to view occurrences of."));
        return;
    }

    const std::optional<WordCount> entry = wordCountOf(*line);
    // The upper limit guards the cast to int below: 2147483647 still passes where int has 32 bits,
    // 2147483648 does not.
    if (!entry || entry->word.empty() || entry->count == 0 || entry->count > std::numeric_limits<int>::max())
        return;
    // The line holds the word as the A to Z list has it and its count there.
    showOccurrences(mainWindow, document.text, entry->word, static_cast<int>(entry->count));
}

} // namespace vorlane::app
