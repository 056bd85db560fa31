#pragma once
// Where a word stands on its own in a displayed text, for highlighting it there.

#include <QList>
#include <QStringView>

namespace vorlane::app {

// UTF-16 start positions, ascending, of every occurrence of `word` in `text` that stands as a
// whole word: the character before it and the one after it (where there are any) are not word
// characters (the analysis' WordChars: letters, digits, apostrophe, hyphen, backtick), so
// "he" is found in "He said" but not in "the" or "he's". Letter case is ignored. Matches
// never overlap; the search goes on just after each match. An empty word matches nothing.
// One pass over the text: the whole-word test runs before any comparison, so only word
// starts are compared, at most `word.size()` characters each.
QList<qsizetype> wholeWordPositions(QStringView text, QStringView word);

} // namespace vorlane::app
