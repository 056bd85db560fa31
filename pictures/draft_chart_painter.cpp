/*
 * Draws recorded figures over time as a stack of panels, one per series, above a shared time axis.
 * Both the layout and the painting start from the same frame, time range and value scale, worked
 * out afresh in each from the same area, chart and unit, so the geometry given out by the layout
 * matches the pixels painted. Drafts are known by their index throughout: it links times, values,
 * x and y positions and marks. Axis ticks come from trying steps from fine to coarse until one
 * fits the room.
 */
#include "draft_chart_painter.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>

#include "picture_style.h"

namespace vorlane::pictures {

namespace {

const QColor AxisLine(0x55, 0x55, 0x55);
const QColor GridLine(0xD5, 0xDA, 0xE0);
const QColor SeriesLine(0x7A, 0x9C, 0xC6);
const QColor PointFill(0x1F, 0x4E, 0x79);
const QColor MarkedFill(0xC5, 0x5A, 0x11);

// Times are milliseconds since the epoch, so these are too. Day is only a unit of length: calendar
// days go through QDate, as a local day can be 23 or 25 hours long.
constexpr std::int64_t Second = 1000;
constexpr std::int64_t Minute = 60 * Second;
constexpr std::int64_t Hour = 60 * Minute;
constexpr std::int64_t Day = 24 * Hour;

// A step of the time axis: so many milliseconds (under a day), days, or months.
struct TimeStep {
    std::int64_t milliseconds = 0;
    int days = 0;
    int months = 0;
};

// From finest to coarsest, because timeTicks() takes the first step that fits. Each entry sets one
// field only: ticksOf() and tickLabel() choose their branch by the field that is not zero.
constexpr TimeStep TimeSteps[] = {{Second}, {2 * Second}, {5 * Second}, {10 * Second}, {15 * Second}, {30 * Second},
    {Minute}, {2 * Minute}, {5 * Minute}, {10 * Minute}, {15 * Minute}, {30 * Minute}, {Hour}, {2 * Hour}, {3 * Hour},
    {6 * Hour}, {12 * Hour}, {0, 1}, {0, 2}, {0, 7}, {0, 14}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 6}, {0, 0, 12},
    {0, 0, 24}, {0, 0, 60}, {0, 0, 120}, {0, 0, 240}, {0, 0, 600}, {0, 0, 1200}};

QDateTime localTime(std::int64_t time)
{
    return QDateTime::fromMSecsSinceEpoch(time, Qt::LocalTime);
}

// Asks Qt for the day's first moment instead of assuming 00:00, which a clock change can skip in
// some time zones.
std::int64_t startOfDay(const QDate& date)
{
    return date.startOfDay(Qt::LocalTime).toMSecsSinceEpoch();
}

// The ticks of `step` in [from, to]; none when there would be more than `most`.
std::optional<std::vector<std::int64_t>> ticksOf(const TimeStep& step, std::int64_t from, std::int64_t to, int most)
{
    std::vector<std::int64_t> ticks;
    const QDate firstDay = localTime(from).date();
    if (step.milliseconds > 0) {
        // From local midnight, so that the ticks fall on round times of the clock.
        const std::int64_t midnight = startOfDay(firstDay);
        const std::int64_t offset = from - midnight;
        // Rounds up to the next multiple of the step since midnight. For 10:07 and a step of 15
        // minutes the offset is 36,420,000 ms; adding 899,999 and dividing by 900,000 gives 41,
        // and 41 steps are 10:15.
        const std::int64_t first = midnight + (offset + step.milliseconds - 1) / step.milliseconds * step.milliseconds;
        // Counted before anything is stored, as a step of one second over years would make a huge
        // list. From 10:15 to 11:00 by 15 minutes is 45 / 15 + 1 = 4 ticks.
        if (first <= to && (to - first) / step.milliseconds + 1 > most)
            return std::nullopt;
        for (std::int64_t tick = first; tick <= to; tick += step.milliseconds)
            ticks.push_back(tick);
        return ticks;
    }
    // Days from the first midnight in the range; months from a month (or year) the step divides.
    QDate date = firstDay;
    // Aligns downwards, so the ticks do not depend on where the range begins: 60 months from 2023
    // starts at 2020, and 3 months from May starts at April, as (5 - 1) / 3 * 3 + 1 = 4.
    if (step.months >= 12)
        date = QDate(date.year() - date.year() % (step.months / 12), 1, 1);
    else if (step.months > 0)
        date = QDate(date.year(), (date.month() - 1) / step.months * step.months + 1, 1);
    // The aligned date can lie before the range. Steps of days move on by a single day here,
    // whatever their length, so that a 7-day step starts at the first midnight in the range and
    // not up to a week later.
    while (startOfDay(date) < from)
        date = step.months > 0 ? date.addMonths(step.months) : date.addDays(1);
    for (; date.isValid() && startOfDay(date) <= to;
         date = step.months > 0 ? date.addMonths(step.months) : date.addDays(step.days)) {
        // Months differ in length, so the ticks are counted as they are made, and the step is
        // given up at the first one too many.
        if (static_cast<int>(ticks.size()) >= most)
            return std::nullopt;
        ticks.push_back(startOfDay(date));
    }
    return ticks;
}

// Shows no more than the step needs. The date is added to clock times only when the axis spans
// more than one local day, since the hour alone would then be ambiguous.
QString tickLabel(std::int64_t time, const TimeStep& step, bool oneDay)
{
    const QDateTime local = localTime(time);
    if (step.months >= 12)
        return local.toString(QStringLiteral("yyyy"));
    if (step.months > 0)
        return local.toString(QStringLiteral("yyyy-MM"));
    if (step.days > 0)
        return local.toString(QStringLiteral("yyyy-MM-dd"));
    if (step.milliseconds < Minute)
        return local.toString(oneDay ? QStringLiteral("HH:mm:ss") : QStringLiteral("MM-dd HH:mm:ss"));
    return local.toString(oneDay ? QStringLiteral("HH:mm") : QStringLiteral("MM-dd HH:mm"));
}

// A round scale over [low, high]: its ends and step (1, 2 or 5 times a power of ten; whole
// numbers for counts), with at most `most` steps.
struct Scale {
    double from = 0;
    double to = 1;
    double step = 1;
};

// Tries steps from small to large and returns the first whose widened range fits. For 3 to 47 with
// at most 6 steps, power starts at 1: step 1 takes 44 steps, 2 takes 23 (2 to 48), 5 takes 10 (0
// to 50), and 10 takes 5, giving 0 to 50 by 10.
Scale roundScale(double low, double high, int most)
{
    // A single value gets a range round it, as log10 of a zero span and the later division by the
    // scale's length would fail: 200 becomes 190 to 210, and 3 becomes 2 to 4.
    if (!(high > low)) {
        const double pad = std::max(1.0, std::abs(low) * 0.05);
        low -= pad;
        high += pad;
    }
    // Values on both sides of zero take two steps at least, whatever the step's size: with room
    // for one only, no step would do.
    most = std::max(most, 2);
    // The power of ten at or below the ideal step. A smaller step could not cover the range in so
    // few steps, so the search misses nothing by starting here.
    double power = std::pow(10.0, std::floor(std::log10((high - low) / most)));
    for (;;) {
        for (const double factor : {1.0, 2.0, 5.0}) {
            const double step = power * factor;
            const double from = std::floor(low / step) * step;
            const double to = std::ceil(high / step) * step;
            // The small allowance accepts a quotient that rounding has put just above a whole
            // number, such as with steps of 0.1.
            if ((to - from) / step <= most + 1e-9)
                return {from, to, step};
        }
        power *= 10;
    }
}

// The measurements that the layout and the painting must agree on.
struct Frame {
    PictureMetrics metrics;
    QRectF content;
    qreal axisLabelWidth = 0; // room for the y labels at each panel's left
    qreal timeLabelHeight = 0;
};

// Must be given the same area, chart and unit for the layout and for the painting, or the points
// leave their panels. The label room is fixed by a sample text, not by the labels in use, so all
// panels share one left edge.
Frame frameOf(const QRectF& area, const DraftChart& chart, qreal unit)
{
    Frame frame;
    frame.metrics = pictureMetrics(area, unit);
    const qreal u = frame.metrics.unit;
    frame.content = chart.framed ? frameContent(area, frame.metrics, chart.caption.size())
                                 : area.adjusted(u * 0.5, u * 0.6, -u * 0.5, -u * 0.3);
    const QFontMetricsF text(frame.metrics.font);
    frame.axisLabelWidth = text.horizontalAdvance(QStringLiteral("-00000.0")) + frame.metrics.unit * 0.4;
    frame.timeLabelHeight = text.height() * 1.3;
    return frame;
}

// Splits the height evenly after taking off the gaps: with 340 to share, 3 panels and a gap of 8,
// each gets (340 - 16) / 3 = 108, its caption line included. With no series, no panel is added and
// callers must not ask for the first one.
void placePanels(const Frame& frame, std::size_t count, DraftChartLayout& layout)
{
    if (count == 0)
        return;
    const qreal u = frame.metrics.unit;
    const QRectF all = frame.content.adjusted(frame.axisLabelWidth, 0, -u * 0.6, -frame.timeLabelHeight);
    const qreal gap = u * 0.8;
    const qreal each = (all.height() - gap * static_cast<qreal>(count - 1)) / static_cast<qreal>(count);
    const qreal lineHeight = QFontMetricsF(frame.metrics.font).height() * 1.2;
    // A panel keeps at least two units of plot: in a low window its caption goes inside it.
    layout.captionsInside = each - lineHeight < u * 2;
    const qreal captionHeight = layout.captionsInside ? 0 : lineHeight;
    for (std::size_t i = 0; i < count; ++i) {
        const qreal top = all.top() + static_cast<qreal>(i) * (each + gap);
        QRectF plot(all.left(), top + captionHeight, all.width(), each - captionHeight);
        // In a very small area the subtractions above can leave a negative size, which would
        // mirror the points; one pixel is the least.
        plot.setWidth(std::max<qreal>(plot.width(), 1));
        plot.setHeight(std::max<qreal>(plot.height(), 1));
        layout.panels.push_back(plot);
    }
}

// The times the axis runs between: the drafts' with a little room at each end, two hours
// round a single time.
std::pair<std::int64_t, std::int64_t> timeRange(const std::vector<std::int64_t>& times)
{
    // Needs at least one time, since the iterators are dereferenced; both callers check that
    // first.
    const auto [low, high] = std::minmax_element(times.begin(), times.end());
    if (*high == *low)
        return {*low - Hour, *high + Hour};
    // A twenty-fifth of the span, so 100 hours get 4 hours at each end, and never under a second.
    // The range therefore has a length above zero, which the x positions divide by.
    const std::int64_t room = std::max<std::int64_t>((*high - *low) / 25, Second);
    return {*low - room, *high + room};
}

// One step per 1.6 text heights, so that the labels do not touch: with text 15 high a step needs
// 24, and a plot 100 high gets 4.
int panelSteps(const QRectF& plot, const PictureMetrics& metrics)
{
    return std::clamp(static_cast<int>(plot.height() / (QFontMetricsF(metrics.font).height() * 1.6)), 1, 6);
}

// Missing and non-finite values are passed over. If none is left, low is still above high, and 0
// to 1 stands in so that the panel has a scale to draw.
std::pair<double, double> valueRange(const DraftChartSeries& series)
{
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const std::optional<double>& value : series.values) {
        if (value && std::isfinite(*value)) {
            low = std::min(low, *value);
            high = std::max(high, *value);
        }
    }
    return low <= high ? std::pair{low, high} : std::pair{0.0, 1.0};
}

