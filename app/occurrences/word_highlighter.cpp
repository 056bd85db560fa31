/*
 * Marks each whole-word match in a block by laying one fixed blue, bold format over the ranges
 * that wholeWordPositions returns for the current word.
 */
#include "word_highlighter.h"

#include "word_highlights.h"

namespace vorlane::app {

WordHighlighter::WordHighlighter(QObject* parent) : QSyntaxHighlighter(parent)
{
    m_blueBold.setForeground(QColor(0, 0, 255));
    m_blueBold.setFontWeight(QFont::Bold);
}

void WordHighlighter::highlightBlock(const QString& text)
{
    const int length = static_cast<int>(m_word.size());
    for (const qsizetype position : wholeWordPositions(text, m_word))
        setFormat(static_cast<int>(position), length, m_blueBold);
}

} // namespace vorlane::app
