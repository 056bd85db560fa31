#include "key_action.h"

#include <QKeyEvent>
#include <QWidget>

namespace vorlane::app {

KeyAction::KeyAction(QWidget* control, std::function<bool(const QKeyEvent&)> isKey, std::function<void()> action)
    : QObject(control), m_isKey(std::move(isKey)), m_action(std::move(action))
{
    control->installEventFilter(this);
}

bool KeyAction::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || !m_isKey(*static_cast<QKeyEvent*>(event)))
        return QObject::eventFilter(watched, event);
    if (type == QEvent::KeyPress)
        m_action();
    else
        event->accept(); // the key comes to the control, and so here, rather than to a shortcut
    return true;
}

} // namespace vorlane::app
