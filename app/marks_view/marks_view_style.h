#pragma once
// How the marked-text window draws each kind of mark, so that every kind reads apart from the
// others by its shape, not by colour alone, and the text stays black and legible on a band:
// hard sentences as the sentence view's band colours behind the text (a sentence above the
// target alone in a lilac of its own); long words underlined, adverbs dotted, qualifiers
// dashed, wordy phrases dash-dotted, passive voice waved, echoes dash-dot-dotted; repeated
// words and phrases in a thin teal box (MarksTextBox). Lines and boxes take no room, so the text
// is not laid out again when a kind is shown or hidden. (A line over the words would sit just
// under the line of text above and read as its underline.)

#include <QColor>
#include <QIcon>
#include <QPen>
#include <QSize>
#include <QTextCharFormat>

#include "analysis/findings/marks.h"

namespace vorlane::app {

// The background of a band mark: its band's colour, or the lilac of a sentence marked only for
// being above the target.
QColor markBandColor(SentenceBand band, bool aboveTarget);

// The line a kind other than the bands and repeated words draws under the words, in its style
// and colour.
struct MarkLine {
    QTextCharFormat::UnderlineStyle style = QTextCharFormat::NoUnderline;
    QColor color;
};
MarkLine markLineOf(MarkKind kind);

// The box around repeated words and phrases.
QPen repeatedOutline();

// Where one character lies under marks of several kinds, the line of the kind first here is
// drawn (the more particular finding over the broader one); repeated words' box is drawn with
// any of them.
inline constexpr MarkKind UnderlinePriority[]
    = {MarkKind::Passive, MarkKind::Wordy, MarkKind::Qualifier, MarkKind::Adverb, MarkKind::Echo, MarkKind::LongWord};

// A small sample of the kind as the text shows it, for the side panel, at the widget's
// device pixel ratio `ratio`; its size in the widget's pixels.
QIcon markKindIcon(MarkKind kind, const QFont& font, qreal ratio);
QSize markKindIconSize(const QFont& font);

} // namespace vorlane::app
