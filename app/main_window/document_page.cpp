/*
 * Builds the page of figures and notes, then fills it on demand. The constructor lays out a
 * scrolling column and hands the two figure labels to FigureToolTips, which explains the line
 * under the mouse. The other methods only change labels made there. setCaptions() and
 * showInPlaceOfFigures() write to the same two labels, so the later call decides what is seen.
 */
#include "document_page.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "analysis/document_analysis.h"
#include "analysis/standard/verdict.h"
#include "figure_tooltips.h"

namespace vorlane::app {

namespace {

QLabel* boldLabel(const char* name, const QString& caption)
{
    auto* label = new QLabel(caption);
    label->setObjectName(QLatin1String(name));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QLabel* figureLabel(const char* name)
{
    auto* label = new QLabel;
    label->setObjectName(QLatin1String(name));
    // Top alignment matters beyond looks: FigureToolTips::lineAt() counts lines down from the top
    // of the label, and centred text would make it pick the wrong one.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Leaves a bare line feed between lines, which is also where FigureToolTips::lineAt() splits the
// label's text.
QString withLineFeeds(QString lines)
{
    return lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

} // namespace

QString ownCountText()
{
    return QStringLiteral("Vorlane's own count. The Readability page counts as a reader does.");
}

QString ownCountToolTip()
{
    // "Plus 5" has to agree with the grade level in figureToolTip(), which subtracts 10.59 where
    // the published formula subtracts 15.59. The line feed in this text becomes a <br> in
    // wrappedToolTip().
    return QStringLiteral(
        "These figures follow Vorlane's own rules: a sentence ends at each . ! ? ; or : before a space (and at each "
        "line break while \"linebreaks are sentences.\" is ticked), a word begins after a space, and a syllable is a "
        "group of vowels. Its grade level is the Flesch-Kincaid formula plus 5.\n"
        "The Readability page counts sentences, words and syllables as a reader sees them (Unicode text "
        "segmentation and a pronouncing dictionary) and gives the published scores on them.");
}

DocumentPage::DocumentPage(QWidget* parent) : QWidget(parent)
{
    m_textEndsNote = new QLabel;
    m_textEndsNote->setObjectName(QStringLiteral("lblTextEnds"));
    m_textEndsNote->setWordWrap(true);
    m_textEndsNote->setTextFormat(Qt::PlainText);
    m_textEndsNote->setContentsMargins(8, 4, 4, 2);
    QFont italic = m_textEndsNote->font();
    italic.setItalic(true);
    m_textEndsNote->setFont(italic);
    m_textEndsNote->setVisible(false);
    // The note made above stays outside this scroll area, so it remains in view while the figures
    // scroll.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("sbDocument"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* inside = new QWidget;
    auto* column = new QVBoxLayout(inside);
    column->setContentsMargins(8, 4, 8, 4);
    column->setSpacing(3);
    m_statistics = figureLabel("lblStats");
    m_readability = figureLabel("lblReadability");
    m_ownCount = new QLabel(ownCountText());
    m_ownCount->setObjectName(QStringLiteral("lblOwnCount"));
    m_ownCount->setWordWrap(true);
    m_ownCount->setToolTip(wrappedToolTip(ownCountToolTip()));
    m_ownCount->setForegroundRole(QPalette::PlaceholderText);
    // The note is converted with an explicit length, so the conversion does not look for a
    // terminating NUL.
    m_notEnglish
        = new QLabel(QString::fromUtf8(notEnglishNote().data(), static_cast<qsizetype>(notEnglishNote().size())));
    m_notEnglish->setObjectName(QStringLiteral("lblDocNotEnglish"));
    m_notEnglish->setWordWrap(true);
    QFont bold = m_notEnglish->font();
    bold.setBold(true);
    m_notEnglish->setFont(bold);
    m_notEnglish->hide();
    column->addWidget(boldLabel("Label2", QStringLiteral("Statistics")));
    column->addWidget(m_statistics);
    column->addSpacing(4);
    column->addWidget(boldLabel("Label1", QStringLiteral("Vorlane Readability")));
    column->addWidget(m_readability);
    column->addSpacing(6);
    column->addWidget(m_ownCount);
    column->addWidget(m_notEnglish);
    // The stretch takes up spare height, so the labels stay together at the top of a tall page.
    column->addStretch(1);
    scroll->setWidget(inside);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_textEndsNote);
    layout->addWidget(scroll, 1);

    // Owned by the page, so the event filter lives as long as the labels it watches.
    auto* toolTips = new FigureToolTips(this);
    toolTips->setObjectName(QStringLiteral("figureToolTips"));
    toolTips->watch(m_statistics);
    toolTips->watch(m_readability);
}

void DocumentPage::setCaptions(const QString& statistics, const QString& readability)
{
    // Also undoes the wrapping that showInPlaceOfFigures() turns on. With wrapping on, one figure
    // could fill two rows and lineAt() would no longer find the right line.
    m_statistics->setWordWrap(false); // the figures' lines are cut, not wrapped, as they always were
    m_statistics->setText(withLineFeeds(statistics));
    m_readability->setText(withLineFeeds(readability));
}

void DocumentPage::showNotEnglish(bool shown)
{
    m_notEnglish->setVisible(shown);
}

// Uses the same label as showNotEnglish(), which changes only its visibility: a text set here
// replaces the one from the constructor.
void DocumentPage::showLanguageNote(const QString& note)
{
    m_notEnglish->setText(note);
    m_notEnglish->setVisible(!note.isEmpty());
}

void DocumentPage::showTextEndsNote(std::optional<std::uint64_t> offset)
{
    // Tests whether an offset is present, not its value, so a text that ends at offset 0 still
    // gets its note.
    m_textEndsNote->setText(offset ? QString::fromStdString(textEndsAtNote(*offset)) : QString());
    m_textEndsNote->setVisible(offset.has_value());
}

void DocumentPage::showInPlaceOfFigures(const QString& text)
{
    // Must come first: setCaptions() empties both labels but also turns wrapping off, which the
    // next line turns on again for the message.
    setCaptions(QString(), QString());
    m_statistics->setWordWrap(true);
    m_statistics->setText(text);
}

} // namespace vorlane::app
