// The desktop program: the command line, the single-instance guard, then the main window and
// the event loop.

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <exception>

#include "app/main_window/main_window.h"
#include "app/platform/application_title.h"
#include "app/platform/command_line.h"
#include "app/platform/file_locations.h"
#include "app/platform/instance_manager.h"
#include "app/platform/termination_signals.h"
#include "app/widgets/application.h"
#include "app/widgets/message_box.h"
#include "vorlane_version.h"

namespace {

using namespace vorlane::app;

// --help and --version are answered before the application object exists: they need no display.
// Returns the exit code, or -1 to go on.
int answerInformationRequest(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine commandLine = parseCommandLine(arguments);
    if (commandLine.action == CommandLine::Action::Help) {
        std::fputs(usageText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (commandLine.action == CommandLine::Action::Version) {
        std::printf("vorlane %s\n", vorlane::VersionText);
        return 0;
    }
    return -1;
}

// The command line a later start hands over: the program and the documents, made absolute,
// since the running copy does not share this one's working folder.
QByteArray handedOverCommandLine(const QStringList& files)
{
    QStringList arguments{QCoreApplication::applicationFilePath()};
    for (const QString& file : files)
        arguments.append(QFileInfo(file).absoluteFilePath());
    return commandLineText(arguments);
}

int failAtStart(const std::exception& error)
{
    std::fprintf(stderr, "vorlane: %s\n", error.what());
    MessageBox::critical(nullptr, QString::fromLocal8Bit(error.what()));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (const int exitCode = answerInformationRequest(argc, argv); exitCode >= 0)
        return exitCode;

    VorlaneApplication application(argc, argv);
    // The application's title. The main window keeps its own caption, so no display name is
    // set (the platform would append it to every window title).
    QCoreApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(vorlane::VersionText));

    // The application object has taken its own options (-platform and the like) out by now.
    const CommandLine commandLine = parseCommandLine(QCoreApplication::arguments().mid(1));
    if (commandLine.action == CommandLine::Action::Error) {
        std::fprintf(stderr, "vorlane: %s\n%s", qPrintable(commandLine.error), qPrintable(usageText()));
        return 2;
    }

    // Before any window: a later copy hands its command line to the running one and ends.
    InstanceManager guard(InstanceManager::defaultFolder());
    InstanceManager::StartResult started = InstanceManager::StartResult::FirstCopy;
    FileLocations locations;
    try {
        started = guard.start(handedOverCommandLine(commandLine.files));
        if (started == InstanceManager::StartResult::HandedOver)
            return 0;
        locations = chooseFileLocations(locationFactsFor(QCoreApplication::applicationDirPath()));
        prepareFileLocations(locations);
    } catch (const std::exception& error) {
        return failAtStart(error);
    }

    // From here on the program has windows to close and settings to save on SIGTERM.
    closeWindowsOnTerminationSignals();
    MainWindow window(locations, started == InstanceManager::StartResult::FirstCopy ? &guard : nullptr);
    window.show();
    if (!commandLine.files.isEmpty())
        window.openDocumentWhenIdle(commandLine.files.first());
    return QApplication::exec();
}
