#pragma once
// Draws the marks of the marked-text window on the paragraphs that come into view
// (InViewFormatter): a long document's marks run to hundreds of thousands. Each character takes
// the background of its band and the line of the most particular kind over it
// (marks_view_style.h), of the kinds shown. (The text box boxes repeated words itself.)

#include <QList>
#include <QTextCharFormat>
#include <QTextLayout>
#include <array>

#include "app/widgets/in_view_formatter.h"
#include "marks_view_content.h"

class QPlainTextEdit;

namespace vorlane::app {

class MarksViewMarker : public InViewFormatter {
    Q_OBJECT

public:
    // `content` must outlive the marker. Call start() once the content's text is in `editor`.
    MarksViewMarker(QPlainTextEdit* editor, const MarksViewContent& content, const ShownKinds& shown);

    // Shows the kinds `shown` sets, in place of those before.
    void setShown(const ShownKinds& shown);

protected:
    QList<QTextLayout::FormatRange> blockFormats(qsizetype blockStart, qsizetype blockEnd) const override;

private:
    const MarksViewContent& m_content;
    ShownKinds m_shown;
    // By a character's code: its band (bits 0-2), its line (bits 3-5).
    std::array<QTextCharFormat, 64> m_formats;
};

} // namespace vorlane::app
