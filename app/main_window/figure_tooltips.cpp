/*
 * Holds the explanations of the figures and shows the right one for the line under the mouse.
 * watch() installs the object as a label's event filter; on a tooltip event eventFilter() turns
 * the mouse position into a line with lineAt(), looks that up with figureToolTip() and shows the
 * wrapped result. The lookup goes by the caption at the start of the line, so the captions in the
 * table must match those shown in the labels.
 */
#include "figure_tooltips.h"

#include <QHelpEvent>
#include <QLabel>
#include <QLocale>
#include <QToolTip>

#include "analysis/word_frequency.h"

namespace vorlane::app {

QString figureToolTip(const QString& line)
{
    // The formulas here only describe figures worked out elsewhere and must be kept in step with
    // them. Reading age and grade level differ by 4: 10 words per sentence and 1.5 syllables per
    // word give 3.9 + 17.7 = 21.6, less 6.59 or 10.59, so 15 and 11.
    static const struct {
        const char* caption;
        const char* toolTip;
    } figures[] = {
        {"Chars",
            "Characters other than spaces and line breaks. The marks , / { } [ ] | \\ = + ( ) * ^ ~ # @ \" "
            "are not counted, nor a full stop that no space follows."},
        {"Words",
            "Runs of characters that begin after a space, a line break or one of the marks that are not "
            "counted as characters (so \"U.S.A\" is three words)."},
        {"Sentences",
            "Each . ! ? ; or : that a space follows, and each line break when \"linebreaks are "
            "sentences.\" is ticked."},
        {"Syllables",
            "Groups of vowels (a e i o u y), leaving out an e that ends a group before s or d, or at the "
            "end of a word unless an l stands before it. Each digit counts one, 0 and 7 two."},
        {"Words per sentence", "Words divided by sentences; 0 when there are none."},
        {"Characters per word", "Characters divided by words; 0 when there are none."},
        {"Syllables per word", "Syllables divided by words; 0 when there are none."},
        {"Reading age",
            "0.39 \u00d7 words per sentence + 11.8 \u00d7 syllables per word \u2212 6.59, in years, "
            "to the nearest whole number."},
        {"Grade level",
            "0.39 \u00d7 words per sentence + 11.8 \u00d7 syllables per word \u2212 10.59: the school "
            "grade, to the nearest whole number. By its formula it is 5 higher than the published "
            "Flesch-Kincaid grade (which subtracts 15.59), and it is counted on Vorlane's own words, "
            "sentences and syllables; the \"Readability\" page shows the published grades."},
        {"Readability",
            "The kind of text the reading age suits: Primer up to 5, Children's story from 6, Young "
            "adult fiction from 8, Adult fiction from 12, News article from 14, High school essay from "
            "16, College thesis from 18. (unknown) when there are no words or sentences, or between 5 "
            "and 6."},
    };
    // Takes the whole text before the first ": ", so "Words per sentence: 12" is not mistaken for
    // "Words".
    const QString caption = line.section(QLatin1String(": "), 0, 0);
    for (const auto& figure : figures) {
        // Without a ": " the section is the whole line; the length test then refuses a bare
        // "Words" that has no figure after it.
        if (caption == QLatin1String(figure.caption) && line.size() > caption.size())
            return QString::fromUtf8(figure.toolTip);
    }
    return {};
}

QString sentenceOptionToolTip()
{
    return QStringLiteral("Vorlane's own count, on the \"Document\" page. Tick it for texts with one sentence or "
                          "paragraph per line, such as lists and poems: every line break then ends a sentence.\n"
                          "Untick it for hard-wrapped prose, whose lines break inside sentences.\n"
                          "Changing it analyses the selected document again. (The \"Readability\" page reads the "
                          "text's paragraphs by its own choice, \"Paragraphs:\".)");
}

QString wordListToolTip()
{
    return QStringLiteral("The words that occur at least twice, in small letters, with their counts. A word is "
                          "taken only when a space stands before it and a space, a line break or one of ! \" , . "
                          ": ; ? after it, so the first word of a line is not listed.");
}

QString fileTooLargeToolTip()
{
    // The English locale groups the digits with commas whatever the user's own locale is, in
    // keeping with the English text.
    return QStringLiteral("The word lists are made only for documents of at most %1 characters of text.")
        .arg(QLocale(QLocale::English).toString(static_cast<qulonglong>(MaxWordListChars)));
}

// Escaping has to come before the line feeds are replaced, or the <br> tags would themselves be
// escaped and shown as text.
QString wrappedToolTip(const QString& plain)
{
    // Qt wraps a tooltip only when it is rich text.
    return QLatin1String("<p>") + plain.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"))
        + QLatin1String("</p>");
}

void FigureToolTips::watch(QLabel* label)
{
    label->installEventFilter(this);
}

// Works only for unwrapped text set at the top of the label, where each line is one spacing high.
// With top 0 and spacing 16, y = 40 gives index 2, the third line.
QString FigureToolTips::lineAt(const QLabel* label, int y)
{
    const int top = label->contentsRect().top() + label->margin();
    const int spacing = label->fontMetrics().lineSpacing();
    if (y < top || spacing <= 0)
        return {};
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    const qsizetype index = (y - top) / spacing;
    // A label can be taller than its text, so a point below the last line gives an empty string.
    return index < lines.size() ? lines[index] : QString();
}

bool FigureToolTips::eventFilter(QObject* watched, QEvent* event)
{
    auto* label = qobject_cast<QLabel*>(watched);
    if (label == nullptr || event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    const auto* help = static_cast<QHelpEvent*>(event);
    // The event's position is relative to the label, as lineAt() expects; showText() below needs
    // the global one.
    const QString toolTip = figureToolTip(lineAt(label, help->pos().y()));
    // Moving from an explained line to one without a text must take the old tooltip away.
    if (toolTip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), wrappedToolTip(toolTip), label);
    // The event ends here even when nothing was shown, so the label does not handle it as well.
    return true;
}

} // namespace vorlane::app
