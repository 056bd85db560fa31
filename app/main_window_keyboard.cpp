// The main window's keys beyond Tab: Ctrl+P prints, F1 opens the about box, and Enter or a
// double-click on a word opens its occurrences. (Ctrl+C belongs to the copy actions.)

#include "main_window.h"

#include <functional>

#include <QKeyEvent>
#include <QListWidget>
#include <QShortcut>

#include "error_handler.h"

namespace vorlane::app {

namespace {

// Runs an action when Enter (or Return) is pressed in the watched control, instead of letting
// the control have the key.
class EnterKeyAction : public QObject {
public:
    EnterKeyAction(QWidget* control, std::function<void()> action) : QObject(control), m_action(std::move(action))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !key->isAutoRepeat()) {
                m_action();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

} // namespace

void TForm1::createShortcuts()
{
    const auto guarded = [this](void (TForm1::*handler)()) {
        return [this, handler] { runGuarded([&] { (this->*handler)(); }); };
    };
    auto* print = new QShortcut(QKeySequence::Print, this);
    print->setObjectName(QStringLiteral("printShortcut"));
    connect(print, &QShortcut::activated, this, guarded(&TForm1::hbPrintVorlaneClick));
    auto* about = new QShortcut(QKeySequence(Qt::Key_F1), this);
    about->setObjectName(QStringLiteral("aboutShortcut"));
    connect(about, &QShortcut::activated, this, guarded(&TForm1::HotLabel1Click));

    new EnterKeyAction(lbWords, guarded(&TForm1::hbViewOccurrencesClick));
    connect(lbWords, &QListWidget::itemDoubleClicked, this, guarded(&TForm1::hbViewOccurrencesClick));
}

} // namespace vorlane::app
