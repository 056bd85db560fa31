/*
 * Turns drafts and chosen figures into the chart value the painter draws, and shows it in a
 * picture view. showDrafts() keeps that value, and both the painting and the item rectangles are
 * worked out from it.
 */
#include "draft_chart_view.h"

#include <QPainter>

#include "analysis/history/draft_tables.h"

namespace vorlane::app {

pictures::DraftChart draftChartOf(const std::vector<history::DraftEntry>& drafts,
    const std::vector<std::string>& figures, const QString& title, const QStringList& caption,
    std::vector<std::size_t> marked)
{
    pictures::DraftChart chart;
    chart.title = title;
    chart.caption = caption;
    for (const history::DraftEntry& draft : drafts)
        chart.times.push_back(draft.time);
    // One series for each figure, with a value for each draft in the order of chart.times: three
    // drafts and two figures give three times and two series of three values.
    for (const std::string& figure : figures) {
        pictures::DraftChartSeries series;
        series.caption = QString::fromStdString(history::figureCaption(figure));
        for (const history::DraftEntry& draft : drafts)
            series.values.push_back(history::figureValue(draft.figures, figure));
        chart.series.push_back(std::move(series));
    }
    chart.marked = std::move(marked);
    return chart;
}

DraftChartView::DraftChartView(QWidget* parent) : PictureView(parent)
{
    setOpensItems(true);
}

void DraftChartView::showDrafts(const std::vector<history::DraftEntry>& drafts, const std::vector<std::string>& figures,
    const QString& title, const QStringList& caption, std::vector<std::size_t> marked)
{
    // A position, not a draft's identity, read before the table is replaced: position 4 is chosen
    // again among six drafts, but not among three.
    const int kept = currentItem();
    m_chart = draftChartOf(drafts, figures, title, caption, std::move(marked));
    m_chart.framed = false;
    setTable(history::draftChartTable(drafts, figures));
    // The draft chosen stays chosen while it is there.
    if (kept >= 0 && kept < itemCount())
        setCurrentItem(kept);
}

pictures::DraftChart DraftChartView::picture() const
{
    // A copy, so that the window's own chart stays unframed.
    pictures::DraftChart framed = m_chart;
    framed.framed = true;
    return framed;
}

void DraftChartView::paintPicture(QPainter& painter, const QRectF& area) const
{
    pictures::paintDraftChart(painter, area, m_chart, unit());
}

std::vector<QRectF> DraftChartView::itemRectsIn(const QRectF& area) const
{
    // The same chart and unit as in paintPicture(); otherwise the columns would not lie over the
    // points drawn.
    const pictures::DraftChartLayout layout = pictures::draftChartLayout(area, m_chart, unit());
    std::vector<QRectF> rects;
    for (std::size_t draft = 0; draft < layout.xs.size(); ++draft)
        rects.push_back(layout.columnOf(draft));
    return rects;
}

} // namespace vorlane::app
