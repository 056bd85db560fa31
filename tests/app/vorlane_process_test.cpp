// The program itself, started as real processes: the single-instance guard between them.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <signal.h>

#include "analysis/working_folder.h"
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
    bool listening() const { return QFile::exists(runtime + QStringLiteral("/org.example.Vorlane")); }
    // The names in the runtime folder.
    QStringList runtimeEntries() const
    {
        return QDir(runtime).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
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
        QFile lock(runtime + QStringLiteral("/org.example.Vorlane.lock"));
        return lock.open(QIODevice::ReadOnly) ? lock.readLine().trimmed().toLongLong() : 0;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return lockHolder() == next.processId() && windowMade(); }, 10000));
    EXPECT_EQ(QProcess::Running, next.state());
    next.terminate();
    ASSERT_TRUE(next.waitForFinished(15000));
    EXPECT_EQ(0, next.exitCode());
}

TEST_F(Program, AFloodOfLaterStartsIsAnsweredInFullAndLeavesNothingBehind)
{
    QProcess first;
    start(first, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return listening() && windowMade(); }, 10000));
    QByteArray log;
    const auto handedOver = [&] {
        log += first.readAllStandardError();
        return static_cast<int>(log.count("second start:"));
    };

    // All at once, and while the running copy is busy (held stopped, as during a long analysis),
    // so that they pile up on its socket and are answered in one burst when it comes back. Three
    // seconds let most of them get that far; any that come later are answered as they come.
    ASSERT_EQ(0, ::kill(static_cast<pid_t>(first.processId()), SIGSTOP));
    constexpr int Copies = 50;
    std::vector<std::unique_ptr<QProcess>> copies;
    for (int i = 0; i < Copies; ++i) {
        copies.push_back(std::make_unique<QProcess>());
        copies.back()->setProcessEnvironment(environment);
        copies.back()->setWorkingDirectory(folder);
        copies.back()->start(executable, {QStringLiteral("flood-%1").arg(i)});
    }
    QTest::qWait(3000);
    ASSERT_EQ(0, ::kill(static_cast<pid_t>(first.processId()), SIGCONT));
    // One limit for the whole flood; a copy still running at the end is killed with its QProcess.
    const QDeadlineTimer deadline(60000);
    for (int i = 0; i < Copies; ++i) {
        QProcess& copy = *copies[i];
        EXPECT_TRUE(copy.waitForFinished(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())))) << i;
        EXPECT_EQ(QProcess::NormalExit, copy.exitStatus()) << i;
        EXPECT_EQ(0, copy.exitCode()) << i << copy.readAllStandardError().toStdString();
    }

    // Every copy handed its own command line over; none gave up or was turned away.
    EXPECT_TRUE(QTest::qWaitFor([&] { return handedOver() >= Copies; }, 15000)) << handedOver();
    std::set<int> delivered;
    for (const QByteArray& line : log.split('\n')) {
        if (const qsizetype at = line.indexOf("flood-"); at >= 0)
            delivered.insert(line.mid(at + 6).split('"').first().toInt());
    }
    EXPECT_EQ(static_cast<std::size_t>(Copies), delivered.size());

    // The running copy still answers, and only its own lock and socket are in the runtime folder.
    QProcess after;
    start(after, {});
    EXPECT_TRUE(after.waitForFinished(15000));
    EXPECT_EQ(0, after.exitCode());
    EXPECT_TRUE(QTest::qWaitFor([&] { return handedOver() == Copies + 1; }, 10000)) << handedOver();
    EXPECT_EQ(QProcess::Running, first.state());
    EXPECT_EQ(QStringList({"org.example.Vorlane", "org.example.Vorlane.lock"}), runtimeEntries());

    first.terminate();
    ASSERT_TRUE(first.waitForFinished(15000));
    EXPECT_EQ(0, first.exitCode());
    EXPECT_EQ(QStringList(), runtimeEntries());
    EXPECT_EQ(QStringList({"Vorlane.ini", "runtime", "vorlane"}),
              QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name));
}

