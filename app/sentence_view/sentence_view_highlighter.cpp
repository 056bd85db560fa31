#include "sentence_view_highlighter.h"

#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

namespace vorlane::app {

namespace {

constexpr unsigned char Underlined = 4; // above the bands, 0 to 3

} // namespace

SentenceViewHighlighter::SentenceViewHighlighter(QPlainTextEdit* editor, const SentenceViewContent& content)
    : QObject(editor), m_editor(editor), m_content(content)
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

void SentenceViewHighlighter::start()
{
    m_formatted.assign(static_cast<std::size_t>(m_editor->document()->blockCount()), false);
    // Scrolling, resizing and the layout of the text all ask for an update of the view.
    connect(m_editor, &QPlainTextEdit::updateRequest, this, &SentenceViewHighlighter::formatVisibleBlocks);
    formatVisibleBlocks();
}

void SentenceViewHighlighter::formatVisibleBlocks()
{
    if (m_formatting || m_formatted.empty())
        return;
    const QScopedValueRollback formatting(m_formatting, true);
    const QWidget* view = m_editor->viewport();
    QTextBlock block = m_editor->cursorForPosition(QPoint(0, 0)).block();
    const QTextBlock last = m_editor->cursorForPosition(QPoint(view->width(), view->height())).block();
    bool formattedAny = false;
    for (; block.isValid() && block.blockNumber() <= last.blockNumber(); block = block.next()) {
        const auto number = static_cast<std::size_t>(block.blockNumber());
        if (number < m_formatted.size() && !m_formatted[number]) {
            m_formatted[number] = true;
            block.layout()->setFormats(blockFormats(block.position(), block.position() + block.length() - 1));
            formattedAny = true;
        }
    }
    // Colours and underlines take no room: the paragraphs are drawn again, not laid out again.
    if (formattedAny)
        m_editor->viewport()->update();
}

QList<QTextLayout::FormatRange> SentenceViewHighlighter::blockFormats(qsizetype blockStart, qsizetype blockEnd) const
{
    const qsizetype length = std::max<qsizetype>(blockEnd - blockStart, 0);
    // Each character's band, with the underline of a hard word above it: a word keeps the
    // colour of each sentence it lies in (one that begins a line reaches back to the line break
    // before it, which ends the sentence before).
    std::vector<unsigned char> kinds(static_cast<std::size_t>(length), 0);
    const auto mark = [&](qsizetype from, qsizetype to, const auto& set) {
        for (qsizetype at = std::max(from, blockStart); at < std::min(to, blockEnd); ++at)
            set(kinds[static_cast<std::size_t>(at - blockStart)]);
    };
    // Sentences follow each other, so their ends rise with their starts; so do the words'.
    const auto& sentences = m_content.sentences;
    auto sentence = std::partition_point(sentences.begin(), sentences.end(),
        [blockStart](const ShownSentence& s) { return s.start + s.length <= blockStart; });
    for (; sentence != sentences.end() && sentence->start < blockEnd; ++sentence) {
        const auto band = static_cast<unsigned char>(sentence->band);
        mark(sentence->start, sentence->start + sentence->length, [band](unsigned char& kind) { kind = band; });
    }
    const auto& words = m_content.hardWords;
    auto word = std::partition_point(
        words.begin(), words.end(), [blockStart](const ShownRange& w) { return w.start + w.length <= blockStart; });
    for (; word != words.end() && word->start < blockEnd; ++word)
        mark(word->start, word->start + word->length, [](unsigned char& kind) { kind |= Underlined; });

    QList<QTextLayout::FormatRange> ranges;
    for (qsizetype from = 0; from < length;) {
        const unsigned char kind = kinds[static_cast<std::size_t>(from)];
        qsizetype to = from + 1;
        while (to < length && kinds[static_cast<std::size_t>(to)] == kind)
            ++to;
        if (kind != 0)
            ranges.append(
                {static_cast<int>(from), static_cast<int>(to - from), m_formats[kind & 3][kind & Underlined ? 1 : 0]});
        from = to;
    }
    return ranges;
}

} // namespace vorlane::app