// Gives just the decimals that the step needs: 0.5 takes one and 0.05 two. The 1e-9 keeps a step
// like 0.1 from gaining a decimal when its logarithm comes out slightly over 1.
QString scaleLabel(double value, double step)
{
    const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    return plainNumber(value, decimals);
}

void drawDiamond(QPainter& painter, const QPointF& centre, qreal radius)
{
    QPainterPath path;
    path.moveTo(centre.x(), centre.y() - radius);
    path.lineTo(centre.x() + radius, centre.y());
    path.lineTo(centre.x(), centre.y() + radius);
    path.lineTo(centre.x() - radius, centre.y());
    path.closeSubpath();
    painter.drawPath(path);
}

} // namespace

// A strip round the draft's x, running through all panels and their gaps and a little beyond at
// both ends. An unknown index, or a layout without points, gives an empty rectangle.
QRectF DraftChartLayout::columnOf(std::size_t draft) const
{
    if (draft >= xs.size() || panels.empty())
        return {};
    const qreal half = pointRadius * 1.8;
    return QRectF(xs[draft] - half, panels.front().top() - half, half * 2,
        panels.back().bottom() - panels.front().top() + half * 2);
}

// Returns the ticks of the finest step with no more than `most` of them. An empty list counts as
// fitting too: when both ends lie within the same second, the one-second step finds no tick and
// the search ends there. The result is also empty when even the coarsest step has too many.
std::vector<TimeTick> timeTicks(std::int64_t from, std::int64_t to, int most)
{
    std::vector<TimeTick> ticks;
    if (to < from || most < 1)
        return ticks;
    const bool oneDay = localTime(from).date() == localTime(to).date();
    for (const TimeStep& step : TimeSteps) {
        const std::optional<std::vector<std::int64_t>> times = ticksOf(step, from, to, most);
        if (!times)
            continue;
        for (const std::int64_t time : *times)
            ticks.push_back({time, tickLabel(time, step, oneDay)});
        break;
    }
    return ticks;
}

