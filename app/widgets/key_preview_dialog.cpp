#include "key_preview_dialog.h"

#include <QKeyEvent>

#include "screen_fit.h"

namespace vorlane::app {

KeyPreviewDialog::KeyPreviewDialog(QWidget* owner)
    // A fixed dialog frame with a caption but no title-bar buttons: no system menu, no close box.
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
}

void KeyPreviewDialog::setVisible(bool visible)
{
    const bool opening = visible && !isVisible();
    if (opening)
        fitToScreen(this); // its size, before Qt places a dialog that was not placed
    QDialog::setVisible(visible);
    if (opening)
        fitToScreen(this); // its place, now that the frame may be known
}

void KeyPreviewDialog::enableKeyPreview()
{
    installEventFilter(this);
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
}

void KeyPreviewDialog::onKeyUp(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        accept();
}

bool KeyPreviewDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        return true; // QDialog would already reject on the way down; the dialog closes on key-up
    if (event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat())
            onKeyUp(key);
        return false;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace vorlane::app
