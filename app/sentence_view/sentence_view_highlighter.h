#pragma once
// Colours each sentence of the sentence view by its reading band and underlines its hard
// words, on the paragraphs that come into view (InViewFormatter).

#include <QList>
#include <QTextCharFormat>
#include <QTextLayout>

#include "app/widgets/in_view_formatter.h"
#include "sentence_view_content.h"

class QPlainTextEdit;

namespace vorlane::app {

class SentenceViewHighlighter : public InViewFormatter {
    Q_OBJECT

public:
    // `content` must outlive the highlighter. Call start() once the content's text is in `editor`.
    SentenceViewHighlighter(QPlainTextEdit* editor, const SentenceViewContent& content);

protected:
    QList<QTextLayout::FormatRange> blockFormats(qsizetype blockStart, qsizetype blockEnd) const override;

private:
    const SentenceViewContent& m_content;
    QTextCharFormat m_formats[4][2]; // by band, then underlined
};

} // namespace vorlane::app
