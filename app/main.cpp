// The desktop program: the single-instance guard, then the main window and the event loop.

#include <cstdio>
#include <exception>

#include "application.h"
#include "application_title.h"
#include "instance_manager.h"
#include "main_window.h"
#include "message_box.h"
#include "termination_signals.h"

int main(int argc, char** argv)
{
    using namespace vorlane::app;

    VorlaneApplication application(argc, argv);
    // The application's title. The main window keeps its own caption, so no display name is
    // set (the platform would append it to every window title).
    QCoreApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
    QCoreApplication::setApplicationVersion(QStringLiteral("3.3.0.0"));

    // Before any window: a later copy hands its command line to the running one and ends.
    InstanceManager guard(InstanceManager::defaultFolder());
    InstanceManager::StartResult started = InstanceManager::StartResult::FirstCopy;
    try {
        started = guard.start(InstanceManager::commandLineText(QCoreApplication::arguments()));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vorlane: %s\n", error.what());
        MessageBox::critical(nullptr, QString::fromLocal8Bit(error.what()));
        return 1;
    }
    if (started == InstanceManager::StartResult::HandedOver)
        return 0;

    // From here on the program has windows to close and settings to save on SIGTERM.
    closeWindowsOnTerminationSignals();
    TForm1 window(QCoreApplication::applicationDirPath(),
                  started == InstanceManager::StartResult::FirstCopy ? &guard : nullptr);
    window.show();
    return QApplication::exec();
}
