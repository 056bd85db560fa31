#include "center_over.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vorlane::app {

namespace {

constexpr int ScreenMargin = 20;

// One direction of the rule; the far-edge test comes first and excludes the near-edge one,
// so a dialog larger than the screen ends with a negative position.
int centredCoordinate(int ownerStart, int ownerLength, int dialogLength, int screenLength)
{
    int position = ownerStart + (ownerLength - dialogLength) / 2; // C++ division truncates toward zero
    if (screenLength < position + dialogLength)
        position = screenLength - dialogLength - ScreenMargin;
    else if (position < 0)
        position = ScreenMargin;
    return position;
}

} // namespace

QPoint centerOverPosition(const QRect& owner, const QSize& dialog, const QSize& screen)
{
    return {centredCoordinate(owner.left(), owner.width(), dialog.width(), screen.width()),
        centredCoordinate(owner.top(), owner.height(), dialog.height(), screen.height())};
}

void centerOver(const QWidget* owner, QWidget* dialog)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen != nullptr ? screen->size() : QSize(800, 600);
    // Before a dialog is first shown it has no frame yet; its own size stands in for it.
    const QSize dialogSize = dialog->isVisible() ? dialog->frameGeometry().size() : dialog->size();
    dialog->move(centerOverPosition(owner->frameGeometry(), dialogSize, screenSize));
}

} // namespace vorlane::app
