/*
 * Turns a stored frame position and size into a window's geometry, and a window's geometry back
 * into stored values. On restoring, the screens' available areas are collected, the wanted frame
 * is fitted to them by keepOnScreen(), and the client is sized to that frame less its borders. If
 * the borders are still unknown, a helper object stays on the window as an event filter and takes
 * them off once they appear.
 */
#include "form_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <optional>

namespace vorlane::app {

namespace {

// How long after the first show the frame allowance below is still corrected.
constexpr int FrameAllowanceMs = 3000;

// A null size means that no frame is known, or that there is none; both users of this test for it.
QSize frameExtra(const QWidget* window)
{
    return window->frameGeometry().size() - window->size();
}

// Before a window is first mapped on X11 its frame is unknown, so a stored size (frame
// included) was applied as the client size. When the window manager's frame shows up, the
// client is made smaller by it once; without this the window would grow by its frame at
// every start.
class FrameAllowance : public QObject {
public:
    static constexpr char Name[] = "vorlaneFrameAllowance";

    FrameAllowance(QWidget* window, const StoredPlacement& stored)
        : QObject(window), m_window(window), m_storedWidth(stored.width), m_storedHeight(stored.height)
    {
        setObjectName(QLatin1String(Name));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_window)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            // The helper goes after one correction or when this time is up, whichever comes first,
            // so a later resize by the user is not undone.
            QTimer::singleShot(FrameAllowanceMs, this, &QObject::deleteLater);
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            if (const QSize extra = frameExtra(m_window); !extra.isNull() && !m_done) {
                // Set before the resize below: that sends a Resize event, which comes back here
                // before deleteLater() has taken effect.
                m_done = true;
                QSize client = m_window->size();
                // With a stored width of 800 and a frame 10 wide, the client goes from 800 to 790
                // and the whole window is 800 again. A side with no stored value keeps its size.
                if (m_storedWidth)
                    client.setWidth(*m_storedWidth - extra.width());
                if (m_storedHeight)
                    client.setHeight(*m_storedHeight - extra.height());
                // Never larger than it is (it may have been made to fit the screen), nor
                // smaller than its minimum.
                m_window->resize(client.boundedTo(m_window->size()).expandedTo(m_window->minimumSize()));
                deleteLater();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget* m_window;
    std::optional<int> m_storedWidth;
    std::optional<int> m_storedHeight;
    bool m_done = false;
};

} // namespace

QRect keepOnScreen(const QRect& frame, const QList<QRect>& screens)
{
    QRect placed(frame.topLeft(), frame.size().expandedTo(MinimumPlacedSize));
    if (screens.isEmpty())
        return placed;
    QRegion desktop;
    for (const QRect& screen : screens)
        desktop += screen;
    // Taking the joined screens away from the frame leaves nothing when it is wholly visible, so a
    // window spanning two adjoining screens stays where it is.
    if ((QRegion(placed) - desktop).isEmpty())
        return placed;

    QRect target = screens.first();
    qint64 bestOverlap = 0;
    for (const QRect& screen : screens) {
        const QRect overlap = screen.intersected(placed);
        const qint64 area = static_cast<qint64>(overlap.width()) * overlap.height();
        // Strictly greater: equal overlaps keep the earlier screen, and a frame that touches no
        // screen keeps the first one.
        if (area > bestOverlap) {
            bestOverlap = area;
            target = screen;
        }
    }
    const QSize size = placed.size().boundedTo(target.size());
    // The size is bounded first, so the upper limit cannot fall below the lower one, as std::clamp
    // requires. On a screen from 0 and 1920 wide, a frame 800 wide at 1500 moves to 1920 - 800 =
    // 1120.
    const int left = std::clamp(placed.left(), target.left(), target.left() + target.width() - size.width());
    const int top = std::clamp(placed.top(), target.top(), target.top() + target.height() - size.height());
    return {QPoint(left, top), size};
}

void applyFormPlacement(QWidget* window, const StoredPlacement& stored, const QList<QRect>& screens)
{
    const QSize extra = frameExtra(window);
    const QRect current = window->frameGeometry();
    const QSize storedFrame(stored.width.value_or(current.width()), stored.height.value_or(current.height()));
    const QPoint storedTopLeft(stored.left.value_or(current.left()), stored.top.value_or(current.top()));
    const QSize frame = storedFrame.expandedTo(window->minimumSize() + extra);

    const QRect placed = keepOnScreen(QRect(storedTopLeft, frame), screens);
    // resize() takes the client size but move() takes the frame's corner, so the frame's extra
    // comes off the size alone.
    window->resize((placed.size() - extra).expandedTo(QSize(1, 1)));
    window->move(placed.topLeft());
    // The helper is for a window not yet shown whose frame is unknown and whose size was stored.
    // The search by name keeps a second call from adding another.
    if ((stored.width || stored.height) && extra.isNull() && !window->isVisible()
        && window->findChild<QObject*>(QLatin1String(FrameAllowance::Name), Qt::FindDirectChildrenOnly) == nullptr) {
        new FrameAllowance(window, stored);
    }
}

void restoreFormPlacement(QWidget* window, const StoredPlacement& stored)
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    QList<QRect> screens;
    // The primary goes in first because keepOnScreen() falls back on the first entry.
    if (primary != nullptr)
        screens.append(primary->availableGeometry());
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary)
            screens.append(screen->availableGeometry());
    }
    applyFormPlacement(window, stored, screens);
}

StoredPlacement placementOf(const QWidget* window)
{
    const QSize extra = frameExtra(window);
    QRect frame = window->frameGeometry();
    if (window->isMaximized() || window->isFullScreen()) {
        const QRect normal = window->normalGeometry();
        // normalGeometry() leaves the frame out, so the present offset between client and frame is
        // taken off it. A client at (110, 130) with an offset of (10, 30) is stored at (100, 100).
        const QPoint frameOffset = window->geometry().topLeft() - frame.topLeft();
        if (normal.isValid())
            frame = QRect(normal.topLeft() - frameOffset, normal.size() + extra);
    }
    return {frame.height(), frame.left(), frame.top(), frame.width()};
}

} // namespace vorlane::app
