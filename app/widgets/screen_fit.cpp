#include "screen_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "form_placement.h"

namespace vorlane::app {

QRect fitFrameInto(const QRect& frame, const QRect& available, bool resizable)
{
    if (available.isEmpty())
        return frame;
    const QSize size = resizable ? frame.size().boundedTo(available.size()) : frame.size();
    const auto inside = [](int start, int length, int areaStart, int areaLength) {
        // A window longer than the area keeps its start edge (its title bar) in sight.
        if (length >= areaLength)
            return areaStart;
        return std::clamp(start, areaStart, areaStart + areaLength - length);
    };
    return {QPoint(inside(frame.left(), size.width(), available.left(), available.width()),
                inside(frame.top(), size.height(), available.top(), available.height())),
        size};
}

void fitToScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect available = screen->availableGeometry();
    // The frame is known once the window manager has drawn one; until then room for it is kept.
    QSize extra = window->frameGeometry().size() - window->size();
    if (!window->isVisible() || extra.width() <= 0 || extra.height() <= 0)
        extra = window->isVisible() ? extra.expandedTo(QSize(0, 0)) : UnknownFrameAllowance;
    const bool resizable = window->minimumSize() != window->maximumSize();
    const QRect frame(window->pos(), window->size() + extra);
    const QRect fitted = fitFrameInto(frame, available, resizable);
    if (fitted.size() != frame.size()) {
        const QSize client = (fitted.size() - extra).expandedTo(QSize(1, 1));
        window->setMinimumSize(window->minimumSize().boundedTo(client));
        window->resize(client);
    }
    // Left where it is otherwise, so that a dialog not yet placed is still centred by Qt.
    if (fitted.topLeft() != frame.topLeft())
        window->move(fitted.topLeft());
}

} // namespace vorlane::app
