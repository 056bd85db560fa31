#pragma once
// Runs code that opens modal dialogs and answers each one from a test, so nothing blocks.

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace vorlane::testing {

// Calls `call`; every modal dialog it opens is handed to `answer` once shown, which must close
// it. A dialog still open after `answer` is closed here, so a failing test ends instead of
// hanging. Returns how many modal dialogs were seen.
inline int runAnsweringModals(const std::function<void()>& call, const std::function<void(QWidget*)>& answer)
{
    int seen = 0;
    QPointer<QWidget> last;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || modal == last)
            return;
        last = modal;
        ++seen;
        answer(modal);
        if (last && last->isVisible())
            last->close();
    });
    poll.start();
    call();
    poll.stop();
    return seen;
}

} // namespace vorlane::testing
