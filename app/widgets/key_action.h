#pragma once
// Runs an action when a given key is pressed in a control, instead of letting the control have
// the key (a list, for one, copies its current line on Ctrl+C before any shortcut sees it).

#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

namespace vorlane::app {

class KeyAction : public QObject {
public:
    // `isKey` picks the key; `action` runs on its press. Owned by `control`.
    KeyAction(QWidget* control, std::function<bool(const QKeyEvent&)> isKey, std::function<void()> action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool(const QKeyEvent&)> m_isKey;
    std::function<void()> m_action;
};

} // namespace vorlane::app
