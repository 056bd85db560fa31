/*
 * Builds a two-column grid of captions and values once from the measure table, then only changes
 * the value texts. The constructor and standardRowValues() both walk standardPageMeasures(), so
 * index n in m_values and index n in the texts mean the same measure; another order or filter in
 * one of them would put values beside the wrong captions. setFigures() joins the two and also
 * switches the note.
 */
#include "standard_page.h"

#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

#include "figure_tooltips.h"

namespace vorlane::app {

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Tries the types a value can hold one after another; a value of none of them ends as "none". A
// score of -0.004 is set to 0.0 first and shows as 0.00, while -0.006 keeps its sign and shows as
// -0.01.
QString valueText(const MeasureValue& value, const QLocale& locale)
{
    if (const auto* count = std::get_if<std::int64_t>(&value))
        return locale.toString(static_cast<qlonglong>(*count));
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? QStringLiteral("yes") : QStringLiteral("no");
    // -0.00 would read as a negative grade.
    if (const auto* score = std::get_if<double>(&value))
        return locale.toString(std::abs(*score) < 0.005 ? 0.0 : *score, 'f', 2);
    if (const auto* text = std::get_if<std::string>(&value))
        return QString::fromStdString(*text);
    return QStringLiteral("none");
}

} // namespace

std::vector<const Measure*> standardPageMeasures()
{
    std::vector<const Measure*> measures;
    // Taken by reference because the addresses are kept: the pointers lead into the table itself
    // and hold only as long as it does.
    for (const Measure& measure : standardMeasures()) {
        if (!measure.pageControl.empty())
            measures.push_back(&measure);
    }
    return measures;
}

QStringList standardRowValues(const StandardFigures& figures)
{
    const QLocale locale;
    QStringList values;
    for (const Measure* measure : standardPageMeasures())
        values << valueText(measureValue(*measure, figures), locale);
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
    // The inside follows the page's width, which lets the note wrap; with the horizontal bar off,
    // wider content could not be scrolled to.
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
    const Measure* previous = nullptr;
    // Row 0 belongs to the note, across both columns.
    int row = 1;
    for (const Measure* measure : standardPageMeasures()) {
        const QString toolTip = wrappedToolTip(fromUtf8(measure->about));
        auto* caption = new QLabel(fromUtf8(measure->caption));
        caption->setToolTip(toolTip);
        auto* value = new QLabel;
        value->setObjectName(fromUtf8(measure->pageControl));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setToolTip(toolTip);
        // The cells are aligned to the bottom, so the added height falls above the text: a caption
        // 16 pixels high gets a row of at least 22, with 6 free over it. The first row has no
        // previous measure and gets no gap.
        if (previous && previous->format != measure->format) // a gap between the counts and the scores
            grid->setRowMinimumHeight(row, caption->sizeHint().height() + 6);
        grid->addWidget(caption, row, 0, Qt::AlignBottom);
        grid->addWidget(value, row, 1, Qt::AlignBottom);
        m_values.push_back(value);
        previous = measure;
        ++row;
    }
    // The empty row after the last measure takes the spare height, which keeps the others together
    // at the top.
    grid->setRowStretch(row, 1);
    scroll->setWidget(inside);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

void StandardPage::setFigures(const std::optional<StandardFigures>& figures)
{
    // Without figures the list is empty, and value() gives an empty string for an index past its
    // end, so the loop below clears the labels.
    const QStringList values = figures ? standardRowValues(*figures) : QStringList();
    for (std::size_t row = 0; row < m_values.size(); ++row)
        m_values[row]->setText(values.value(static_cast<qsizetype>(row)));
    m_note->setVisible(figures && !figures->mostlyEnglish);
}

} // namespace vorlane::app
