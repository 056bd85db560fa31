/*
 * Turns one document's figures into pictures whose items can be chosen together with the rows of a
 * table. Each show method stores its data first and then hands the base class a table made from
 * it; painting and item rectangles later work from the same stored data. In the graph and the
 * strip, itemOfRow() and rowOfItem() translate between the two numberings, with -1 where there is
 * no counterpart. The strip works out its layout anew for each question from the rectangle it has.
 */
#include "picture_views.h"

#include <QPainter>

#include "pictures/graph_painter.h"
#include "pictures/sentence_painters.h"

namespace vorlane::app {

namespace {

// A point's place, as a square a unit wide around it.
QRectF pointRect(const QPointF& at, qreal unit)
{
    // `at` is the middle of the square: (50, 20) with a unit of 10 gives x 45, y 15 and sides of
    // 10.
    return {at.x() - unit / 2, at.y() - unit / 2, unit, unit};
}

} // namespace

DocumentGraphView::DocumentGraphView(GraphKind kind, QWidget* parent) : PictureView(parent), m_kind(kind)
{
    setObjectName(kind == GraphKind::Fry ? QStringLiteral("pbFryGraph") : QStringLiteral("pbRaygorGraph"));
    showDocument({}, std::nullopt);
}

void DocumentGraphView::showDocument(const QString& name, const std::optional<GraphSamples>& samples)
{
    m_name = name;
    m_samples = samples;
    setTable(graphTable(readabilityGraph(m_kind), samples));
}

// A point's index here is its item number, and itemRectsIn() keeps that order. Three samples give
// items 0 to 2 and their average item 3; a text counted whole gives item 0 alone.
std::vector<GraphPoint> DocumentGraphView::points() const
{
    std::vector<GraphPoint> points;
    if (!m_samples)
        return points;
    // A text counted whole has one point: its sample is the text.
    if (m_samples->sampled) {
        for (const GraphSample& sample : m_samples->samples)
            points.push_back(samplePoint(m_kind, sample));
    }
    points.push_back(graphPoint(m_kind, *m_samples));
    return points;
}

int DocumentGraphView::itemOfRow(int row) const
{
    if (!m_samples)
        return -1;
    // With samples, points and table rows run in the same order, so the number is the same; a row
    // past the last point has no item.
    if (m_samples->sampled)
        return row >= 0 && row < itemCount() ? row : -1;
    // The single item 0 belongs to the table's last row: of three rows, row 2 gives 0 and the
    // others -1.
    return row == static_cast<int>(table().rows.size()) - 1 ? 0 : -1;
}

int DocumentGraphView::rowOfItem(int item) const
{
    if (!m_samples || item < 0 || item >= itemCount())
        return -1;
    return m_samples->sampled ? item : static_cast<int>(table().rows.size()) - 1;
}

QString DocumentGraphView::itemText(int item) const
{
    const int row = rowOfItem(item);
    if (row < 0)
        return {};
    const std::vector<std::string>& cells = table().rows[static_cast<std::size_t>(row)];
    // Cells 0, 2, 3 and 4 are read below; a shorter row falls back to the base class's text.
    if (cells.size() < 5)
        return PictureView::itemText(item);
    const auto text
        = [](const std::string& cell) { return QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size())); };
    // One arg() call with all four texts fills the places in a single pass, so a % sign in a cell
    // is not taken for a place.
    QString said = QStringLiteral("%1: %2 %3 and %4 sentences")
                       .arg(text(cells[0]), text(cells[2]),
                           m_kind == GraphKind::Fry ? QStringLiteral("syllables") : QStringLiteral("long words"),
                           text(cells[3]));
    if (!cells[4].empty()) {
        // Digits alone are a grade: "4" adds ", grade 4", while other wording follows the comma as
        // it stands.
        const bool grade = cells[4].find_first_not_of("0123456789") == std::string::npos;
        said += (grade ? QStringLiteral(", grade ") : QStringLiteral(", ")) + text(cells[4]);
    }
    return said;
}

void DocumentGraphView::paintPicture(QPainter& painter, const QRectF& area) const
{
    pictures::paintDocumentGraph(painter, area, m_kind, m_name, m_samples, unit());
}

std::vector<QRectF> DocumentGraphView::itemRectsIn(const QRectF& area) const
{
    const pictures::GraphLayout layout = pictures::graphLayout(m_kind, area, unit());
    std::vector<QRectF> rects;
    for (const GraphPoint& point : points())
        rects.push_back(pointRect(layout.at(point), unit()));
    return rects;
}

