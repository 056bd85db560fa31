#include "standard_page.h"

#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

#include "figure_tooltips.h"

namespace vorlane::app {

const StandardRow StandardRows[14] = {
    {"lblStdSentences", "Sentences",
        "Sentences as a reader sees them: Unicode sentence boundaries, which keep \"Mr. Brown\" together, within "
        "paragraphs (each line when \"linebreaks are sentences.\" is ticked, else the lines up to a blank line). "
        "Headings count as sentences; lines without a word do not."},
    {"lblStdWords", "Words",
        "Words of letters or digits as a reader sees them: \"don't\" is one word, \"well-known\" two, and a lone "
        "quote mark or dash is none."},
    {"lblStdSyllables", "Syllables",
        "Syllables from the CMU Pronouncing Dictionary; a spelling rule counts the words it does not hold, and a "
        "number counts one."},
    {"lblStdPolysyllables", "Polysyllables", "Words of three or more syllables (Gunning Fog and SMOG use them)."},
    {"lblStdLetters", "Letters", "Letters of the words (Coleman-Liau uses them)."},
    {"lblStdCharacters", "Characters", "Letters and digits of the words (ARI uses them)."},
    {"lblStdLongWords", "Long words", "Words of more than six letters (LIX uses them)."},
    {"lblStdReadingEase", "Flesch Reading Ease",
        "206.835 \u2212 1.015 \u00d7 words per sentence \u2212 84.6 \u00d7 syllables per word. Higher is easier: "
        "90 to 100 very easy (age 11), 60 to 70 plain English (ages 13 to 15), 30 to 50 hard (college), below 30 "
        "very hard (graduates). Used by style guides, plain-language rules and US insurance law."},
    {"lblStdFleschKincaid", "Flesch-Kincaid grade",
        "0.39 \u00d7 words per sentence + 11.8 \u00d7 syllables per word \u2212 15.59: the US school grade that can "
        "read the text. Grade 8 or below suits the general public. The grade most tools report; Vorlane's own grade "
        "level on the \"Document\" page is 5 higher by its formula, and counted on its own words and sentences."},
    {"lblStdGunningFog", "Gunning Fog",
        "0.4 \u00d7 (words per sentence + 100 \u00d7 polysyllables per word): the years of schooling needed to "
        "read the text at first sight. Above 12 is hard for a wide audience; popular magazines score 8 to 10. "
        "Used for business and news writing."},
    {"lblStdSmog", "SMOG",
        "1.043 \u00d7 \u221a(polysyllables \u00d7 30 / sentences) + 3.1291: the grade needed to understand the "
        "text fully. The usual measure for health information and patient leaflets, which aim at grade 6 to 8."},
    {"lblStdColemanLiau", "Coleman-Liau",
        "0.0588 \u00d7 letters per 100 words \u2212 0.296 \u00d7 sentences per 100 words \u2212 15.8: a US school "
        "grade from letters instead of syllables. Used in education and by some US state agencies."},
    {"lblStdAri", "ARI",
        "Automated Readability Index: 4.71 \u00d7 characters per word + 0.5 \u00d7 words per sentence \u2212 "
        "21.43, a US school grade. Made for US Air Force technical manuals."},
    {"lblStdLix", "LIX",
        "Words per sentence + the percentage of words longer than six letters. Below 30 very easy (children's "
        "books), about 40 plain (fiction, newspapers), above 50 hard (official and specialist texts). Common in "
        "Scandinavia and for texts in other languages."},
};

QStringList standardRowValues(const StandardFigures& figures)
{
    const QLocale locale;
    const StandardCounts& c = figures.counts;
    QStringList values;
    for (const std::int64_t count :
        {c.sentences, c.words, c.syllables, c.polysyllables, c.letters, c.characters, c.longWords})
        values << locale.toString(static_cast<qlonglong>(count));
    const StandardScores& s = figures.scores;
    for (const std::optional<double>& score :
        {s.fleschReadingEase, s.fleschKincaidGrade, s.gunningFog, s.smog, s.colemanLiau, s.ari, s.lix}) {
        // -0.00 would read as a negative grade.
        values << (score ? locale.toString(std::abs(*score) < 0.005 ? 0.0 : *score, 'f', 2) : QStringLiteral("none"));
    }
    return values;
}

QString notEnglishNote()
{
    return QStringLiteral("These measures are made for English: fewer than half of this document's words are in "
                          "the English dictionary.");
}

StandardPage::StandardPage(QWidget* parent) : QWidget(parent)
{
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("sbStandard"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* inside = new QWidget;
    auto* grid = new QGridLayout(inside);
    grid->setContentsMargins(8, 4, 4, 4);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(0);
    m_note = new QLabel(notEnglishNote());
    m_note->setObjectName(QStringLiteral("lblStdNotEnglish"));
    m_note->setWordWrap(true);
    QFont italic = m_note->font();
    italic.setItalic(true);
    m_note->setFont(italic);
    m_note->setVisible(false);
    grid->addWidget(m_note, 0, 0, 1, 2);
    for (int row = 0; row < 14; ++row) {
        const StandardRow& info = StandardRows[row];
        const QString toolTip = wrappedToolTip(QString::fromUtf8(info.toolTip));
        auto* caption = new QLabel(QString::fromUtf8(info.caption));
        caption->setToolTip(toolTip);
        auto* value = new QLabel;
        value->setObjectName(QLatin1String(info.name));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setToolTip(toolTip);
        if (row == 7) // a gap between the counts and the scores
            grid->setRowMinimumHeight(row + 1, caption->sizeHint().height() + 6);
        grid->addWidget(caption, row + 1, 0, Qt::AlignBottom);
        grid->addWidget(value, row + 1, 1, Qt::AlignBottom);
        m_values[row] = value;
    }
    grid->setRowStretch(15, 1);
    scroll->setWidget(inside);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

void StandardPage::setFigures(const std::optional<StandardFigures>& figures)
{
    const QStringList values = figures ? standardRowValues(*figures) : QStringList();
    for (int row = 0; row < 14; ++row)
        m_values[row]->setText(row < values.size() ? values[row] : QString());
    m_note->setVisible(figures && !figures->mostlyEnglish);
}

} // namespace vorlane::app