// Fills panels, xs and ys by index: xs has one entry per draft, and ys one list per series with an
// entry per draft, empty where the figure is missing. Without times only the panels are filled, so
// xs and ys must not be indexed then.
DraftChartLayout draftChartLayout(const QRectF& area, const DraftChart& chart, qreal unit)
{
    DraftChartLayout layout;
    const Frame frame = frameOf(area, chart, unit);
    layout.pointRadius = frame.metrics.unit * 0.3;
    placePanels(frame, chart.series.size(), layout);
    if (chart.times.empty() || layout.panels.empty())
        return layout;
    const auto [from, to] = timeRange(chart.times);
    const QRectF& first = layout.panels.front();
    for (const std::int64_t time : chart.times) {
        // All panels share their left edge and width, so one x serves them all. For two drafts 100
        // hours apart the axis runs 108 hours, and the first lies 4 / 108 of the width from the
        // left.
        layout.xs.push_back(
            first.left() + static_cast<qreal>(time - from) / static_cast<qreal>(to - from) * first.width());
    }
    for (std::size_t s = 0; s < chart.series.size(); ++s) {
        const QRectF& plot = layout.panels[s];
        const auto [low, high] = valueRange(chart.series[s]);
        const Scale scale = roundScale(low, high, panelSteps(plot, frame.metrics));
        std::vector<std::optional<qreal>> ys;
        for (std::size_t d = 0; d < chart.times.size(); ++d) {
            const std::optional<double> value
                = d < chart.series[s].values.size() ? chart.series[s].values[d] : std::nullopt;
            // Painter coordinates grow downwards, so the height is taken from the bottom: 20 on a
            // scale of 0 to 50 lies 40 above the bottom of a plot 100 high. A series shorter than
            // the times ends in missing values.
            if (value && std::isfinite(*value))
                ys.push_back(plot.bottom() - (*value - scale.from) / (scale.to - scale.from) * plot.height());
            else
                ys.emplace_back();
        }
        layout.ys.push_back(std::move(ys));
    }
    return layout;
}

