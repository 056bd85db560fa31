#pragma once
// The lines of the word list box: each shows "word - count" and keeps the word's bytes and
// its count in its data, so that nothing has to read them back out of the shown text. The
// occurrences window is opened with the chosen line's word and count.

#include <Qt>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/word_frequency.h"

class QListWidget;
class QListWidgetItem;
class QWidget;

namespace vorlane {
struct DocumentAnalysis;
}

namespace vorlane::app {

// The word's bytes (QByteArray) and its count (qulonglong) in a line's data.
inline constexpr int WordRole = Qt::UserRole;
inline constexpr int CountRole = Qt::UserRole + 1;

// Adds a line for every entry of `list`, A to Z or by count.
void addWordListItems(QListWidget& listBox, const WordCountList& list, bool byCount);

// The word and count a line holds; nothing for a line that is no word's (a note).
std::optional<WordCount> wordCountOf(const QListWidgetItem& item);

// Makes the line of `word` (its bytes) the current and selected one; false when no line holds it.
bool selectWordLine(QListWidget& listBox, std::string_view word);

// "View all word occurrences": shows the occurrences of the word on the selected line of
// `wordList`, as many as its count there, in the text of `document` over `mainWindow`. An empty
// list does nothing, no selection gets an information message, a line that holds no word (a
// note) or no usable count does nothing.
void showOccurrencesOfChosenWord(QWidget* mainWindow, const QListWidget* wordList, const DocumentAnalysis& document);

} // namespace vorlane::app
