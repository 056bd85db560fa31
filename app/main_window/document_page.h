#pragma once
// The main window's "Document" page: Vorlane's own count of the document, exact to its rules,
// in the two labels of figure lines ("Statistics" and "Vorlane Readability"), a line that says
// so, and the note for a text whose words are mostly not English; above them, where a NUL
// byte ended the text. Each figure line explains itself in a tooltip.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

class QLabel;

namespace vorlane::app {

// The line under the figures, and its tooltip on how the two pages' counts differ.
QString ownCountText();
QString ownCountToolTip();

class DocumentPage : public QWidget {
    Q_OBJECT

public:
    explicit DocumentPage(QWidget* parent = nullptr);

    // Shows the texts of lblStats and lblReadability (lines separated by CR LF); empty ones
    // empty the page.
    void setCaptions(const QString& statistics, const QString& readability);
    // Shows the note that the measures are made for English under the figures, or hides it.
    void showNotEnglish(bool shown);
    // Shows `note` under the figures in its place (the language's line: documentLanguageNote()
    // of language_verdict.h), or hides it when `note` is empty.
    void showLanguageNote(const QString& note);
    // The note above the figures that the text ends at a NUL byte at `offset`; none for a text
    // not cut short.
    void showTextEndsNote(std::optional<std::uint64_t> offset);
    // `text` in place of the figures (a document gone from disk), wrapped to the page.
    void showInPlaceOfFigures(const QString& text);

private:
    QLabel* m_textEndsNote = nullptr;
    QLabel* m_statistics = nullptr;
    QLabel* m_readability = nullptr;
    QLabel* m_ownCount = nullptr;
    QLabel* m_notEnglish = nullptr;
};

} // namespace vorlane::app
