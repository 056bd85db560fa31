/*
 * Draws a readability graph for one document, for none, or for many at once. Each paint routine
 * takes its metrics from the area and unit, writes the frame with title and caption, then lays
 * down zones, grid, edges and names, and any points last, so that later layers stay on top. Values
 * become places on the plot through a GraphLayout, which also tells which points fall off the
 * axes. The layout must be built from the same area and unit as the frame; otherwise plot and
 * caption disagree, and a mouse lookup misses what was drawn.
 */
#include "graph_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace vorlane::pictures {

namespace {

// The tints the zones take in turn, and the lines of the picture.
const QColor ZoneTints[] = {QColor(0xF4, 0xF7, 0xFB), QColor(0xE3, 0xEB, 0xF4)};
const QColor ZoneEdge(0x3B, 0x4B, 0x5B);
const QColor GridLine(0xCB, 0xD2, 0xDA);
const QColor LabelledGridLine(0xA2, 0xAC, 0xB6);
const QColor InvalidFill(0xE6, 0xE6, 0xE6);
const QColor InvalidLines(0x8C, 0x8C, 0x8C);
const QColor PointFill(0x0B, 0x3D, 0x91);
const QColor SelectedFill(0xD3, 0x54, 0x00);

QString fromUtf8(std::string_view text)
{
    // A string_view need not end in a null character, so the length is passed along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The ticks of an axis written with one decimal when any of them has one, else as whole numbers.
int tickDecimals(std::span<const double> ticks)
{
    // One fractional tick decides for the whole axis: 2, 2.5, 3 gives 1, while 2, 3, 4 gives 0.
    // The result is never above 1, even for a tick such as 3.25.
    for (const double tick : ticks) {
        if (tick != std::floor(tick))
            return 1;
    }
    return 0;
}

// Measures the labels with the same decimals paintGrid() writes them with, so the margins and the
// label spacing fit the text really drawn. Gives 0 for an axis without ticks.
qreal widestLabel(std::span<const double> ticks, const QFontMetricsF& metrics)
{
    const int decimals = tickDecimals(ticks);
    qreal widest = 0;
    for (const double tick : ticks)
        widest = std::max(widest, metrics.horizontalAdvance(plainNumber(tick, decimals)));
    return widest;
}

// Every how many ticks a label fits, `room` being what one label needs along the axis.
std::size_t labelStep(std::size_t ticks, qreal length, qreal room)
{
    // A single tick has no spacing and a plot without length would give a spacing of zero, so both
    // return before the divisions below. The negated comparison catches a NaN length too.
    if (ticks < 2 || !(length > 0))
        return 1;
    // There is one gap fewer than there are ticks: 11 ticks over a length of 200 lie 20 apart, and
    // labels that need 50 each then go on every third tick, as 50 / 20 = 2.5 is rounded up.
    const qreal spacing = length / static_cast<qreal>(ticks - 1);
    // At least 1, because labelledTicks() advances and divides by the step: a step of 0 would
    // never end its loop.
    return std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(room / spacing)));
}

// Which ticks carry a label: every step-th from the first, and the last in place of the one
// before it, so that both ends of the axis are named.
std::vector<bool> labelledTicks(std::size_t ticks, std::size_t step)
{
    std::vector<bool> labelled(ticks, false);
    for (std::size_t i = 0; i < ticks; i += step)
        labelled[i] = true;
    const std::size_t last = ticks - 1;
    // With 11 ticks and a step of 3, the loop marks 0, 3, 6 and 9; tick 10 then takes the label of
    // 9, which might stand too close to it. When the step is longer than the axis (3 ticks, step
    // 5), the tick to clear would be the first one, so the first keeps the only label. The test on
    // the count comes first because `last` wraps around when there are no ticks.
    if (ticks > 1 && last % step != 0 && last / step > 0) {
        labelled[last / step * step] = false;
        labelled[last] = true;
    }
    return labelled;
}

// The room kept free around the plot for tick labels and captions. The sums in axisMargins()
// mirror the offsets in paintGrid(): change one and the other has to follow.
struct AxisMargins {
    qreal left = 0;
    qreal bottom = 0;
    qreal top = 0;
    qreal right = 0;
};

