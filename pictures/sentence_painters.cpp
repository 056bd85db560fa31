/*
 * Draws three pictures from a list of sentence marks and tells where their bars and cells stand.
 * Each paint function takes its measures from pictureMetrics(), lets paintFrame() draw the ground,
 * title and caption, and draws the rest in the room left. The histograms share paintHistogram(),
 * and their slot functions go through the same histogramPlot(); the strip is painted from the same
 * stripLayout() that callers can ask for. Places and picture therefore agree only when both are
 * given the same marks, area and unit. The painter's state is saved at the start of each picture
 * and restored at its end.
 */
#include "sentence_painters.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "picture_style.h"

namespace vorlane::pictures {

namespace {

const QColor AxisLine(0x55, 0x55, 0x55);
const QColor GridLine(0xD5, 0xDA, 0xE0);
const QColor LengthBar(0x8F, 0xB3, 0xD9);

QString fromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// The bar labels as the axis writes them: "<1", "1", ..., "18+"; "1-5", ..., "61+".
QString shortBinLabel(const std::string& label)
{
    QString text = fromUtf8(label);
    if (text == QStringLiteral("below 1"))
        return QStringLiteral("<1");
    text.replace(QStringLiteral(" and over"), QStringLiteral("+"));
    return text;
}

// A round step for the count axis: 1, 2 or 5 times a power of ten, so that about five lines cross
// the plot.
std::int64_t countStep(std::int64_t highest)
{
    // The division drops its remainder, so up to six steps may be needed. A highest count of 47
    // gives 47, 23 and 9 for steps 1, 2 and 5, then 4 for step 10, which is taken; 29 takes step
    // 5, and its axis ends at 30.
    std::int64_t step = 1;
    for (;;) {
        for (const std::int64_t factor : {1, 2, 5}) {
            if (highest / (step * factor) <= 5)
                return step * factor;
        }
        step *= 10;
    }
}

// What paintHistogram() needs to know of one histogram. `banded` fills each bar with the colour
// and hatching of its bin's band; otherwise the bars share one plain colour and `band` is not
// looked at.
struct Histogram {
    std::vector<HistogramBin> bins;
    bool banded = false;
    QString xCaption;
};

// The top of a histogram's count axis, a round number, and its step.
struct CountAxis {
    std::int64_t step = 1;
    std::int64_t top = 1;
};

CountAxis countAxis(std::span<const HistogramBin> bins)
{
    // Starts at 1, so that an empty histogram still has an axis from 0 to 1 and nothing is divided
    // by a top of 0.
    std::int64_t highest = 1;
    for (const HistogramBin& bin : bins)
        highest = std::max(highest, bin.sentences);
    const std::int64_t step = countStep(highest);
    // Rounds up to a whole number of steps: 47 with step 10 gives 50. The last grid line thus
    // falls exactly on the top of the plot.
    return {step, (highest + step - 1) / step * step};
}

// Where a histogram's bars stand in `content`: right of the count axis's labels, above the bar
// labels and the axis caption.
QRectF histogramPlot(const QRectF& content, std::span<const HistogramBin> bins, const PictureMetrics& metrics)
{
    const qreal u = metrics.unit;
    const QFontMetricsF text(metrics.font);
    // The top count is the largest number on the axis, so its width stands for that of the whole
    // label column.
    const qreal labelWidth = text.horizontalAdvance(QString::number(countAxis(bins).top));
    // From the left: the turned axis caption, one text height wide, a gap, the count labels and
    // another gap. Below the plot there is room for two lines of text, the bar labels and the axis
    // caption. paintHistogram() places its texts by these same lengths.
    QRectF plot = content.adjusted(
        text.height() + u * 0.5 + labelWidth + u * 0.4, text.height() * 0.6, -u * 0.4, -(text.height() * 2 + u * 0.5));
    // At least one pixel each way, so that a tiny area does not give slots of zero or negative
    // width.
    plot.setWidth(std::max<qreal>(plot.width(), 1));
    plot.setHeight(std::max<qreal>(plot.height(), 1));
    return plot;
}

// The content of the grade histogram's frame under its band legend, and of the length one.
QRectF gradeHistogramContent(const QRectF& area, const PictureMetrics& metrics)
{
    // Counts on gradeHistogramCaption() giving two lines; with another number the bars would no
    // longer start right below the legend.
    const QRectF content = frameContent(area, metrics, 2);
    return content.adjusted(0, QFontMetricsF(metrics.font).height() + metrics.unit * 0.8, 0, 0);
}

// Divides the plot as paintHistogram() does, so that each place matches the bar drawn there;
// without bins the result is empty.
std::vector<QRectF> slotsOf(const QRectF& plot, std::size_t bins)
{
    std::vector<QRectF> places;
    const qreal slot = plot.width() / static_cast<qreal>(std::max<std::size_t>(bins, 1));
    for (std::size_t i = 0; i < bins; ++i)
        places.emplace_back(plot.left() + slot * static_cast<qreal>(i), plot.top(), slot, plot.height());
    return places;
}

// The bars of a histogram under its frame: a count axis at the left, a label under each bar.
void paintHistogram(QPainter& painter, const QRectF& content, const Histogram& histogram, const PictureMetrics& metrics)
{
    const qreal u = metrics.unit;
    const QFontMetricsF text(metrics.font);
    const QFontMetricsF small(metrics.smallFont);
    const auto [step, top] = countAxis(histogram.bins);
    const qreal labelWidth = text.horizontalAdvance(QString::number(top));
    const QRectF plot = histogramPlot(content, histogram.bins, metrics);
    // Count 0 lies on the plot's bottom edge and `top` on its upper edge.
    const auto yOf = [&](std::int64_t count) {
        return plot.bottom() - static_cast<qreal>(count) / static_cast<qreal>(top) * plot.height();
    };

    painter.save();
    painter.setFont(metrics.font);
    for (std::int64_t count = 0; count <= top; count += step) {
        const qreal y = yOf(count);
        painter.setPen(QPen(count == 0 ? AxisLine : GridLine, u / 20));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(Qt::black);
        const QString label = QString::number(count);
        painter.drawText(
            QPointF(plot.left() - u * 0.4 - text.horizontalAdvance(label), y - text.height() / 2 + text.ascent()),
            label);
    }

    const qreal slot = plot.width() / static_cast<qreal>(histogram.bins.size());
    qreal widestLabel = 0;
    for (const HistogramBin& bin : histogram.bins)
        widestLabel = std::max(widestLabel, text.horizontalAdvance(shortBinLabel(bin.label)));
    // When the widest label does not fit its slot, labels are skipped evenly. With a unit of 20, a
    // label 30 wide needs 36; in slots of 25 that is 1.44, rounded up to 2, so every second bar is
    // labelled.
    const auto labelEvery = static_cast<std::size_t>(std::max<qreal>(1, std::ceil((widestLabel + u * 0.3) / slot)));
    for (std::size_t i = 0; i < histogram.bins.size(); ++i) {
        const HistogramBin& bin = histogram.bins[i];
        const qreal left = plot.left() + slot * static_cast<qreal>(i);
        // The bar takes the middle 76% of its slot and leaves 12% free on either side.
        const QRectF bar(left + slot * 0.12, yOf(bin.sentences), slot * 0.76, plot.bottom() - yOf(bin.sentences));
        if (bin.sentences > 0) {
            if (histogram.banded) {
                fillBand(painter, bar, bin.band, u);
            } else {
                painter.setPen(QPen(AxisLine, u / 14));
                painter.setBrush(LengthBar);
                painter.drawRect(bar);
            }
            const QString count = QString::number(bin.sentences);
            // A count wider than its slot would run into its neighbours', so it is left out and
            // the bar must be read off the axis.
            if (small.horizontalAdvance(count) <= slot) {
                painter.setFont(metrics.smallFont);
                painter.setPen(Qt::black);
                painter.drawText(
                    QRectF(left, bar.top() - small.height(), slot, small.height()), Qt::AlignCenter, count);
            }
        }
        if (i % labelEvery == 0) {
            painter.setFont(metrics.font);
            painter.setPen(Qt::black);
            // Three slots wide and centred on the bar, so that a label wider than its own slot
            // still has room.
            painter.drawText(QRectF(left - slot, plot.bottom() + u * 0.2, slot * 3, text.height()), Qt::AlignCenter,
                shortBinLabel(bin.label));
        }
    }
    painter.setFont(metrics.font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(plot.left(), plot.bottom() + u * 0.4 + text.height(), plot.width(), text.height()),
        Qt::AlignCenter, histogram.xCaption);
    // The 0.9 units are the gap of 0.4 between plot and labels and the gap of 0.5 between labels
    // and caption. After the turn, text runs up the page, so starting half its width back centres
    // it on the plot's height. The turned axes last until restore(), so anything drawn after this
    // would be turned as well.
    painter.translate(plot.left() - labelWidth - u * 0.9, plot.center().y());
    painter.rotate(-90);
    const QString yCaption = QStringLiteral("Sentences");
    painter.drawText(QPointF(-text.horizontalAdvance(yCaption) / 2, -text.descent()), yCaption);
    painter.restore();
}

QString sentencesText(std::size_t count)
{
    return count == 1 ? QStringLiteral("1 sentence") : QStringLiteral("%1 sentences").arg(count);
}

// Where the strip's cells go in `area`: under the frame and the band legend.
QRectF stripCells(const QRectF& area, const PictureMetrics& metrics)
{
    const QRectF content = frameContent(area, metrics, 2);
    // Room for the one row that paintBandLegend() draws, and a gap under it.
    const qreal legend = QFontMetricsF(metrics.font).height() + metrics.unit * 0.8;
    return content.adjusted(0, legend, 0, 0);
}

// How tall a cell stands in its row, by its band.
qreal bandHeight(ReadingBand band)
{
    switch (band) {
    case ReadingBand::Light:
        return 0.55;
    case ReadingBand::Stronger:
        return 0.8;
    case ReadingBand::Strongest:
        return 1.0;
    case ReadingBand::Easy:
        break;
    }
    return 0.3;
}

// The strip's cells are small: their tints a little deeper than the text view's.
QColor stripColor(ReadingBand band)
{
    // darker(108) divides the colour's brightness by 1.08.
    return band == ReadingBand::Easy ? bandColor(band) : bandColor(band).darker(108);
}

// Cells that stand for several sentences: the bands of their sentences stacked by their share,
// the easiest at the bottom, so that a stretch of hard sentences shows as red and tall tops.
void paintStackedCells(
    QPainter& painter, const StripLayout& layout, std::span<const SentenceMark> marks, qreal gap, qreal u)
{
    // Without outlines, since cells may be as narrow as an eighth of the unit and a line around
    // each part would hide its tint.
    painter.setPen(Qt::NoPen);
    const qreal height = layout.rowHeight - u * 0.25;
    for (std::size_t cell = 0; cell < layout.cellCount(); ++cell) {
        const SentenceRange range = layout.sentencesOf(cell);
        // Indexed by the band's number, so this needs the four bands to be numbered 0 to 3. The
        // marks must be those the layout was made for, as its ranges index straight into them.
        std::size_t counts[4] = {};
        for (std::size_t i = range.first; i < range.first + range.count; ++i)
            ++counts[static_cast<int>(marks[i].band)];
        const QRectF rect = layout.cellRect(cell);
        qreal bottom = rect.bottom() - u * 0.25;
        for (const ReadingBand band :
            {ReadingBand::Easy, ReadingBand::Light, ReadingBand::Stronger, ReadingBand::Strongest}) {
            const std::size_t count = counts[static_cast<int>(band)];
            if (count == 0)
                continue;
            // Shares are taken of the sentences really in the cell, so a last cell with fewer of
            // them is still filled to full height. In a cell of 10 with a height of 20, 6 easy
            // sentences take the lower 12 and 4 of the strongest band the upper 8.
            const qreal segment = height * static_cast<qreal>(count) / static_cast<qreal>(range.count);
            painter.setBrush(stripColor(band));
            painter.drawRect(QRectF(rect.left(), bottom - segment, layout.cellWidth - gap, segment));
            bottom -= segment;
        }
    }
}

} // namespace

QStringList gradeHistogramCaption(std::span<const SentenceMark> marks)
{
    std::size_t fromTwelve = 0;
    std::size_t fromSixteen = 0;
    std::vector<double> grades;
    grades.reserve(marks.size());
    for (const SentenceMark& mark : marks) {
        // A sentence at grade 16 or over is counted here as well, so the second number is part of
        // the first.
        fromTwelve += mark.grade >= 12 ? 1 : 0;
        fromSixteen += mark.grade >= 16 ? 1 : 0;
        grades.push_back(mark.grade);
    }
    QString first = sentencesText(marks.size());
    if (!grades.empty()) {
        // With an even count this is the upper of the two middle grades, not their mean: of 5, 8,
        // 9 and 14 it is 9. nth_element puts just this one in its sorted place, which is cheaper
        // than a full sort, and reorders only the copy, not the marks.
        const auto middle = grades.begin() + static_cast<std::ptrdiff_t>(grades.size() / 2);
        std::nth_element(grades.begin(), middle, grades.end());
        first += QStringLiteral(": %1 at grade 12 and over, %2 at grade 16 and over; the middle grade is %3.")
                     .arg(fromTwelve)
                     .arg(fromSixteen)
                     .arg(plainNumber(*middle, 1));
    } else {
        first += u'.';
    }
    return {first, QStringLiteral("Each sentence's own Flesch-Kincaid grade, in bins of one grade.")};
}

QStringList lengthHistogramCaption(std::span<const SentenceMark> marks)
{
    // Summed in 64 bits, since the total of many 32-bit lengths may not fit in 32.
    std::int64_t words = 0;
    std::int32_t longest = 0;
    for (const SentenceMark& mark : marks) {
        words += mark.words;
        longest = std::max(longest, mark.words);
    }
    QString first = sentencesText(marks.size());
    // The average would divide by zero without sentences, so the text then ends after the count.
    // Sentences of 10, 12 and 15 words give 37 / 3, written "12.3", and a longest of 15.
    if (!marks.empty())
        first += QStringLiteral(": %1 words on average; the longest has %2.")
                     .arg(plainNumber(static_cast<double>(words) / static_cast<double>(marks.size()), 1))
                     .arg(longest);
    else
        first += u'.';
    return {first, QStringLiteral("Sentences by their length in words, in bins of %1.").arg(LengthBinWords)};
}

namespace {

// "Sentence grades: handout.txt"; the picture's name alone where the document is named beside it.
QString pictureTitle(const QString& picture, const QString& document)
{
    return document.isEmpty() ? picture : picture + QStringLiteral(": ") + document;
}

} // namespace

void paintGradeHistogram(
    QPainter& painter, const QRectF& area, std::span<const SentenceMark> marks, const QString& document, qreal unit)
{
    // paintFrame() changes pen and font without putting them back, so the state is saved before
    // it.
    painter.save();
    const PictureMetrics metrics = pictureMetrics(area, unit);
    const QRectF content = paintFrame(painter, area, metrics, pictureTitle(QStringLiteral("Sentence grades"), document),
        gradeHistogramCaption(marks));
    // The legend takes the top row of the frame's content, which gradeHistogramContent() leaves
    // free above the bars.
    paintBandLegend(painter, content, metrics, QStringLiteral("Bands:"));
    paintHistogram(painter, gradeHistogramContent(area, metrics),
        {gradeHistogram(marks), true, QStringLiteral("Grade of the sentence")}, metrics);
    painter.restore();
}

void paintLengthHistogram(
    QPainter& painter, const QRectF& area, std::span<const SentenceMark> marks, const QString& document, qreal unit)
{
    painter.save();
    const PictureMetrics metrics = pictureMetrics(area, unit);
    const QRectF content = paintFrame(painter, area, metrics,
        pictureTitle(QStringLiteral("Sentence lengths"), document), lengthHistogramCaption(marks));
    // There is no legend here, so the bars use the whole content of the frame;
    // lengthHistogramSlots() gets the same rectangle from frameContent() with two caption lines.
    paintHistogram(painter, content, {lengthHistogram(marks), false, QStringLiteral("Words in the sentence")}, metrics);
    painter.restore();
}

std::vector<QRectF> gradeHistogramSlots(std::span<const SentenceMark> marks, const QRectF& area, qreal unit)
{
    const PictureMetrics metrics = pictureMetrics(area, unit);
    // The bins are built again because the highest count sets the width of the axis labels, and
    // with it the plot's left edge.
    const std::vector<HistogramBin> bins = gradeHistogram(marks);
    return slotsOf(histogramPlot(gradeHistogramContent(area, metrics), bins, metrics), bins.size());
}

std::vector<QRectF> lengthHistogramSlots(std::span<const SentenceMark> marks, const QRectF& area, qreal unit)
{
    const PictureMetrics metrics = pictureMetrics(area, unit);
    const std::vector<HistogramBin> bins = lengthHistogram(marks);
    return slotsOf(histogramPlot(frameContent(area, metrics, 2), bins, metrics), bins.size());
}

std::size_t StripLayout::cellCount() const
{
    // Rounded up, so that leftover sentences get a cell of their own: 101 sentences at 10 a cell
    // make 11 cells, and none make 0. `sentencesPerCell` must be at least 1.
    return (sentences + sentencesPerCell - 1) / sentencesPerCell;
}

QRectF StripLayout::cellRect(std::size_t cell) const
{
    // With 40 columns, cell 85 stands in row 2, column 5, both counted from 0.
    return {cells.left() + static_cast<qreal>(cell % columns) * cellWidth,
        cells.top() + static_cast<qreal>(cell / columns) * rowHeight, cellWidth, rowHeight};
}

std::size_t StripLayout::cellOf(std::size_t sentence) const
{
    return sentence / sentencesPerCell;
}

SentenceRange StripLayout::sentencesOf(std::size_t cell) const
{
    const std::size_t first = cell * sentencesPerCell;
    // The inner min keeps the unsigned subtraction from wrapping round for a cell past the end.
    // With 23 sentences at 5 a cell, cell 4 gives 3 sentences from 20 on, and cell 6 gives a count
    // of 0.
    return {first, std::min(sentencesPerCell, sentences - std::min(first, sentences))};
}

std::optional<SentenceRange> StripLayout::sentencesAt(const QPointF& point) const
{
    // Points left of or above the cells are turned away before the casts, which would take a point
    // just outside for column or row 0. An empty strip has a row height of 0 and ends here too.
    if (!(cellWidth > 0) || !(rowHeight > 0) || point.x() < cells.left() || point.y() < cells.top())
        return std::nullopt;
    const auto column = static_cast<std::size_t>((point.x() - cells.left()) / cellWidth);
    const auto row = static_cast<std::size_t>((point.y() - cells.top()) / rowHeight);
    if (column >= columns || row >= rows)
        return std::nullopt;
    const std::size_t cell = row * columns + column;
    // The last row may be only partly filled, so a point can lie within the rows and columns and
    // still be on no cell.
    if (cell >= cellCount())
        return std::nullopt;
    return sentencesOf(cell);
}

// Settles how many rows may fit, then the columns, then the sentences per cell, and last the size
// of a cell, each from the ones before. With a unit of 20, cells covering 1000 by 300 and 1000
// sentences, this gives 10 rows of 100 cells, each 10 wide and 30 high.
StripLayout stripLayout(std::size_t sentences, const QRectF& area, qreal unit)
{
    const PictureMetrics metrics = pictureMetrics(area, unit);
    const qreal u = metrics.unit;
    StripLayout layout;
    layout.cells = stripCells(area, metrics);
    layout.sentences = sentences;
    const qreal width = std::max<qreal>(layout.cells.width(), 1);
    const qreal height = std::max<qreal>(layout.cells.height(), 1);
    // A row needs at least one and a half units of height, but one row is allowed even where that
    // does not fit.
    const auto mostRows = static_cast<std::size_t>(std::max<qreal>(1, std::floor(height / (u * 1.5))));
    // Cells as wide as the rows let the sentences fill them, between an eighth of the unit and
    // two and a half.
    const qreal wanted = sentences == 0 ? u : width * static_cast<qreal>(mostRows) / static_cast<qreal>(sentences);
    const qreal cellWidth = std::clamp(wanted, u / 8, u * 2.5);
    layout.columns = static_cast<std::size_t>(std::max<qreal>(1, std::floor(width / cellWidth)));
    // Rounding the cells down to whole columns may leave a few sentences over: narrower cells
    // take them, as long as cells are left at all.
    const auto narrowest = static_cast<std::size_t>(std::max<qreal>(1, std::floor(width / (u / 8))));
    // In the same area, 1045 sentences want cells about 9.57 wide, which makes 104 columns and
    // 1040 cells, five too few. Dividing by the rows and rounding up gives 105 columns, well under
    // the 400 of the narrowest cells.
    if (layout.columns * mostRows < sentences)
        layout.columns = std::min(narrowest, (sentences + mostRows - 1) / mostRows);
    const std::size_t fit = layout.columns * mostRows;
    // Stays 1 until even the narrowest cells run out. With 9000 sentences and room for 4000 cells
    // it becomes 3, which makes 3000 cells in 8 rows.
    layout.sentencesPerCell = std::max<std::size_t>(1, (sentences + fit - 1) / std::max<std::size_t>(fit, 1));
    layout.rows = (layout.cellCount() + layout.columns - 1) / layout.columns;
    // Several rows are stretched to fill the width exactly. A single row of single sentences keeps
    // its cell width, so that a short document's few cells are not spread across the picture: 10
    // sentences stay 50 wide in the example above.
    layout.cellWidth
        = layout.rows > 1 || layout.sentencesPerCell > 1 ? width / static_cast<qreal>(layout.columns) : cellWidth;
    // At most four units, so that a few rows do not grow to the full height; 0 without rows, which
    // also avoids the division.
    layout.rowHeight = layout.rows == 0 ? 0 : std::min(height / static_cast<qreal>(layout.rows), u * 4);
    return layout;
}

void paintSentenceStrip(
    QPainter& painter, const QRectF& area, std::span<const SentenceMark> marks, const QString& document, qreal unit)
{
    painter.save();
    const PictureMetrics metrics = pictureMetrics(area, unit);
    const qreal u = metrics.unit;
    // Gets the unit as it was passed in, as an outside caller would, so that both come to the same
    // cells.
    const StripLayout layout = stripLayout(marks.size(), area, unit);
    const bool stacked = layout.sentencesPerCell > 1;
    const QString first = sentencesText(marks.size())
        + (stacked ? QStringLiteral(" in reading order, left to right and down.")
                   : QStringLiteral(" in reading order, left to right and down; the taller the cell, the harder."));
    const QString second = stacked
        ? QStringLiteral("Each cell stands for %1 sentences, their bands stacked by their share, the hardest on top.")
              .arg(layout.sentencesPerCell)
        : QStringLiteral("One cell per sentence, banded by its own Flesch-Kincaid grade.");
    const QRectF content = paintFrame(
        painter, area, metrics, pictureTitle(QStringLiteral("Sentences in order"), document), {first, second});
    paintBandLegend(painter, content, metrics, QStringLiteral("Bands (%1 words or more):").arg(MinBandedWords));

    // 15% of a cell, but no more than 0.12 units: with a unit of 20, cells 10 wide leave 1.5 and
    // cells 50 wide leave 2.4.
    const qreal gap = std::min(layout.cellWidth * 0.15, u * 0.12);
    const std::size_t cells = layout.cellCount();
    // Stacked cells are drawn without hatching and end the picture here; the code below takes a
    // cell's number for its sentence's, which holds only at one sentence per cell.
    if (stacked) {
        paintStackedCells(painter, layout, marks, gap, u);
        painter.restore();
        return;
    }
    // Runs of cells of one band in one row are drawn as one rectangle: a long document's strip
    // stays a few thousand shapes, on screen and in an SVG file.
    const bool hatched = layout.cellWidth >= u * 0.8;
    for (std::size_t cell = 0; cell < cells;) {
        const ReadingBand band = marks[cell].band;
        std::size_t end = cell + 1;
        // A run stops at the end of its row, since one rectangle cannot go on in the next: with
        // 100 columns, a run from cell 98 ends before cell 100. Hatched cells are not joined, so
        // that each wide cell shows its own pattern.
        while (!hatched && end < cells && end % layout.columns != 0 && marks[end].band == band)
            ++end;
        const QRectF firstCell = layout.cellRect(cell);
        // The cell stands on a base a quarter unit above the row's lower edge. In a row 30 high
        // with a unit of 20, that leaves 25, of which the Light band takes 0.55, or 13.75.
        const qreal barHeight = (layout.rowHeight - u * 0.25) * bandHeight(band);
        // The gap is taken off once per run, so cells joined in one run show no gaps between them.
        const QRectF bar(firstCell.left(), firstCell.bottom() - u * 0.25 - barHeight,
            layout.cellWidth * static_cast<qreal>(end - cell) - gap, barHeight);
        // Unlike fillBand(), this draws no outline and uses the strip's deeper tints.
        fillHatched(painter, QPolygonF(bar), stripColor(band), hatched ? bandHatching(band) : Hatching::None, u * 0.7,
            QColor(0x6B, 0x4A, 0x2E), u);
        cell = end;
    }
    painter.restore();
}

} // namespace vorlane::pictures
