// The program itself, started twice: the single-instance guard between two real processes.

#include <filesystem>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace vorlane::app {
namespace {

using vorlane::testing::ScratchFolder;

// A copy of the program in a scratch folder (it keeps its settings beside itself), with a
// private runtime folder of its own and no display.
class Program : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = QString::fromStdString(scratch.path());
        executable = folder + QStringLiteral("vorlane");
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORLANE_EXECUTABLE), executable));
        runtime = folder + QStringLiteral("runtime");
        ASSERT_TRUE(QDir().mkpath(runtime));
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vorlane.instance.info=true"));
    }

    void start(QProcess& process, const QStringList& arguments)
    {
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder);
        process.start(executable, arguments);
        ASSERT_TRUE(process.waitForStarted(10000));
    }

    // The running copy listens once its guard is set up.
    bool listening() const { return QFile::exists(runtime + QStringLiteral("/Unique application name")); }
    // Its main window has been made (and its settings file with it).
    bool windowMade() const { return scratch.exists("Vorlane.ini"); }

    ScratchFolder scratch;
    QString folder;
    QString executable;
    QString runtime;
    QProcessEnvironment environment;
};

TEST_F(Program, ASecondStartHandsItsCommandLineToTheRunningCopyAndEnds)
{
    QProcess first;
    start(first, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return listening() && windowMade(); }, 10000));

    QProcess second;
    start(second, {QStringLiteral("my notes.txt")});
    ASSERT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(QProcess::NormalExit, second.exitStatus());
    EXPECT_EQ(0, second.exitCode());

    QByteArray log;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            log += first.readAllStandardError();
            return log.contains("my notes.txt");
        },
        10000))
        << log.toStdString();
    EXPECT_TRUE(log.contains("second start:"));
    EXPECT_EQ(QProcess::Running, first.state());

    // Ended as a session end would: the settings are saved and the guard's files are gone.
    first.terminate();
    ASSERT_TRUE(first.waitForFinished(15000));
    EXPECT_EQ(0, first.exitCode());
    const std::string settings = scratch.read("Vorlane.ini");
    EXPECT_EQ(0u, settings.find("FormHeight=")) << settings;
    EXPECT_NE(std::string::npos, settings.find("\r\nOpenDir=" + scratch.path() + "\r\n")) << settings;
    EXPECT_TRUE(QDir(runtime).isEmpty());
}

TEST_F(Program, ACopyThatDiedLeavesNoGuardBehind)
{
    QProcess crashed;
    start(crashed, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return listening(); }, 10000));
    crashed.kill();
    ASSERT_TRUE(crashed.waitForFinished(10000));
    ASSERT_TRUE(listening()); // its lock file and socket are still there
    std::filesystem::remove(scratch.path() + "Vorlane.ini");

    // The next start takes over instead of handing over to a copy that is gone.
    QProcess next;
    start(next, {});
    const auto lockHolder = [&] {
        QFile lock(runtime + QStringLiteral("/Unique application name.lock"));
        return lock.open(QIODevice::ReadOnly) ? lock.readLine().trimmed().toLongLong() : 0;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return lockHolder() == next.processId() && windowMade(); }, 10000));
    EXPECT_EQ(QProcess::Running, next.state());
    next.terminate();
    ASSERT_TRUE(next.waitForFinished(15000));
    EXPECT_EQ(0, next.exitCode());
}

} // namespace
} // namespace vorlane::app