AxisMargins axisMargins(const ReadabilityGraph& graph, const PictureMetrics& metrics)
{
    const QFontMetricsF text(metrics.font);
    const qreal u = metrics.unit;
    AxisMargins margins;
    // From the left: the upright caption (one text height), a gap of 0.5 units, the widest label,
    // and a gap of 0.4 units before the plot.
    margins.left = text.height() + u * 0.5 + widestLabel(graph.yTicks, text) + u * 0.4;
    // One line of labels and one line for the caption; paintGrid() places the caption half a unit
    // plus one text height below the plot, so it ends exactly at this margin.
    margins.bottom = text.height() * 2 + u * 0.5;
    // The topmost y label is centred on its grid line and so rises half a text height above the
    // plot.
    margins.top = text.height() * 0.6;
    // The last x label is centred on the plot's right edge, so half of it hangs over.
    margins.right = std::max(u * 0.8, widestLabel(graph.xTicks, text) / 2);
    return margins;
}

// The centroid by the shoelace formula, used to place the names of the invalid regions. The
// winding direction does not matter, since its sign is in both `sum` and `area` and cancels out.
QPointF polygonCentroid(const QPolygonF& polygon)
{
    qreal area = 0;
    QPointF sum;
    // `j` trails `i` by one and starts at the last vertex, so the closing edge is counted as well.
    for (qsizetype i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const qreal cross = polygon[j].x() * polygon[i].y() - polygon[i].x() * polygon[j].y();
        area += cross;
        sum += (polygon[j] + polygon[i]) * cross;
    }
    // A polygon that is empty or squeezed into a line has no area to divide by; the middle of its
    // bounding box stands in.
    if (std::abs(area) < 1e-9)
        return polygon.boundingRect().center();
    // `area` holds twice the signed area, so 3 * area is the usual six times the area. For the
    // square (0,0), (2,0), (2,2), (0,2), `area` is 8 and `sum` is (24,24), which gives (1,1).
    return sum / (3 * area);
}

