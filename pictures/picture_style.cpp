/*
 * Turns an area and a text size into fonts and lengths, and draws with them what pictures share:
 * ground, title, caption, band swatches and hatching. A caller gets its PictureMetrics from
 * pictureMetrics() first and passes the same one on, so that what paintFrame() draws and what
 * frameContent() measures agree. fillBand() works through fillHatched(), which takes its lines
 * from hatchLines() as plain segments. Nothing is kept between calls. paintFrame() leaves its pen
 * and font set on the painter, while the fill and legend functions put the painter's state back.
 */
#include "picture_style.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "analysis/pictures/sentence_pictures.h"

namespace vorlane::pictures {

namespace {

// More lines than this across one shape would say nothing more: the spacing widens instead.
constexpr qreal MostLinesAcross = 2000;

// QFont takes a whole pixel size above 0, so the size is rounded and held at 1 or more.
int pixelSize(qreal size)
{
    return std::max(1, static_cast<int>(std::lround(size)));
}

// Turns the polygon by minus `angle`, so that the wanted lines become horizontal, cuts each
// horizontal line at the polygon's edges and turns the pieces back.
void appendLinesAt(std::vector<QLineF>& lines, const QPolygonF& polygon, qreal angle, qreal spacing)
{
    QTransform toLines;
    toLines.rotate(-angle);
    const QTransform back = toLines.inverted();
    const QPolygonF turned = toLines.map(polygon);
    const QRectF box = turned.boundingRect();
    // Written as a negation so that a NaN spacing is turned away too; a spacing of 0 would divide
    // by zero below and never move the loop on.
    if (box.isEmpty() || !(spacing > 0))
        return;
    spacing = std::max(spacing, box.height() / MostLinesAcross);
    std::vector<qreal> crossings;
    const qsizetype count = turned.size();
    // Lines at whole multiples of the spacing, so that the hatching of shapes side by side lines up.
    for (qreal y = (std::floor(box.top() / spacing) + 1) * spacing; y < box.bottom(); y += spacing) {
        crossings.clear();
        for (qsizetype i = 0, j = count - 1; i < count; j = i++) {
            const QPointF a = turned[i];
            const QPointF b = turned[j];
            // An end lying exactly on the line counts as not below it, so a corner is not counted
            // twice and the crossings come in even numbers. Horizontal edges, and the empty edge
            // of a closed polygon that repeats its first point, fail the test, which keeps the
            // division from meeting a zero.
            if ((a.y() > y) != (b.y() > y))
                crossings.push_back(a.x() + (y - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
        }
        // Once sorted, the crossings alternate between entering and leaving the polygon, so each
        // pair bounds a piece inside it, in concave shapes too.
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2)
            lines.emplace_back(back.map(QPointF(crossings[k], y)), back.map(QPointF(crossings[k + 1], y)));
    }
}

} // namespace

PictureMetrics pictureMetrics(const QRectF& area, qreal unit)
{
    PictureMetrics metrics;
    // An area of 1120 by 840 gives min(1120, 1120) / 56 = 20. Only the fonts are rounded to whole
    // pixels, here to 20, 17 and 26; lengths use the unit as it is.
    metrics.unit = unit > 0 ? unit : std::max<qreal>(6, std::min(area.width(), area.height() * 4 / 3) / 56);
    metrics.font.setPixelSize(pixelSize(metrics.unit));
    metrics.smallFont.setPixelSize(pixelSize(metrics.unit * 0.85));
    metrics.titleFont.setPixelSize(pixelSize(metrics.unit * 1.3));
    metrics.titleFont.setBold(true);
    return metrics;
}

QColor bandColor(ReadingBand band)
{
    switch (band) {
    case ReadingBand::Light:
        return QColor(0xFF, 0xF1, 0xB8); // pale yellow, as the sentence view
    case ReadingBand::Stronger:
        return QColor(0xFF, 0xD1, 0x9A); // apricot
    case ReadingBand::Strongest:
        return QColor(0xF6, 0xAE, 0xAE); // soft red
    case ReadingBand::Easy:
        break;
    }
    // Reached by the Easy band, which leaves the switch by its break.
    return QColor(0xD9, 0xE1, 0xEA);
}

Hatching bandHatching(ReadingBand band)
{
    switch (band) {
    case ReadingBand::Light:
        return Hatching::Single;
    case ReadingBand::Stronger:
        return Hatching::Crossed;
    case ReadingBand::Strongest:
        return Hatching::DenseCrossed;
    case ReadingBand::Easy:
        break;
    }
    return Hatching::None;
}

std::vector<QLineF> hatchLines(const QPolygonF& polygon, Hatching hatching, qreal spacing)
{
    std::vector<QLineF> lines;
    if (hatching == Hatching::None || polygon.size() < 3)
        return lines;
    // Halved before either direction is drawn, so both sets of lines are twice as dense.
    if (hatching == Hatching::DenseCrossed)
        spacing /= 2;
    appendLinesAt(lines, polygon, 45, spacing);
    if (hatching != Hatching::Single)
        appendLinesAt(lines, polygon, 135, spacing);
    return lines;
}

void fillHatched(QPainter& painter, const QPolygonF& polygon, const QColor& fill, Hatching hatching, qreal spacing,
    const QColor& lineColor, qreal unit)
{
    painter.save();
    // No pen, so that the fill gets no outline; a caller that wants one draws it afterwards, as
    // fillBand() does.
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPolygon(polygon);
    const std::vector<QLineF> lines = hatchLines(polygon, hatching, spacing);
    if (!lines.empty()) {
        // Flat caps end the lines at the polygon's edge instead of running past it.
        painter.setPen(QPen(lineColor, unit / 16, Qt::SolidLine, Qt::FlatCap));
        painter.drawLines(lines.data(), static_cast<int>(lines.size()));
    }
    painter.restore();
}

void fillBand(QPainter& painter, const QRectF& rect, ReadingBand band, qreal unit)
{
    fillHatched(
        painter, QPolygonF(rect), bandColor(band), bandHatching(band), unit * 0.7, QColor(0x6B, 0x4A, 0x2E), unit);
    // The outline comes last, so that it covers the ends of the hatching.
    painter.save();
    painter.setPen(QPen(QColor(0x55, 0x55, 0x55), unit / 14));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
    painter.restore();
}

QRectF frameContent(const QRectF& area, const PictureMetrics& metrics, qsizetype captionLines)
{
    const qreal u = metrics.unit;
    const QRectF inner = area.adjusted(u, u * 0.7, -u, -u * 0.7);
    const qreal top = inner.top() + QFontMetricsF(metrics.titleFont).height() * 1.15
        + static_cast<qreal>(captionLines) * QFontMetricsF(metrics.font).height() * 1.1 + u * 0.4;
    return QRectF(inner.left(), top, inner.width(), std::max<qreal>(0, inner.bottom() - top));
}

QRectF paintFrame(QPainter& painter, const QRectF& area, const PictureMetrics& metrics, const QString& title,
    const QStringList& caption)
{
    const qreal u = metrics.unit;
    painter.fillRect(area, Qt::white);
    const QRectF inner = area.adjusted(u, u * 0.7, -u, -u * 0.7);
    painter.setPen(Qt::black);
    painter.setFont(metrics.titleFont);
    const QFontMetricsF titleMetrics(metrics.titleFont);
    qreal y = inner.top();
    // Cut in the middle, so that both the start of the title and the end of a file name stay
    // readable.
    painter.drawText(QRectF(inner.left(), y, inner.width(), titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
        titleMetrics.elidedText(title, Qt::ElideMiddle, inner.width()));
    y += titleMetrics.height() * 1.15;
    painter.setFont(metrics.font);
    const QFontMetricsF textMetrics(metrics.font);
    for (const QString& line : caption) {
        painter.drawText(QRectF(inner.left(), y, inner.width(), textMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
            textMetrics.elidedText(line, Qt::ElideRight, inner.width()));
        y += textMetrics.height() * 1.1;
    }
    return frameContent(area, metrics, caption.size());
}

qreal paintBandLegend(QPainter& painter, const QRectF& rect, const PictureMetrics& metrics, const QString& lead)
{
    const qreal u = metrics.unit;
    painter.save();
    painter.setFont(metrics.font);
    painter.setPen(Qt::black);
    const QFontMetricsF textMetrics(metrics.font);
    const qreal height = textMetrics.height();
    qreal x = rect.left();
    painter.drawText(QPointF(x, rect.top() + textMetrics.ascent()), lead);
    x += textMetrics.horizontalAdvance(lead) + u * 0.6;
    for (const ReadingBand band :
        {ReadingBand::Easy, ReadingBand::Light, ReadingBand::Stronger, ReadingBand::Strongest}) {
        const QString name = QString::fromUtf8(bandName(band).data(), static_cast<qsizetype>(bandName(band).size()));
        // The swatch, 1.8 units wide, and a gap of 0.4 make up the 2.2 units at which the name is
        // drawn below. The legend ends at the first band that would pass the right edge, so a
        // narrow picture shows only the easier bands.
        const qreal width = u * 1.8 + u * 0.4 + textMetrics.horizontalAdvance(name);
        if (x + width > rect.right())
            break;
        fillBand(painter, QRectF(x, rect.top() + height * 0.1, u * 1.8, height * 0.8), band, u);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(x + u * 2.2, rect.top() + textMetrics.ascent()), name);
        x += width + u;
    }
    painter.restore();
    return height;
}

QString plainNumber(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    // Rounding can leave a minus sign on a zero: -0.04 with one decimal is written "-0.0" and
    // becomes "0.0", while -0.06 stays "-0.1".
    if (text.startsWith(u'-') && text.toDouble() == 0)
        text.remove(0, 1);
    return text;
}

} // namespace vorlane::pictures
