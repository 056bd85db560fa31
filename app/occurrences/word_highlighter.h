#pragma once
// Shows every whole-word occurrence of one word in a text document in pure blue, bold.

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

namespace vorlane::app {

// Formats a paragraph when it is laid out rather than editing the document's characters:
// half a million marks cost a fraction of a second this way, against seconds of format
// edits. Edits the user makes are marked again as they are typed. A paragraph ends at a line
// break, which is never part of a word, so finding the word paragraph by paragraph finds the
// same occurrences as one search of the whole text.
class WordHighlighter : public QSyntaxHighlighter {
    Q_OBJECT

public:
    explicit WordHighlighter(QObject* parent = nullptr);

    // The word to mark; takes effect for text set afterwards, or at rehighlight().
    void setWord(const QString& word) { m_word = word; }

protected:
    void highlightBlock(const QString& text) override;

private:
    QString m_word;
    QTextCharFormat m_blueBold;
};

} // namespace vorlane::app
