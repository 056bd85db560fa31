#pragma once
// The "View all word occurrences" link and the window that lists the lines holding a word.

class QListWidget;
class QWidget;

namespace vorlane {
class Analysis;
}

namespace vorlane::app {

// Takes the word and its count from the selected line of `lbWords` and shows its occurrences
// over `mainWindow`; an empty list does nothing, no selection gets an information message.
void hbViewOccurrencesClick(QWidget* mainWindow, const QListWidget* lbWords, Analysis& analysis);

// Runs the finder for analysis.SearchWord / analysis.OccurrenceLimit and shows the modal window.
void ShowOccurrences(QWidget* owner, Analysis& analysis);

} // namespace vorlane::app
