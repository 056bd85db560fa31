#pragma once
// Character formats for a plain-text box, laid on each paragraph only when it comes into view.
// Formatting every paragraph of a long document as its text goes in would hold the GUI thread
// for tens of milliseconds (its hundreds of thousands of marks, for seconds); the paragraphs in
// view take a fraction of a millisecond. The sentence view's bands and the repetition view's
// marks are drawn this way; a subclass says what each paragraph's formats are.

#include <QList>
#include <QObject>
#include <QTextCharFormat>
#include <QTextLayout>
#include <vector>

class QPlainTextEdit;

namespace vorlane::app {

class InViewFormatter : public QObject {
    Q_OBJECT

public:
    // A child of `editor`. Call start() once the text is in it.
    explicit InViewFormatter(QPlainTextEdit* editor);

    // Formats the paragraphs in view, and from then on each one that comes into view.
    void start();

protected:
    // The formats of the paragraph that spans [blockStart, blockEnd) of the box's text (its
    // paragraph end left out), each range's start counted from the paragraph's start.
    virtual QList<QTextLayout::FormatRange> blockFormats(qsizetype blockStart, qsizetype blockEnd) const = 0;

    // The paragraphs holding [start, start + length) (at least the one at `start`) are
    // formatted again when next in view.
    void formatAgain(qsizetype start, qsizetype length);
    // Formats the paragraphs in view that are not formatted yet.
    void formatVisibleBlocks();

private:
    QPlainTextEdit* m_editor;
    std::vector<bool> m_formatted; // by paragraph number
    bool m_formatting = false;
};

// The runs of equal kinds in `kinds` (one a character) as format ranges: kind 0 stays
// unformatted, any other takes `formatOf(kind)`.
template <typename FormatOf>
QList<QTextLayout::FormatRange> formatRuns(const std::vector<unsigned char>& kinds, const FormatOf& formatOf)
{
    QList<QTextLayout::FormatRange> ranges;
    const auto length = static_cast<qsizetype>(kinds.size());
    for (qsizetype from = 0; from < length;) {
        const unsigned char kind = kinds[static_cast<std::size_t>(from)];
        qsizetype to = from + 1;
        while (to < length && kinds[static_cast<std::size_t>(to)] == kind)
            ++to;
        if (kind != 0)
            ranges.append({static_cast<int>(from), static_cast<int>(to - from), formatOf(kind)});
        from = to;
    }
    return ranges;
}

} // namespace vorlane::app
