#include "sentence_view_highlighter.h"

#include <QTextBlock>
#include <algorithm>

namespace vorlane::app {

SentenceViewHighlighter::SentenceViewHighlighter(const SentenceViewContent& content, QObject* parent)
    : QSyntaxHighlighter(parent), m_content(content)
{
    for (const ReadingBand band :
        {ReadingBand::Easy, ReadingBand::Light, ReadingBand::Stronger, ReadingBand::Strongest}) {
        for (const bool underline : {false, true}) {
            QTextCharFormat& format = m_formats[static_cast<int>(band)][underline ? 1 : 0];
            if (band != ReadingBand::Easy)
                format.setBackground(bandColor(band));
            format.setFontUnderline(underline);
        }
    }
}

std::vector<ShownSentence>::const_iterator SentenceViewHighlighter::sentenceAt(qsizetype position) const
{
    // Sentences follow each other, so their ends rise with their starts.
    return std::partition_point(m_content.sentences.begin(), m_content.sentences.end(),
        [position](const ShownSentence& s) { return s.start + s.length <= position; });
}

void SentenceViewHighlighter::colour(
    qsizetype blockStart, qsizetype blockEnd, qsizetype from, qsizetype to, ReadingBand band, bool underline)
{
    from = std::max(from, blockStart);
    to = std::min(to, blockEnd);
    if (to > from && (band != ReadingBand::Easy || underline))
        setFormat(static_cast<int>(from - blockStart), static_cast<int>(to - from),
            m_formats[static_cast<int>(band)][underline ? 1 : 0]);
}

void SentenceViewHighlighter::highlightBlock(const QString& text)
{
    const qsizetype blockStart = currentBlock().position();
    const qsizetype blockEnd = blockStart + text.size();
    const auto sentencesEnd = m_content.sentences.end();
    for (auto sentence = sentenceAt(blockStart); sentence != sentencesEnd && sentence->start < blockEnd; ++sentence)
        colour(blockStart, blockEnd, sentence->start, sentence->start + sentence->length, sentence->band, false);

    const auto& words = m_content.hardWords;
    auto word = std::partition_point(
        words.begin(), words.end(), [blockStart](const ShownRange& w) { return w.start + w.length <= blockStart; });
    for (; word != words.end() && word->start < blockEnd; ++word) {
        // A word keeps the colour of each sentence it lies in (one that begins a line reaches
        // back to the line break before it, which ends the sentence before).
        const qsizetype wordEnd = word->start + word->length;
        qsizetype from = word->start;
        for (auto sentence = sentenceAt(from); from < wordEnd; ++sentence) {
            if (sentence == sentencesEnd || sentence->start >= wordEnd) {
                colour(blockStart, blockEnd, from, wordEnd, ReadingBand::Easy, true);
                break;
            }
            if (sentence->start > from)
                colour(blockStart, blockEnd, from, sentence->start, ReadingBand::Easy, true);
            const qsizetype to = std::min(wordEnd, sentence->start + sentence->length);
            colour(blockStart, blockEnd, std::max(from, sentence->start), to, sentence->band, true);
            from = to;
        }
    }
}

} // namespace vorlane::app