// Paints from back to front: grid, border, joining lines, points, then a caption that lies inside
// the plot. The painter's state is saved here and must be restored on each way out.
void paintDraftChart(QPainter& painter, const QRectF& area, const DraftChart& chart, qreal unit)
{
    painter.save();
    const Frame frame = frameOf(area, chart, unit);
    const PictureMetrics& metrics = frame.metrics;
    const qreal u = metrics.unit;
    if (chart.framed)
        paintFrame(painter, area, metrics, chart.title, chart.caption);
    else
        painter.fillRect(area, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(metrics.font);
    const QFontMetricsF text(metrics.font);
    // Past this check there is at least one panel and one time, which the code below relies on.
    // With neither drafts nor series, the missing drafts are named.
    if (chart.times.empty() || chart.series.empty()) {
        painter.setPen(Qt::black);
        painter.drawText(frame.content, Qt::AlignCenter | Qt::TextWordWrap,
            chart.times.empty() ? QStringLiteral("No drafts recorded.") : QStringLiteral("No figure chosen."));
        painter.restore();
        return;
    }
    const DraftChartLayout layout = draftChartLayout(area, chart, unit);
    const auto [from, to] = timeRange(chart.times);
    const QRectF& first = layout.panels.front();
    const QRectF& last = layout.panels.back();
    // Room for the longest label and a gap, so that neighbours do not overlap: 600 wide with 88 of
    // text and a gap of 12 allows 6. At least one is asked for, as timeTicks() returns nothing
    // below that.
    const int mostTicks = std::max(
        1, static_cast<int>(first.width() / (text.horizontalAdvance(QStringLiteral("05-01 10:30:00")) + u * 1.2)));
    const std::vector<TimeTick> ticks = timeTicks(from, to, mostTicks);
    // The same mapping as for layout.xs. A change to one must be made to the other, or the ticks
    // no longer line up with the points.
    const auto xOf = [&](std::int64_t time) {
        return first.left() + static_cast<qreal>(time - from) / static_cast<qreal>(to - from) * first.width();
    };

    for (std::size_t s = 0; s < chart.series.size(); ++s) {
        const QRectF& plot = layout.panels[s];
        const DraftChartSeries& series = chart.series[s];
        const auto [low, high] = valueRange(series);
        // Worked out as in draftChartLayout(), from the same range and step limit, so that the
        // grid labels fit the heights in layout.ys.
        const Scale scale = roundScale(low, high, panelSteps(plot, metrics));
        if (!layout.captionsInside) {
            painter.setPen(Qt::black);
            painter.drawText(QRectF(plot.left(), plot.top() - text.height() * 1.2, plot.width(), text.height()),
                Qt::AlignLeft | Qt::AlignVCenter, text.elidedText(series.caption, Qt::ElideRight, plot.width()));
        }
        // The scale: a grid line and a label at each step.
        const int steps = static_cast<int>(std::lround((scale.to - scale.from) / scale.step));
        // Each value is computed from the index, not by adding up steps, so rounding errors do not
        // build up. The range is never empty, so steps is at least 1 and the division below holds.
        for (int i = 0; i <= steps; ++i) {
            const double value = scale.from + scale.step * i;
            const qreal y = plot.bottom() - static_cast<qreal>(i) / steps * plot.height();
            painter.setPen(QPen(GridLine, u / 20));
            painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
            painter.setPen(Qt::black);
            const QString label = scaleLabel(value, scale.step);
            painter.drawText(QRectF(plot.left() - frame.axisLabelWidth, y - text.height() / 2,
                                 frame.axisLabelWidth - u * 0.3, text.height()),
                Qt::AlignRight | Qt::AlignVCenter, label);
        }
        for (const TimeTick& tick : ticks) {
            painter.setPen(QPen(GridLine, u / 20));
            painter.drawLine(QPointF(xOf(tick.time), plot.top()), QPointF(xOf(tick.time), plot.bottom()));
        }
        painter.setPen(QPen(AxisLine, u / 14));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(plot);

        // The drafts' points, joined in time order where both ends have the figure.
        const std::vector<std::optional<qreal>>& ys = layout.ys[s];
        painter.setPen(QPen(SeriesLine, u / 8));
        // Neighbours by index are joined, so chart.times has to be in ascending order for the line
        // to run left to right. A missing figure leaves a gap on both sides instead of being
        // bridged.
        for (std::size_t d = 1; d < ys.size(); ++d) {
            if (ys[d - 1] && ys[d])
                painter.drawLine(QPointF(layout.xs[d - 1], *ys[d - 1]), QPointF(layout.xs[d], *ys[d]));
        }
        // After the lines, so that the points cover their ends. chart.marked holds draft indexes,
        // the same ones in each panel.
        for (std::size_t d = 0; d < ys.size(); ++d) {
            if (!ys[d])
                continue;
            const QPointF centre(layout.xs[d], *ys[d]);
            if (std::find(chart.marked.begin(), chart.marked.end(), d) != chart.marked.end()) {
                painter.setPen(QPen(Qt::black, u / 14));
                painter.setBrush(MarkedFill);
                drawDiamond(painter, centre, layout.pointRadius * 2);
            } else {
                painter.setPen(QPen(Qt::white, u / 16));
                painter.setBrush(PointFill);
                painter.drawEllipse(centre, layout.pointRadius, layout.pointRadius);
            }
        }
        if (layout.captionsInside) {
            // Over the plot's top left, on white, so that lines under it do not cross the words.
            const QString caption = text.elidedText(series.caption, Qt::ElideRight, plot.width() - u * 0.6);
            const QRectF box(plot.left() + u * 0.15, plot.top() + u * 0.1, text.horizontalAdvance(caption) + u * 0.4,
                std::min(text.height(), plot.height() - u * 0.2));
            // Not quite opaque: what lies beneath stays faintly visible.
            painter.fillRect(box, QColor(255, 255, 255, 225));
            painter.setPen(Qt::black);
            painter.drawText(box, Qt::AlignCenter, caption);
        }
    }

    // The time axis under the last panel.
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    const qreal labelWidth = text.horizontalAdvance(QStringLiteral("05-01 10:30:00")) + u;
    for (const TimeTick& tick : ticks) {
        // With a picture from 0 to 600 and labels 100 wide, a tick at 20 would start its label at
        // -30 and is moved to 0, and one at 590 goes from 540 to 500. The inner max keeps the
        // upper bound from falling below the lower one, which std::clamp requires, when the
        // picture is narrower than a label.
        const qreal x = xOf(tick.time);
        painter.setPen(QPen(AxisLine, u / 14));
        painter.drawLine(QPointF(x, last.bottom()), QPointF(x, last.bottom() + u * 0.3));
        painter.setPen(Qt::black);
        // Centred under its tick, but inside the picture.
        const qreal left
            = std::clamp(x - labelWidth / 2, area.left(), std::max(area.left(), area.right() - labelWidth));
        painter.drawText(QRectF(left, last.bottom() + u * 0.3, labelWidth, text.height()),
            Qt::AlignHCenter | Qt::AlignTop, tick.label);
    }
    painter.restore();
}

} // namespace vorlane::pictures
