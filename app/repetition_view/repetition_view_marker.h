#pragma once
// Marks the chosen entry's occurrences in the repetition view's text and underlines the echoes
// in a calm colour, on the paragraphs that come into view (InViewFormatter): a long document's
// echoes run to hundreds of thousands of ranges.

#include <QColor>
#include <QList>
#include <QTextCharFormat>
#include <QTextLayout>
#include <vector>

#include "app/widgets/in_view_formatter.h"
#include "app/widgets/text_box_lines.h"

class QPlainTextEdit;

namespace vorlane::app {

// The background of a chosen entry's occurrences, and the underline of an echo.
QColor repetitionMarkColor();
QColor echoUnderlineColor();

class RepetitionViewMarker : public InViewFormatter {
    Q_OBJECT

public:
    // `echoes` in text order, not overlapping; they must outlive the marker. Call start() once
    // the text is in `editor`.
    RepetitionViewMarker(QPlainTextEdit* editor, const std::vector<ShownRange>& echoes);

    // Marks `marks` (in text order; they may overlap) in place of the marks before.
    void setMarks(std::vector<ShownRange> marks);

protected:
    QList<QTextLayout::FormatRange> blockFormats(qsizetype blockStart, qsizetype blockEnd) const override;

private:
    const std::vector<ShownRange>& m_echoes;
    std::vector<ShownRange> m_marks;
    qsizetype m_longestMark = 0;
    QTextCharFormat m_formats[2][2]; // by marked, then echo
};

} // namespace vorlane::app
