#pragma once
// The chart of a document's drafts in the History window: a PictureView over the chart routine
// of pictures/ (draft_chart_painter.h), its items the drafts (each the column of its points),
// its table the chart's data (draftChartTable()). Left and Right go from draft to draft, Enter
// or a double-click on a draft asks to see what changed up to it.

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "analysis/history/draft_record.h"
#include "app/widgets/picture_view.h"
#include "pictures/draft_chart_painter.h"

namespace vorlane::app {

class DraftChartView : public PictureView {
    Q_OBJECT

public:
    explicit DraftChartView(QWidget* parent = nullptr);

    // The drafts (oldest first) with the figures chosen (measure keys), `title` and `caption`
    // over them, and the drafts compared (indices) drawn as diamonds.
    void showDrafts(const std::vector<history::DraftEntry>& drafts, const std::vector<std::string>& figures,
        const QString& title, const QStringList& caption, std::vector<std::size_t> marked);
    // The chart as a file or a page draws it: with its title and caption, which the window
    // shows above it instead.
    pictures::DraftChart picture() const;

protected:
    void paintPicture(QPainter& painter, const QRectF& area) const override;
    std::vector<QRectF> itemRectsIn(const QRectF& area) const override;

private:
    pictures::DraftChart m_chart;
};

// The chart's data made for the painter.
pictures::DraftChart draftChartOf(const std::vector<history::DraftEntry>& drafts,
    const std::vector<std::string>& figures, const QString& title, const QStringList& caption,
    std::vector<std::size_t> marked);

} // namespace vorlane::app
