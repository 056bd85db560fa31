#pragma once
// What the picture windows' tables share: a table that asks for the room its columns and rows
// take, and the splitter between a picture and its table that gives the table that room (up to
// a share of the page) and the picture the rest.

#include <QHeaderView>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <algorithm>

namespace vorlane::app {

// A table whose size hint is its columns' widths and (up to a dozen) rows' heights.
class FittedTable : public QTableView {
public:
    using QTableView::QTableView;

    QSize sizeHint() const override
    {
        const QHeaderView* header = horizontalHeader();
        const int frame = frameWidth() * 2;
        int width = frame + verticalScrollBar()->sizeHint().width();
        for (int column = 0; column < header->count(); ++column)
            width += header->sectionSize(column);
        const int rows = std::clamp(model() != nullptr ? model()->rowCount() : 0, 2, 12);
        return {width, frame + header->sizeHint().height() + rows * verticalHeader()->defaultSectionSize()};
    }
    QSize minimumSizeHint() const override
    {
        return {fontMetrics().averageCharWidth() * 16, horizontalHeader()->sizeHint().height() * 3};
    }
};

// Gives the splitter's second widget, a table, the room it asks for, up to 30% of the splitter's
// height (a table below its picture) or 42% of its width (beside it); the picture the rest. A
// splitter the user has moved (keepMovedSplitter()) keeps the place given it.
inline void fitTableInSplitter(QSplitter& splitter)
{
    if (splitter.count() != 2 || splitter.property("moved").toBool())
        return;
    const bool vertical = splitter.orientation() == Qt::Vertical;
    const int total = vertical ? splitter.height() : splitter.width();
    if (total <= 0)
        return;
    const QSize wanted = splitter.widget(1)->sizeHint();
    const int table = std::min(vertical ? wanted.height() : wanted.width(), total * (vertical ? 30 : 42) / 100);
    splitter.setSizes({total - table, table});
}

inline void keepMovedSplitter(QSplitter& splitter)
{
    QObject::connect(
        &splitter, &QSplitter::splitterMoved, &splitter, [&splitter] { splitter.setProperty("moved", true); });
}

} // namespace vorlane::app
