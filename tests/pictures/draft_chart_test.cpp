#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "pictures/draft_chart_painter.h"
#include "svg_reading.h"
#include "tests/support/utc_time_zone.h"

namespace vorlane::pictures {
namespace {

using testing::readSvg;

// The axis writes local time: these tests read it in UTC.
class DraftChartTest : public ::testing::Test {
private:
    vorlane::testing::UtcTimeZone m_utc;
};

std::int64_t utc(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate).toMSecsSinceEpoch();
}

QStringList labels(const std::vector<TimeTick>& ticks)
{
    QStringList list;
    for (const TimeTick& tick : ticks)
        list << tick.label;
    return list;
}

TEST_F(DraftChartTest, TheTimeAxisTakesTheFinestRoundStepWhoseLabelsFit)
{
    struct Case {
        const char* from;
        const char* to;
        int most;
        QStringList labels;
    };
    const Case cases[] = {
        {"2024-05-01T10:00:00Z", "2024-05-01T10:10:00Z", 6, {"10:00", "10:02", "10:04", "10:06", "10:08", "10:10"}},
        {"2024-05-01T10:00:00Z", "2024-05-01T10:00:40Z", 5,
            {"10:00:00", "10:00:10", "10:00:20", "10:00:30", "10:00:40"}},
        {"2024-05-01T10:00:00Z", "2024-05-03T11:00:00Z", 5,
            {"05-01 12:00", "05-02 00:00", "05-02 12:00", "05-03 00:00"}},
        {"2024-05-01T10:00:00Z", "2024-05-20T11:00:00Z", 4, {"2024-05-02", "2024-05-09", "2024-05-16"}},
        {"2024-01-15T00:00:00Z", "2024-09-10T00:00:00Z", 5, {"2024-03", "2024-05", "2024-07", "2024-09"}},
        {"2001-06-01T00:00:00Z", "2024-06-01T00:00:00Z", 5, {"2005", "2010", "2015", "2020"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        EXPECT_EQ(labels(timeTicks(utc(c.from), utc(c.to), c.most)), c.labels);
    }
    EXPECT_TRUE(timeTicks(utc("2024-05-01T10:00:00Z"), utc("2024-05-01T09:00:00Z"), 5).empty());
}

// Three drafts a day apart: the verdict grade of each, and a Reading Ease the middle one lacks.
DraftChart threeDrafts()
{
    DraftChart chart;
    chart.title = QStringLiteral("History: essay.txt");
    chart.caption = {QStringLiteral("3 drafts"), QStringLiteral("history of draft.txt")};
    chart.times = {utc("2024-05-01T10:00:00Z"), utc("2024-05-02T10:00:00Z"), utc("2024-05-04T10:00:00Z")};
    chart.series = {{QStringLiteral("Consensus grade"), {9.0, 7.5, 6.0}},
        {QStringLiteral("Flesch Reading Ease"), {55.0, std::nullopt, 70.0}}};
    chart.marked = {1, 2};
    return chart;
}

TEST_F(DraftChartTest, EachDraftIsAPointAtItsTimeAndTheComparedOnesAreDiamonds)
{
    const DraftChart chart = threeDrafts();
    const QRectF area(0, 0, 900, 600);
    const DraftChartLayout layout = draftChartLayout(area, chart);
    ASSERT_EQ(layout.panels.size(), 2U);
    EXPECT_LT(layout.panels[0].bottom(), layout.panels[1].top());
    // Along the axis as their times are apart: the second a day after the first, the third two.
    ASSERT_EQ(layout.xs.size(), 3U);
    EXPECT_NEAR((layout.xs[2] - layout.xs[1]) / (layout.xs[1] - layout.xs[0]), 2.0, 1e-9);
    // Higher grades stand higher; the missing Reading Ease has no point.
    EXPECT_LT(*layout.ys[0][0], *layout.ys[0][1]);
    EXPECT_LT(*layout.ys[0][1], *layout.ys[0][2]);
    EXPECT_FALSE(layout.ys[1][1].has_value());
    for (std::size_t d = 0; d < 3; ++d) {
        for (std::size_t s = 0; s < 2; ++s) {
            if (layout.ys[s][d]) {
                EXPECT_TRUE(layout.columnOf(d).contains(QPointF(layout.xs[d], *layout.ys[s][d])));
            }
        }
    }

    QImage image(area.size().toSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    paintDraftChart(painter, area, chart);
    painter.end();
    const auto colourAt = [&](std::size_t s, std::size_t d) {
        return image.pixelColor(QPointF(layout.xs[d], *layout.ys[s][d]).toPoint()).name();
    };
    EXPECT_EQ(colourAt(0, 0), QStringLiteral("#1f4e79"));
    EXPECT_EQ(colourAt(0, 1), QStringLiteral("#c55a11"));
    EXPECT_EQ(colourAt(1, 2), QStringLiteral("#c55a11"));

    // In SVG: the title, the caption, each panel's caption, the dates, and a circle for the one
    // point not compared of each figure.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(area.size().toSize());
    generator.setViewBox(area);
    QPainter svgPainter(&generator);
    paintDraftChart(svgPainter, area, chart);
    svgPainter.end();
    const testing::SvgContent svg = readSvg(buffer.data());
    for (const char* text : {"History: essay.txt", "3 drafts", "history of draft.txt", "Consensus grade",
             "Flesch Reading Ease", "2024-05-02", "2024-05-04"})
        EXPECT_TRUE(svg.hasText(QString::fromLatin1(text))) << text << "\n" << svg.texts.join(u'|').toStdString();
    EXPECT_EQ(svg.circles.size(), 2U);
}

TEST_F(DraftChartTest, OneDraftStandsInTheMiddleAndNoDraftIsSaid)
{
    DraftChart chart;
    chart.title = QStringLiteral("History: one.txt");
    chart.times = {utc("2024-05-01T10:00:00Z")};
    chart.series = {{QStringLiteral("Consensus grade"), {4.0}}};
    const QRectF area(0, 0, 400, 300);
    const DraftChartLayout layout = draftChartLayout(area, chart, 10);
    ASSERT_EQ(layout.xs.size(), 1U);
    EXPECT_NEAR(layout.xs[0], layout.panels[0].center().x(), 1e-6);
    EXPECT_NEAR(*layout.ys[0][0], layout.panels[0].center().y(), 1e-6);

    chart.times.clear();
    chart.series[0].values.clear();
    QImage image(400, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    paintDraftChart(painter, area, chart, 10);
    EXPECT_TRUE(draftChartLayout(area, chart, 10).xs.empty());
}

// A panel too low for more than one step, with values on both sides of zero (a grade below 1
// and one above): the scale takes two steps and the chart is drawn (it once looked for one step
// for ever).
TEST_F(DraftChartTest, ALowPanelWithValuesAroundZeroIsDrawn)
{
    DraftChart chart;
    chart.times = {utc("2024-05-01T10:00:00Z"), utc("2024-05-02T10:00:00Z")};
    chart.series = {{QStringLiteral("Consensus grade"), {-1.45, 5.12}},
        {QStringLiteral("Flesch Reading Ease"), {-3.0, 116.15}}};
    const QRectF area(0, 0, 300, 90);
    const DraftChartLayout layout = draftChartLayout(area, chart, 10);
    ASSERT_EQ(layout.ys.size(), 2U);
    for (const auto& ys : layout.ys) {
        ASSERT_EQ(ys.size(), 2U);
        EXPECT_GT(*ys[0], *ys[1]); // the higher value higher up
    }
    QImage image(300, 90, QImage::Format_RGB32);
    QPainter painter(&image);
    paintDraftChart(painter, area, chart, 10);
}

} // namespace
} // namespace vorlane::pictures
