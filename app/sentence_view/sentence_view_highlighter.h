#pragma once
// Colours each sentence of the sentence view by its reading band and underlines its hard
// words, paragraph by paragraph as the text box lays them out.

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include "sentence_view_content.h"

namespace vorlane::app {

class SentenceViewHighlighter : public QSyntaxHighlighter {
    Q_OBJECT

public:
    // `content` must outlive the highlighter's document.
    SentenceViewHighlighter(const SentenceViewContent& content, QObject* parent = nullptr);

protected:
    void highlightBlock(const QString& text) override;

private:
    // The sentence that holds `position`, or the first one after it.
    std::vector<ShownSentence>::const_iterator sentenceAt(qsizetype position) const;
    void colour(
        qsizetype blockStart, qsizetype blockEnd, qsizetype from, qsizetype to, ReadingBand band, bool underline);

    const SentenceViewContent& m_content;
    QTextCharFormat m_formats[4][2]; // by band, then underlined
};

} // namespace vorlane::app
