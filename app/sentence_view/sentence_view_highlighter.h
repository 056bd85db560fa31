#pragma once
// Colours each sentence of the sentence view by its reading band and underlines its hard
// words. Only the paragraphs that come into view are formatted: marking every paragraph of a
// long document as its text goes in would hold the GUI thread for tens of milliseconds.

#include <QObject>
#include <QTextCharFormat>
#include <QTextLayout>
#include <vector>

#include "sentence_view_content.h"

class QPlainTextEdit;
class QTextBlock;

namespace vorlane::app {

class SentenceViewHighlighter : public QObject {
    Q_OBJECT

public:
    // `content` must outlive the highlighter. Call start() once the content's text is in `editor`.
    SentenceViewHighlighter(QPlainTextEdit* editor, const SentenceViewContent& content);

    // Formats the paragraphs in view, and from then on each one that comes into view.
    void start();

    // The formats of the paragraph [blockStart, blockEnd) of the content's text, positions
    // counted from its start.
    QList<QTextLayout::FormatRange> blockFormats(qsizetype blockStart, qsizetype blockEnd) const;

private:
    void formatVisibleBlocks();

    QPlainTextEdit* m_editor;
    const SentenceViewContent& m_content;
    std::vector<bool> m_formatted; // by paragraph number
    bool m_formatting = false;
    QTextCharFormat m_formats[4][2]; // by band, then underlined
};

} // namespace vorlane::app
