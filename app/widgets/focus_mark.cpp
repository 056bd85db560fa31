/*
 * Lays a child widget over the whole of a scroll area and paints a highlight-coloured border on
 * it. The child filters its parent's events, and a focus change, a resize or a show leads to
 * follow(), which sets its geometry, raises it and shows it only while the parent has the focus.
 */
#include "focus_mark.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace vorlane::app {

namespace {

constexpr int MarkWidth = 2;

class FocusMark : public QWidget {
public:
    explicit FocusMark(QAbstractScrollArea* list) : QWidget(list), m_list(list)
    {
        setObjectName(QStringLiteral("focusMark"));
        // The mark covers the whole list, so without this it would take the clicks meant for the
        // list.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        list->installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_list) {
            switch (event->type()) {
            case QEvent::FocusIn:
            case QEvent::FocusOut:
            case QEvent::Resize:
            case QEvent::Show:
                follow();
                break;
            default:
                break;
            }
        }
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QPen pen(m_list->palette().color(QPalette::Active, QPalette::Highlight), MarkWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        // A pen is centred on its path, so the rectangle is drawn in by half the pen's width. At
        // 100 by 50 it runs from (1, 1) to (99, 49), and the stroke fills the outer two pixels
        // without being cut off.
        painter.drawRect(QRectF(rect()).adjusted(MarkWidth / 2.0, MarkWidth / 2.0, -MarkWidth / 2.0, -MarkWidth / 2.0));
    }

private:
    // Over the list's whole area, above its viewport, and shown while the list has the focus.
    void follow()
    {
        setGeometry(m_list->rect());
        raise();
        setVisible(m_list->hasFocus());
    }

    QAbstractScrollArea* m_list;
};

} // namespace

void markFocus(QAbstractScrollArea* list)
{
    new FocusMark(list);
}

} // namespace vorlane::app