SentenceHistogramView::SentenceHistogramView(Of of, QWidget* parent) : PictureView(parent), m_of(of)
{
    setObjectName(of == Of::Grades ? QStringLiteral("pbGradeHistogram") : QStringLiteral("pbLengthHistogram"));
    showSentences({}, {});
}

void SentenceHistogramView::showSentences(const QString& name, std::vector<SentenceMark> marks)
{
    m_name = name;
    m_marks = std::move(marks);
    setTable(m_of == Of::Grades ? gradeHistogramTable(gradeHistogram(m_marks))
                                : lengthHistogramTable(lengthHistogram(m_marks)));
}

void SentenceHistogramView::paintPicture(QPainter& painter, const QRectF& area) const
{
    if (m_of == Of::Grades)
        pictures::paintGradeHistogram(painter, area, m_marks, m_name, unit());
    else
        pictures::paintLengthHistogram(painter, area, m_marks, m_name, unit());
}

std::vector<QRectF> SentenceHistogramView::itemRectsIn(const QRectF& area) const
{
    return m_of == Of::Grades ? pictures::gradeHistogramSlots(m_marks, area, unit())
                              : pictures::lengthHistogramSlots(m_marks, area, unit());
}

SentenceStripView::SentenceStripView(QWidget* parent) : PictureView(parent)
{
    setObjectName(QStringLiteral("pbSentenceStrip"));
    setOpensItems(true, true);
    showSentences({}, {});
}

void SentenceStripView::showSentences(const QString& name, std::vector<SentenceMark> marks)
{
    m_name = name;
    m_marks = std::move(marks);
    setTable(sentenceStripTable(m_marks));
}

pictures::SentenceRange SentenceStripView::sentencesOf(int item) const
{
    if (item < 0 || item >= itemCount())
        return {};
    // The layout is made for the widget's present rectangle and unit, so a cell number has its
    // meaning only at that size.
    return pictures::stripLayout(m_marks.size(), QRectF(rect()), unit()).sentencesOf(static_cast<std::size_t>(item));
}

int SentenceStripView::itemOfRow(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_marks.size()))
        return -1;
    return static_cast<int>(
        pictures::stripLayout(m_marks.size(), QRectF(rect()), unit()).cellOf(static_cast<std::size_t>(row)));
}

// Not a full inverse of itemOfRow(): if a cell holds rows 40 to 44, row 42 leads to that cell, but
// the cell leads back to row 40.
int SentenceStripView::rowOfItem(int item) const
{
    const pictures::SentenceRange range = sentencesOf(item);
    return range.count > 0 ? static_cast<int>(range.first) : -1;
}

QString SentenceStripView::itemText(int item) const
{
    const pictures::SentenceRange range = sentencesOf(item);
    if (range.count <= 1)
        return PictureView::itemText(item);
    std::size_t hard = 0;
    for (std::size_t i = range.first; i < range.first + range.count; ++i)
        hard += m_marks[i].band == ReadingBand::Stronger || m_marks[i].band == ReadingBand::Strongest ? 1 : 0;
    // Indexes count from 0 and the text from 1: first 10 and count 5 read "Sentences 11 to 15".
    return QStringLiteral("Sentences %1 to %2: %3 of them at grade 12 and over")
        .arg(range.first + 1)
        .arg(range.first + range.count)
        .arg(hard);
}

void SentenceStripView::paintPicture(QPainter& painter, const QRectF& area) const
{
    pictures::paintSentenceStrip(painter, area, m_marks, m_name, unit());
}

std::vector<QRectF> SentenceStripView::itemRectsIn(const QRectF& area) const
{
    const pictures::StripLayout layout = pictures::stripLayout(m_marks.size(), area, unit());
    std::vector<QRectF> rects;
    rects.reserve(layout.cellCount());
    for (std::size_t cell = 0; cell < layout.cellCount(); ++cell)
        rects.push_back(layout.cellRect(cell));
    return rects;
}

int SentenceStripView::itemAbove(int item) const
{
    const auto columns = static_cast<int>(pictures::stripLayout(m_marks.size(), QRectF(rect()), unit()).columns);
    // With 10 columns item 23 goes to 13, and item 7, in the top row, stays where it is.
    return item >= columns ? item - columns : item;
}

int SentenceStripView::itemBelow(int item) const
{
    const auto columns = static_cast<int>(pictures::stripLayout(m_marks.size(), QRectF(rect()), unit()).columns);
    // With 10 columns and 25 cells item 12 goes to 22; item 18 stays, since 28 is past the end.
    return item + columns < itemCount() ? item + columns : item;
}

} // namespace vorlane::app
