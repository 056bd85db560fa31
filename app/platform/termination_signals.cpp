#include "termination_signals.h"

#include <QApplication>
#include <QSocketNotifier>
#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

namespace vorlane::app {

namespace {

// A signal handler may do almost nothing: it writes one byte into a socket pair, and the
// event loop reads it on the GUI thread.
int s_signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(s_signalPipe[0], &byte, 1);
}

} // namespace

void closeWindowsOnTerminationSignals()
{
    if (s_signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, s_signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(s_signalPipe[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char byte = 0;
        [[maybe_unused]] const ssize_t ignored = ::read(s_signalPipe[1], &byte, 1);
        QApplication::closeAllWindows();
        // Also ends the run when a dialog open over the main window kept it from closing.
        QCoreApplication::quit();
    });

    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

} // namespace vorlane::app
