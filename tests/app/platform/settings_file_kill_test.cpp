// The settings file against a writer killed at random moments during the exit saving: whatever
// the moment, the file holds one whole set of options and placement, never a mix, a torn part,
// or the options without the placement.

#include <cstdio>
#include <random>
#include <string>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace vorlane::app {
namespace {

using vorlane::testing::ScratchFolder;

TEST(SettingsFile, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewFile)
{
    ScratchFolder app;
    // What settings_writer saves in turn.
    const std::string first = "FormHeight=300\r\nFormLeft=10\r\nFormTop=20\r\nFormWidth=500\r\n"
                              "IsLBSentence=True\r\nOpenDir=" + app.path()
        + "\r\nPrintBold=False\r\nPrintFont=Arial\r\nPrintItalic=False\r\nPrintSize=10\r\n";
    const std::string second = "FormHeight=480\r\nFormLeft=-5\r\nFormTop=40\r\nFormWidth=640\r\n"
                               "IsLBSentence=False\r\nOpenDir=" + app.path() + std::string(4000, 'x')
        + "/\r\nPrintBold=True\r\nPrintFont=Courier New\r\nPrintItalic=True\r\nPrintSize=12\r\n";

    // A fixed seed, so that a failure comes back the same way. Which of the two files a kill
    // catches is up to the machine's load; each kill only has to leave a whole one.
    std::mt19937 random(20261216);
    std::uniform_int_distribution<unsigned long> pauseMicroseconds(0, 20000);
    int seenFirst = 0;
    int seenSecond = 0;
    constexpr int Kills = 100;
    for (int kill = 0; kill < Kills; ++kill) {
        QProcess writer;
        writer.start(QStringLiteral(SETTINGS_WRITER_EXECUTABLE), {QString::fromStdString(app.path())});
        ASSERT_TRUE(writer.waitForStarted(10000));
        ASSERT_TRUE(writer.waitForReadyRead(10000)) << writer.readAllStandardError().toStdString();
        QThread::usleep(pauseMicroseconds(random));
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished(10000));
        ASSERT_EQ(QProcess::CrashExit, writer.exitStatus()) << writer.readAllStandardError().toStdString();

        const std::string now = app.read("Vorlane.ini");
        ASSERT_TRUE(now == first || now == second) << "kill " << kill << ": " << now.size() << " bytes";
        (now == first ? seenFirst : seenSecond) += 1;
    }

    // A kill between linking the finished temporary file and renaming it over the settings file
    // leaves that temporary file, named after the settings file; nothing reads it.
    QStringList others = QDir(QString::fromStdString(app.path())).entryList(QDir::Files | QDir::Hidden);
    others.removeOne(QStringLiteral("Vorlane.ini"));
    for (const QString& name : others)
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^Vorlane\\.ini\\.\\w{6}$")).match(name).hasMatch()) << name.toStdString();
    std::printf("%d kills: %d first, %d second, %lld temporary files left\n", Kills, seenFirst, seenSecond,
                static_cast<long long>(others.size()));
}

} // namespace
} // namespace vorlane::app