// A short text centred on `at` over a white ground, so that it reads over lines and hatching.
void drawTag(QPainter& painter, const QPointF& at, const QString& text, const QFont& font, qreal unit)
{
    const QFontMetricsF metrics(font);
    const QRectF box(at.x() - metrics.horizontalAdvance(text) / 2 - unit * 0.25, at.y() - metrics.height() / 2,
        metrics.horizontalAdvance(text) + unit * 0.5, metrics.height());
    // The callers draw tags in between their own shapes, so pen, brush and font are put back
    // afterwards.
    painter.save();
    painter.setPen(Qt::NoPen);
    // Slightly transparent, so that lines under the tag still show faintly.
    painter.setBrush(QColor(255, 255, 255, 225));
    painter.drawRoundedRect(box, unit * 0.2, unit * 0.2);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

// Draws the grid lines, the tick labels and both axis captions. All lines go down before any text,
// so no line crosses a label.
void paintGrid(QPainter& painter, const GraphLayout& layout, const PictureMetrics& metrics)
{
    const ReadabilityGraph& graph = layout.graph();
    const QRectF plot = layout.plot();
    const QFontMetricsF text(metrics.font);
    const qreal u = metrics.unit;
    // Labels along x need their widest width plus a gap; those up the y axis only need a little
    // more than a text height, so the two axes can end up with different steps.
    const auto xLabelled = labelledTicks(
        graph.xTicks.size(), labelStep(graph.xTicks.size(), plot.width(), widestLabel(graph.xTicks, text) + u * 0.6));
    const auto yLabelled
        = labelledTicks(graph.yTicks.size(), labelStep(graph.yTicks.size(), plot.height(), text.height() * 1.05));
    const int xDecimals = tickDecimals(graph.xTicks);
    const int yDecimals = tickDecimals(graph.yTicks);

    painter.save();
    for (std::size_t i = 0; i < graph.xTicks.size(); ++i) {
        // Only the x of the result is used; the low end of the y axis merely completes the point.
        const qreal x = layout.at({graph.xTicks[i], graph.low.y}).x();
        painter.setPen(QPen(xLabelled[i] ? LabelledGridLine : GridLine, u / 24));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    for (std::size_t i = 0; i < graph.yTicks.size(); ++i) {
        const qreal y = layout.at({graph.low.x, graph.yTicks[i]}).y();
        painter.setPen(QPen(yLabelled[i] ? LabelledGridLine : GridLine, u / 24));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    painter.setFont(metrics.font);
    painter.setPen(Qt::black);
    for (std::size_t i = 0; i < graph.xTicks.size(); ++i) {
        if (!xLabelled[i])
            continue;
        const QString label = plainNumber(graph.xTicks[i], xDecimals);
        const qreal x = layout.at({graph.xTicks[i], graph.low.y}).x();
        const qreal width = text.horizontalAdvance(label);
        // drawText() at a point takes the baseline, not the top of the text, hence the added
        // ascent here and in the labels and caption below.
        painter.drawText(QPointF(x - width / 2, plot.bottom() + u * 0.25 + text.ascent()), label);
    }
    for (std::size_t i = 0; i < graph.yTicks.size(); ++i) {
        if (!yLabelled[i])
            continue;
        const QString label = plainNumber(graph.yTicks[i], yDecimals);
        const qreal y = layout.at({graph.low.x, graph.yTicks[i]}).y();
        // Right-aligned, each label ending 0.4 units before the plot, and centred on its grid
        // line.
        painter.drawText(
            QPointF(plot.left() - u * 0.4 - text.horizontalAdvance(label), y - text.height() / 2 + text.ascent()),
            label);
    }
    // The axes' captions: along the bottom, and up the left side.
    const QString xCaption = fromUtf8(graph.xCaption);
    painter.drawText(QPointF(plot.center().x() - text.horizontalAdvance(xCaption) / 2,
                         plot.bottom() + u * 0.5 + text.height() + text.ascent()),
        xCaption);
    // Up a plot shorter than its caption, the caption is cut to the plot's height: it would run
    // into the title.
    const QString yCaption = text.elidedText(fromUtf8(graph.yCaption), Qt::ElideRight, plot.height() + u);
    // After the turn, the painter's x axis runs up the page and its y axis to the right, so the
    // caption is centred around 0 along x. The origin lies 0.9 units plus the widest label left of
    // the plot: the 0.4 and 0.5 unit gaps of axisMargins(). The final restore() undoes the move
    // and the turn.
    painter.translate(plot.left() - widestLabel(graph.yTicks, text) - u * 0.9, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QPointF(-text.horizontalAdvance(yCaption) / 2, -text.descent()), yCaption);
    painter.restore();
}

void paintZones(QPainter& painter, const GraphLayout& layout, const PictureMetrics& metrics)
{
    const ReadabilityGraph& graph = layout.graph();
    const qreal u = metrics.unit;
    painter.save();
    painter.setPen(Qt::NoPen);
    // The fills' edges lie under the zones' lines, which are smoothed: the fills need not be,
    // which saves a fifth of the time the graph takes to draw.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Tinted from the easiest zone up, so that neighbours differ.
    for (std::size_t i = 0; i < graph.zones.size(); ++i) {
        // Counted from the end of the list, so the last zone has the first tint however many zones
        // there are: of five, zones[4] takes tint 0 and zones[3] tint 1.
        const GraphZone& zone = graph.zones[graph.zones.size() - 1 - i];
        painter.setBrush(ZoneTints[i % 2]);
        painter.drawPolygon(layout.polygon(zone.vertices));
    }
    // The invalid regions follow the zones, so that their hatching covers the tints wherever the
    // two overlap.
    fillHatched(
        painter, layout.polygon(graph.shadedWordsTooLong), InvalidFill, Hatching::Single, u * 0.8, InvalidLines, u);
    fillHatched(
        painter, layout.polygon(graph.shadedSentencesTooLong), InvalidFill, Hatching::Single, u * 0.8, InvalidLines, u);
    // Also brings back the antialiasing the paint routines switched on, which the grid, edges and
    // points need.
    painter.restore();
}

void paintZoneEdgesAndNames(QPainter& painter, const GraphLayout& layout, const PictureMetrics& metrics)
{
    const ReadabilityGraph& graph = layout.graph();
    const qreal u = metrics.unit;
    painter.save();
    // Without this, drawPolygon() and drawRect() would fill with whatever brush is set and could
    // hide the tints and the grid.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ZoneEdge, u / 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const GraphZone& zone : graph.zones)
        painter.drawPolygon(layout.polygon(zone.vertices));
    // The plot's border comes after the zone edges, so it stays black where a zone ends at the
    // axes.
    painter.setPen(QPen(Qt::black, u / 12));
    painter.drawRect(layout.plot());

    QFont zoneFont = metrics.smallFont;
    zoneFont.setBold(true);
    // A label whose grade has no zone in this graph is skipped.
    for (const GraphLabel& label : graph.zoneLabels) {
        if (const GraphZone* zone = graphZone(graph, label.grade))
            drawTag(painter, layout.at(label.at), fromUtf8(zone->shortLabel), zoneFont, u);
    }
    drawTag(painter, polygonCentroid(layout.polygon(graph.shadedWordsTooLong)),
        QStringLiteral("invalid: words too long"), metrics.smallFont, u);
    // The Raygor graph's region is a thin strip along the bottom: its name stands above the
    // strip's widest part.
    const QPolygonF sentencesRegion = layout.polygon(graph.shadedSentencesTooLong);
    QPointF sentencesAt = polygonCentroid(sentencesRegion);
    const qreal nameWidth
        = QFontMetricsF(metrics.smallFont).horizontalAdvance(QStringLiteral("invalid: sentences too long"));
    // Keeps a long name from running over the left axis. With a unit of 20, a name 160 wide and
    // the plot starting at 60, the centre is at least 60 + 80 + 6 = 146; drawTag() pads the box by
    // 5, so it starts at 61, just inside the plot.
    sentencesAt.setX(std::max(sentencesAt.x(), layout.plot().left() + nameWidth / 2 + u * 0.3));
    drawTag(painter, sentencesAt, QStringLiteral("invalid: sentences too long"), metrics.smallFont, u);
    painter.restore();
}

// The order matters: the tints would cover the grid if they came later, and the names need their
// white ground on top of the grid lines.
void paintGraphBackground(QPainter& painter, const GraphLayout& layout, const PictureMetrics& metrics)
{
    paintZones(painter, layout, metrics);
    paintGrid(painter, layout, metrics);
    paintZoneEdgesAndNames(painter, layout, metrics);
}

// Leaves its pen and brush set on the painter, as drawDiamond() does; the callers restore the
// painter when they are done.
void drawDot(
    QPainter& painter, const QPointF& at, qreal radius, const QColor& fill, const QColor& ring, qreal ringWidth)
{
    painter.setPen(QPen(ring, ringWidth));
    painter.setBrush(fill);
    painter.drawEllipse(at, radius, radius);
}

void drawDiamond(QPainter& painter, const QPointF& at, qreal radius, const QColor& fill, qreal ringWidth)
{
    // The radius runs from the centre to each corner: top, right, bottom, left.
    const QPolygonF diamond{QPointF(at.x(), at.y() - radius), QPointF(at.x() + radius, at.y()),
        QPointF(at.x(), at.y() + radius), QPointF(at.x() - radius, at.y())};
    painter.setPen(QPen(Qt::black, ringWidth));
    painter.setBrush(fill);
    painter.drawPolygon(diamond);
}

// "at 125.67 syllables and 9.27 sentences per 100 words"; a point off the axes says where it is
// drawn instead of the unit, which the axes name.
QString pointWords(GraphKind kind, GraphPoint point, bool outsideAxes)
{
    const QString x = plainNumber(point.x, 2);
    const QString y = plainNumber(point.y, 2);
    QString words = kind == GraphKind::Fry ? QStringLiteral("at %1 syllables and %2 sentences").arg(x, y)
                                           : QStringLiteral("at %1 long words and %2 sentences").arg(x, y);
    words += outsideAxes ? QStringLiteral(" (off the axes: shown at their edge)") : QStringLiteral(" per 100 words");
    return words;
}

QString graphTitle(GraphKind kind)
{
    return kind == GraphKind::Fry ? QStringLiteral("Fry graph") : QStringLiteral("Raygor graph");
}

} // namespace

QPointF GraphLayout::at(GraphPoint point) const
{
    const GraphPoint tick = tickSpacePoint(*m_graph, point);
    // An axis of n ticks has n - 1 equal columns. With 11 ticks, a plot starting at 100 and 400
    // wide, tick position 2.5 falls at 100 + 2.5 / 10 * 400 = 200. Both axes need at least two
    // ticks, or the division has no meaning.
    const qreal columns = static_cast<qreal>(m_graph->xTicks.size() - 1);
    const qreal rows = static_cast<qreal>(m_graph->yTicks.size() - 1);
    // The painter's y grows downwards, so the height is taken off the plot's bottom.
    return {m_plot.left() + tick.x / columns * m_plot.width(), m_plot.bottom() - tick.y / rows * m_plot.height()};
}

QPolygonF GraphLayout::polygon(std::span<const GraphPoint> vertices) const
{
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(vertices.size()));
    for (const GraphPoint vertex : vertices)
        polygon << at(vertex);
    return polygon;
}

bool GraphLayout::outsideAxes(GraphPoint point) const
{
    // The ends of the axes count as inside. Written as a negation so that a NaN coordinate counts
    // as outside.
    return !(point.x >= m_graph->low.x && point.x <= m_graph->high.x && point.y >= m_graph->low.y
        && point.y <= m_graph->high.y);
}

GraphLayout graphLayout(GraphKind kind, const QRectF& area, qreal unit)
{
    const ReadabilityGraph& graph = readabilityGraph(kind);
    const PictureMetrics metrics = pictureMetrics(area, unit);
    const QRectF content = frameContent(area, metrics, 2);
    const AxisMargins margins = axisMargins(graph, metrics);
    QRectF plot = content.adjusted(margins.left, margins.top, -margins.right, -margins.bottom);
    // In a very small area the margins can exceed the content: 80 wide less margins of 90 would be
    // -10. One unit of length keeps the plot's rectangle valid and the label spacing above zero.
    plot.setWidth(std::max<qreal>(plot.width(), 1));
    plot.setHeight(std::max<qreal>(plot.height(), 1));
    // The layout keeps a pointer to the graph, not a copy, so the graph must outlive every layout
    // made from it.
    return GraphLayout(graph, plot);
}

QStringList documentGraphCaption(GraphKind kind, const std::optional<GraphSamples>& samples)
{
    if (!samples)
        return {QStringLiteral("No point: the text has no words read as English."),
            QStringLiteral("The graph is made for English prose.")};
    const ReadabilityGraph& graph = readabilityGraph(kind);
    const GraphPoint point = graphPoint(kind, *samples);
    const GraphReading reading = readGraph(graph, point);
    // outsideAxes() compares only with the graph's limits, so an empty plot rectangle is enough
    // here and the caption needs no picture area.
    const QString first = QString::fromStdString(graphGradeCaption(graph, reading)) + QStringLiteral(", ")
        + pointWords(kind, point, GraphLayout(graph, QRectF()).outsideAxes(point));
    // Without the three samples, the word count is that of the first entry, or 0 when the list is
    // empty.
    const QString second = samples->sampled
        ? QStringLiteral("Three 100-word samples (the rings: beginning, middle, end); the dot is their average.")
        : QStringLiteral("Counted on the whole text: %1 words, fewer than 300 for three samples.")
              .arg(samples->samples.empty() ? 0 : samples->samples.front().words);
    return {first, second};
}

void paintDocumentGraph(QPainter& painter, const QRectF& area, GraphKind kind, const QString& document,
    const std::optional<GraphSamples>& samples, qreal unit)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const PictureMetrics metrics = pictureMetrics(area, unit);
    paintFrame(painter, area, metrics, graphTitle(kind) + QStringLiteral(": ") + document,
        documentGraphCaption(kind, samples));
    const GraphLayout layout = graphLayout(kind, area, unit);
    paintGraphBackground(painter, layout, metrics);
    // The rings of the single samples come first and the larger, solid dot of their average last,
    // so that the dot stays visible when they crowd together. Its white ring sets it off from
    // them.
    if (samples) {
        const qreal u = metrics.unit;
        if (samples->sampled) {
            for (const GraphSample& sample : samples->samples)
                drawDot(painter, layout.at(samplePoint(kind, sample)), u * 0.32, QColor(255, 255, 255, 200), PointFill,
                    u / 9);
        }
        drawDot(painter, layout.at(graphPoint(kind, *samples)), u * 0.5, PointFill, Qt::white, u / 7);
    }
    painter.restore();
}

