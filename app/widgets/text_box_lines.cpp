#include "text_box_lines.h"

#include <string>

#include "analysis/display_text.h"

namespace vorlane::app {

namespace {

// Makes each CR LF, CR and LF one "\n" in place; returns the number of line breaks.
qsizetype unifyLineBreaks(QString& text)
{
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
    if (unifyLineBreaks(text) >= MaxTextBoxParagraphs)
        gatherParagraphs(text);
    return text;
}

} // namespace vorlane::app
