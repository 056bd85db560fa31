#include "sentence_view_highlighter.h"

#include <algorithm>

namespace vorlane::app {

namespace {

constexpr unsigned char Underlined = 4; // above the bands, 0 to 3

} // namespace

SentenceViewHighlighter::SentenceViewHighlighter(QPlainTextEdit* editor, const SentenceViewContent& content)
    : InViewFormatter(editor), m_content(content)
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

    return formatRuns(kinds, [this](unsigned char kind) { return m_formats[kind & 3][kind & Underlined ? 1 : 0]; });
}

} // namespace vorlane::app