void paintBlankGraph(QPainter& painter, const QRectF& area, GraphKind kind, qreal unit)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const PictureMetrics metrics = pictureMetrics(area, unit);
    const QString counts
        = kind == GraphKind::Fry ? QStringLiteral("syllables") : QStringLiteral("long words (6+ letters)");
    paintFrame(painter, area, metrics, graphTitle(kind),
        {QStringLiteral("Take three 100-word samples (beginning, middle, end), each from the start of a sentence."),
            QStringLiteral("Count %1 and sentences (the last to a tenth), and plot their averages: the zone is the "
                           "grade.")
                .arg(counts)});
    // Takes the same area and unit as the frame above, so that the plot lands where the caption
    // leaves room.
    paintGraphBackground(painter, graphLayout(kind, area, unit), metrics);
    painter.restore();
}

void paintGraphOfDocuments(QPainter& painter, const QRectF& area, GraphKind kind,
    std::span<const GraphDocument> documents, const QString& title, bool numbered, qreal unit)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const PictureMetrics metrics = pictureMetrics(area, unit);
    const ReadabilityGraph& graph = readabilityGraph(kind);
    const GraphLayout layout = graphLayout(kind, area, unit);
    qsizetype shown = 0;
    qsizetype invalid = 0;
    qsizetype outside = 0;
    qsizetype selected = 0;
    // A first pass that only counts: the caption needs the totals, and the frame is painted before
    // any point.
    for (const GraphDocument& document : documents) {
        if (!document.samples)
            continue;
        ++shown;
        const GraphPoint point = graphPoint(kind, *document.samples);
        // Any verdict other than a grade counts as invalid. A document may be counted both here
        // and as outside the axes, so the two numbers need not add up to anything.
        invalid += readGraph(graph, point).verdict == GraphVerdict::Grade ? 0 : 1;
        outside += layout.outsideAxes(point) ? 1 : 0;
        // Counted after documents without samples are skipped, so the caption mentions diamonds
        // only when at least one is drawn.
        selected += document.selected ? 1 : 0;
    }
    const qsizetype total = static_cast<qsizetype>(documents.size());
    // Twelve documents, of which two have no samples, two are invalid and one is off the axes,
    // read: "12 documents, 10 drawn: 2 invalid, 1 beyond the axes (at their edge); 2 not read as
    // English, not drawn."
    QString first = (total == 1 ? QStringLiteral("1 document") : QStringLiteral("%1 documents").arg(total))
        + QStringLiteral(", %1 drawn").arg(shown);
    QStringList details;
    if (invalid > 0)
        details << QStringLiteral("%1 invalid").arg(invalid);
    if (outside > 0)
        details << QStringLiteral("%1 beyond the axes (at their edge)").arg(outside);
    if (!details.isEmpty())
        first += QStringLiteral(": ") + details.join(QStringLiteral(", "));
    if (total > shown)
        first += QStringLiteral("; %1 not read as English, not drawn").arg(total - shown);
    first += u'.';
    QString second = QStringLiteral("Each ring is a document");
    if (numbered)
        second += QStringLiteral(", numbered as in the list");
    if (selected > 0)
        second += QStringLiteral("; selected ones are filled diamonds");
    second += u'.';
    paintFrame(painter, area, metrics, graphTitle(kind) + QStringLiteral(": ") + title, {first, second});
    paintGraphBackground(painter, layout, metrics);

    const qreal u = metrics.unit;
    // The selected last, so that they stand on top.
    for (const bool drawSelected : {false, true}) {
        // Goes through the whole list on both passes, so `index` stays the position in
        // `documents`.
        for (std::size_t index = 0; index < documents.size(); ++index) {
            const GraphDocument& document = documents[index];
            if (!document.samples || document.selected != drawSelected)
                continue;
            const QPointF at = layout.at(graphPoint(kind, *document.samples));
            if (drawSelected)
                drawDiamond(painter, at, u * 0.6, SelectedFill, u / 9);
            else
                drawDot(painter, at, u * 0.36, QColor(255, 255, 255, 160), PointFill, u / 8);
            if (numbered) {
                painter.setFont(metrics.smallFont);
                painter.setPen(Qt::black);
                // Documents that are not drawn still use up their number: if the second of three
                // has no samples, the points read 1 and 3 and still match the list.
                painter.drawText(at + QPointF(u * 0.5, -u * 0.3), QString::number(index + 1));
            }
        }
    }
    painter.restore();
}

} // namespace vorlane::pictures
