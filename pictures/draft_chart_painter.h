#pragma once
// A document's figures over its drafts, drawn with a QPainter into any paint device at any size
// (the History window, the printer, SVG and PNG files): time along the x axis, each draft a
// point, one panel per figure stacked over the same time axis (a grade and Reading Ease have
// scales of their own), each panel with its caption and a round scale. Points of one figure
// are joined in time order; a draft without that figure (undefined for its text) leaves a gap.
// The two drafts compared are drawn as diamonds, larger than the other points, so that shape,
// not colour alone, marks them.

#include <QRectF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

class QPainter;

namespace vorlane::pictures {

struct DraftChartSeries {
    QString caption;                           // "Consensus grade"
    std::vector<std::optional<double>> values; // one per draft; none: undefined there
};

struct DraftChart {
    QString title;                        // "History: chapter-1.md"
    QStringList caption;                  // lines under the title
    std::vector<std::int64_t> times;      // per draft, oldest first: milliseconds since 1970-01-01 UTC
    std::vector<DraftChartSeries> series; // the figures shown, top panel first
    std::vector<std::size_t> marked;      // drafts drawn as diamonds: the two compared
    // With its title and caption (a file, a page); without, in a window that says them itself.
    bool framed = true;
};

// Where the chart's parts lie when drawn into `area`, for the window's mouse and keyboard.
struct DraftChartLayout {
    std::vector<QRectF> panels;                        // per series: its plot
    std::vector<qreal> xs;                             // per draft: its place along the time axis
    std::vector<std::vector<std::optional<qreal>>> ys; // per series, per draft: its point's height
    qreal pointRadius = 0;
    // Panels too low for a caption line above them carry their captions inside, at the top.
    bool captionsInside = false;

    // The strip across every panel that holds the draft's points.
    QRectF columnOf(std::size_t draft) const;
};

// `unit` as pictureMetrics() takes it, here and below.
DraftChartLayout draftChartLayout(const QRectF& area, const DraftChart& chart, qreal unit = 0);

// Draws the chart; without drafts, the frame says there are none.
void paintDraftChart(QPainter& painter, const QRectF& area, const DraftChart& chart, qreal unit = 0);

// The labelled times of the x axis between `from` and `to` (milliseconds, UTC): round local
// times (minutes, hours, days, months or years) at most `most` of them, with their labels
// ("10:30", "05-01 10:30", "2024-05-01", "2024-05", "2024").
struct TimeTick {
    std::int64_t time = 0;
    QString label;
};
std::vector<TimeTick> timeTicks(std::int64_t from, std::int64_t to, int most);

} // namespace vorlane::pictures