TEST_F(Program, AFileOnTheCommandLineIsAnalysedAndAHandedOverOneOpensInTheRunningCopy)
{
    std::filesystem::create_directory(scratch.path() + "docs");
    std::filesystem::create_directory(scratch.path() + "more");
    scratch.write("docs/story.txt", "The keeper climbed the stairs. The lamp was cold.\n");
    scratch.write("more/gull.txt", "A gull sat on the rail. The gull cried.\n");
    const auto workingText = [&] { return scratch.read("rawdoc.txt"); };

    QProcess first;
    start(first, {QStringLiteral("docs/story.txt")}); // relative to its working folder
    EXPECT_TRUE(QTest::qWaitFor([&] { return workingText().find("The keeper") == 0; }, 10000)) << workingText();

    // Handed over from another working folder; the running copy opens it.
    QProcess second;
    second.setProcessEnvironment(environment);
    second.setWorkingDirectory(folder + QStringLiteral("more"));
    second.start(executable, {QStringLiteral("gull.txt"), QStringLiteral("../docs/story.txt")});
    ASSERT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(0, second.exitCode());
    EXPECT_TRUE(QTest::qWaitFor([&] { return workingText().find("A gull") == 0; }, 10000)) << workingText();

    first.terminate();
    ASSERT_TRUE(first.waitForFinished(15000));
    EXPECT_EQ(0, first.exitCode());
    const std::string settings = scratch.read("Vorlane.ini");
    EXPECT_NE(std::string::npos, settings.find("\r\nOpenDir=" + scratch.path() + "more/\r\n")) << settings;
}

// A copy killed during an analysis leaves its private working folder behind: the next start
// removes it, and leaves alone the one of a copy that still runs (here, this test's own).
TEST_F(Program, TheNextStartRemovesTheWorkingFoldersOfAKilledCopy)
{
    std::filesystem::create_directory(scratch.path() + ".vorlane-Kd9xQ2");
    scratch.write(".vorlane-Kd9xQ2/.rawdoc.txt-a81HbX", "The first half of a working file");
    const WorkingFolder running(scratch.path());

    QProcess next;
    start(next, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return listening() && windowMade(); }, 10000));
    EXPECT_FALSE(scratch.exists(".vorlane-Kd9xQ2"));
    EXPECT_TRUE(std::filesystem::exists(running.path()));
    next.terminate();
    ASSERT_TRUE(next.waitForFinished(15000));
}

TEST_F(Program, VersionAndHelpNeedNoDisplayAndLeaveTheRunningCopyAlone)
{
    QProcess first;
    start(first, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return listening() && windowMade(); }, 10000));

    QProcessEnvironment bare = environment;
    bare.remove(QStringLiteral("QT_QPA_PLATFORM"));
    bare.remove(QStringLiteral("DISPLAY"));
    bare.remove(QStringLiteral("WAYLAND_DISPLAY"));
    for (const QString& option : {QStringLiteral("--version"), QStringLiteral("--help")}) {
        QProcess asked;
        asked.setProcessEnvironment(bare);
        asked.start(executable, {option, QStringLiteral("docs/story.txt")});
        ASSERT_TRUE(asked.waitForFinished(15000));
        EXPECT_EQ(0, asked.exitCode()) << asked.readAllStandardError().toStdString();
        const QByteArray out = asked.readAllStandardOutput();
        if (option == QStringLiteral("--version"))
            EXPECT_EQ(QByteArray("vorlane " VORLANE_VERSION "\n"), out);
        else
            EXPECT_TRUE(out.startsWith("Usage: vorlane [FILE]\n")) << out.toStdString();
    }
    QTest::qWait(200);
    EXPECT_FALSE(first.readAllStandardError().contains("second start:"));
    first.terminate();
    ASSERT_TRUE(first.waitForFinished(15000));
}

} // namespace
} // namespace vorlane::app
