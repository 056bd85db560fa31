#pragma once
// The lines of the word list box: each shows "word - count" and keeps the word's bytes and
// its count in its data, so that nothing has to read them back out of the shown text.

#include <Qt>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/word_frequency.h"

class QListWidget;
class QListWidgetItem;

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

} // namespace vorlane::app
