#pragma once
// Marks the chosen entry's occurrences in the repetition view's text and underlines the echoes
// in a calm colour. Only the paragraphs that come into view are formatted: a long document's
// echoes run to hundreds of thousands of ranges, which formatting every paragraph up front
// would spend seconds on.

#include <QColor>
#include <QObject>
#include <QTextCharFormat>
#include <vector>

#include "app/widgets/text_box_lines.h"

class QPlainTextEdit;
class QTextBlock;

namespace vorlane::app {

// The background of a chosen entry's occurrences, and the underline of an echo.
QColor repetitionMarkColor();
QColor echoUnderlineColor();

class RepetitionViewMarker : public QObject {
    Q_OBJECT

public:
    // `echoes` in text order, not overlapping; they must outlive the marker. Call start() once
    // the text is in `editor`.
    RepetitionViewMarker(QPlainTextEdit* editor, const std::vector<ShownRange>& echoes);

    // Formats the paragraphs in view, and from then on each one that comes into view.
    void start();
    // Marks `marks` (in text order; they may overlap) in place of the marks before.
    void setMarks(std::vector<ShownRange> marks);

private:
    void formatVisibleBlocks();
    void formatBlock(const QTextBlock& block);

    QPlainTextEdit* m_editor;
    const std::vector<ShownRange>& m_echoes;
    std::vector<ShownRange> m_marks;
    qsizetype m_longestMark = 0;
    std::vector<bool> m_formatted; // by paragraph number
    bool m_formatting = false;
    QTextCharFormat m_formats[2][2]; // by marked, then echo
};

} // namespace vorlane::app
