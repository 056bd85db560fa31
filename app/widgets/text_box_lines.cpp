/*
 * Decodes a document's bytes into text box text and maps byte offsets to positions in it.
 * textBoxLines() unifies the line breaks first, since their count decides whether paragraphs are
 * gathered. ShownPositions repeats the same counting on the raw bytes, so a change to how either
 * one counts breaks must be made in both.
 */
#include "text_box_lines.h"

#include <algorithm>
#include <string>

#include "analysis/display_text.h"

namespace vorlane::app {

namespace {

// Makes each CR LF, CR and LF one "\n" in place; returns the number of line breaks.
qsizetype unifyLineBreaks(QString& text)
{
    // Writing in place works because the write pointer never passes the read pointer. "a\r\nb\rc"
    // becomes "a\nb\nc" with 2 breaks.
    qsizetype breaks = 0;
    QChar* out = text.data();
    const QChar* in = out;
    const QChar* const end = in + text.size();
    while (in != end) {
        QChar c = *in++;
        if (c == u'\r') {
            if (in != end && *in == u'\n')
                ++in;
            c = u'\n';
        }
        if (c == u'\n')
            ++breaks;
        *out++ = c;
    }
    text.truncate(out - text.constData());
    return breaks;
}

void gatherParagraphs(QString& text)
{
    QChar* const begin = text.data();
    QChar* const end = begin + text.size();
    const QChar* paragraphStart = begin;
    for (QChar* c = begin; c != end; ++c) {
        if (*c != u'\n')
            continue;
        // With lines of 9 characters, the break at index 1999 becomes a separator and the one at
        // 2009 stays, starting the next paragraph there.
        if (c - paragraphStart >= MinGatheredParagraph)
            paragraphStart = c + 1;
        else
            *c = QChar::LineSeparator;
    }
}

} // namespace

QString textBoxLines(std::string_view bytes)
{
    const std::string utf8 = displayUtf8(bytes);
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    // N breaks make N + 1 lines, hence >= for "more than" the limit.
    if (unifyLineBreaks(text) >= MaxTextBoxParagraphs)
        gatherParagraphs(text);
    return text;
}

qsizetype ShownPositions::at(std::uint64_t offset)
{
    const auto target = static_cast<std::size_t>(std::min<std::uint64_t>(offset, m_bytes.size()));
    while (m_offset < target) {
        if (m_bytes[m_offset] == '\r' && m_offset + 1 < m_bytes.size() && m_bytes[m_offset + 1] == '\n') {
            m_offset += 2; // the LF adds nothing to the break its CR stands for
            ++m_position;
            continue;
        }
        const std::size_t length = validUtf8Length(m_bytes, m_offset);
        // An offset inside a sequence is stepped over, giving the position after that character.
        m_offset += length == 0 ? 1 : length;
        m_position += length == 4 ? 2 : 1;
    }
    return m_position;
}

} // namespace vorlane::app
