#pragma once
// The "View all word occurrences" link and the window that lists the lines holding a word.

#include <string>
#include <string_view>

#include "app/widgets/key_preview_dialog.h"

class QLabel;
class QPlainTextEdit;
class QWidget;

namespace vorlane {
struct DocumentAnalysis;
}

namespace vorlane::ui {
class LinkLabel;
}

namespace vorlane::app {

class WordHighlighter;

// The occurrences window: the finder's text with the chosen word in blue bold. Closed by its
// "Close" link or by Esc, which it sees before the text box does. It opens at its designed
// size and can be made larger or maximized: the text box grows with it.
class OccurrencesWindow : public KeyPreviewDialog {
    Q_OBJECT

public:
    explicit OccurrencesWindow(QWidget* owner = nullptr);

    // Caption and label for `word` (bytes, as in the word list) with the count `limit`;
    // `occurrenceText` (the finder's bytes) goes into the text box as plain lines, every
    // whole-word occurrence of `word` in it highlighted, the caret at the start.
    void showOccurrenceText(std::string_view word, int limit, std::string_view occurrenceText);
    // Shows the lines of the same word in `document` (analysed again after a change on disk):
    // as many as the word's count in its list, or, for a word no longer listed, the one line
    // that may still hold it.
    void followAnalysis(const DocumentAnalysis& document);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void onCloseClicked();
    void placeControls();

    QLabel* m_wordCaption;
    // A plain-text box with character formats: it lays out only the paragraphs in view, so a
    // text of many megabytes opens at once.
    QPlainTextEdit* m_textBox;
    ui::LinkLabel* m_closeLink;
    WordHighlighter* m_highlighter;
    std::string m_word; // the word shown, its bytes
};

// Runs the finder for `word` (its bytes) with `limit`, the count of the list it was chosen from,
// over `text` and shows the modal window over `owner`.
void showOccurrences(QWidget* owner, std::string_view text, std::string_view word, int limit);

} // namespace vorlane::app
