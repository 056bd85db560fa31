#pragma once
// A frame in the highlight colour around a list while it holds the keyboard focus. The
// desktop's styles show a list's focus only by a faint frame around its current line, which
// a user moving through the window with Tab does not see.

class QAbstractScrollArea;

namespace vorlane::app {

// Marks `list`'s focus from now on (the mark is a child of the list, drawn over its frame).
void markFocus(QAbstractScrollArea* list);

} // namespace vorlane::app
