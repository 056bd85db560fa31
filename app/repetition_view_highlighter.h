#pragma once
// Marks the chosen entry's occurrences in the repetition view's text and underlines the echoes
// in a calm colour, paragraph by paragraph as the text box lays them out.

#include <QColor>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <vector>

#include "app/sentence_view_content.h"

namespace vorlane::app {

// The background of a chosen entry's occurrences, and the underline of an echo.
QColor repetitionMarkColor();
QColor echoUnderlineColor();

class RepetitionViewHighlighter : public QSyntaxHighlighter {
    Q_OBJECT

public:
    // `echoes` in text order, not overlapping; they must outlive the highlighter's document.
    explicit RepetitionViewHighlighter(const std::vector<ShownRange>& echoes, QObject* parent = nullptr);

    // Marks `marks` (in text order; they may overlap) in place of the marks before, and lays
    // out again the paragraphs either touches.
    void setMarks(std::vector<ShownRange> marks);

protected:
    void highlightBlock(const QString& text) override;

private:
    void rehighlightRanges(const std::vector<ShownRange>& ranges);

    const std::vector<ShownRange>& m_echoes;
    std::vector<ShownRange> m_marks;
    qsizetype m_longestMark = 0;
    QTextCharFormat m_formats[2][2]; // by marked, then echo
};

} // namespace vorlane::app
