/*
 * Runs the guard that lets one copy of the program serve later starts, over real local sockets.
 * Each test starts a guard on a runtime folder of its own, then plays the later copy by hand: it
 * connects a plain QLocalSocket to serverPath(), sends a four-byte length followed by the text,
 * and expects "1" back and one secondStart signal carrying that text. Answers are awaited with
 * QTest::qWaitFor, which keeps this thread's event loop running meanwhile. The remaining tests
 * cover a lying peer, silent peers, the names used in the folder and a folder with too open a
 * mode.
 */
#include "app/platform/instance_manager.h"

#include <memory>
#include <vector>

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace vorlane::app {
namespace {

using vorlane::testing::ScratchFolder;

// A private runtime folder inside a scratch folder.
struct RuntimeFolder {
    RuntimeFolder()
    {
        // Only names the folder and does not create it: start() has to cope with a missing one,
        // and tests that need it beforehand call mkpath. No separator is added, so the scratch
        // path must end in a slash.
        path = QString::fromStdString(scratch.path()) + QStringLiteral("runtime");
    }
    ScratchFolder scratch;
    QString path;
};

// The declared length is separate from the text so that a test can lie about it. It goes out high
// byte first: framed("vorlane", 7) is 00 00 00 07 and then the seven letters.
QByteArray framed(const QByteArray& text, quint32 declaredLength)
{
    QByteArray message(4, '\0');
    qToBigEndian<quint32>(declaredLength, message.data());
    return message + text;
}

TEST(InstanceManager, TheFirstCopyAnswersALaterStartWithOne)
{
    RuntimeFolder runtime;
    InstanceManager guard(runtime.path);
    ASSERT_EQ(InstanceManager::StartResult::FirstCopy, guard.start("vorlane"));
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    EXPECT_FALSE(QFile::permissions(runtime.path) & others); // the folder it made is private
    QSignalSpy starts(&guard, &InstanceManager::secondStart);

    QLocalSocket later;
    later.connectToServer(guard.serverPath());
    ASSERT_TRUE(later.waitForConnected(1000));
    const QByteArray commandLine = "/usr/bin/vorlane \"my notes.txt\"";
    later.write(framed(commandLine, static_cast<quint32>(commandLine.size())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return later.bytesAvailable() > 0; }, 5000));
    EXPECT_EQ("1", later.readAll());
    // Must stop the test on failure, because the next line takes the first recorded signal and an
    // empty list has none.
    ASSERT_EQ(1, starts.count());
    EXPECT_EQ(commandLine, starts.first().first().toByteArray());
}

// The copies meet under the application's reverse-DNS id (that of its desktop entry), which no
// other program uses by chance,
// and a name that is merely taken by something else in the folder is not mistaken for a copy.
TEST(InstanceManager, TheLockAndSocketAreNamedAfterTheApplicationId)
{
    RuntimeFolder runtime;
    ASSERT_TRUE(QDir().mkpath(runtime.path));
    // Set explicitly because mkpath leaves the mode to the umask, and start() throws for a folder
    // that others can reach.
    QFile::setPermissions(runtime.path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Another program's lock under the old generic name does not stand for a running copy.
    QFile other(runtime.path + QStringLiteral("/Unique application name.lock"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("1\nother\n\n");
    other.close();

    InstanceManager guard(runtime.path);
    ASSERT_EQ(InstanceManager::StartResult::FirstCopy, guard.start("vorlane"));
    EXPECT_EQ(runtime.path + QStringLiteral("/org.example.Vorlane"), guard.serverPath());
    // On Unix a socket is listed only with QDir::System; without it the server's own entry would
    // be missing here.
    QStringList entries = QDir(runtime.path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // The sort goes by character code, which puts the capital U before the small o.
    entries.sort();
    EXPECT_EQ(QStringList({"Unique application name.lock", "org.example.Vorlane", "org.example.Vorlane.lock"}), entries);
}

TEST(InstanceManager, APeerThatSaysTooMuchIsCutOffWithoutAnAnswer)
{
    RuntimeFolder runtime;
    InstanceManager guard(runtime.path);
    ASSERT_EQ(InstanceManager::StartResult::FirstCopy, guard.start("vorlane"));
    QSignalSpy starts(&guard, &InstanceManager::secondStart);

    QLocalSocket hostile;
    hostile.connectToServer(guard.serverPath());
    ASSERT_TRUE(hostile.waitForConnected(1000));
    // Announces 4294967295 bytes but sends 1000, so a reader waiting for the whole message would
    // never finish.
    hostile.write(framed(QByteArray(1000, 'x'), 0xFFFFFFFFu));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hostile.state() == QLocalSocket::UnconnectedState; }, 5000));
    EXPECT_EQ(0, hostile.bytesAvailable());
    EXPECT_EQ(0, starts.count());
}

TEST(InstanceManager, PeersThatSayNothingDelayALaterStartButDoNotTurnItAway)
{
    RuntimeFolder runtime;
    InstanceManager guard(runtime.path);
    ASSERT_EQ(InstanceManager::StartResult::FirstCopy, guard.start("vorlane"));
    QSignalSpy starts(&guard, &InstanceManager::secondStart);

    // More silent peers than are served at once.
    std::vector<std::unique_ptr<QLocalSocket>> silent;
    for (int i = 0; i < 12; ++i) {
        silent.push_back(std::make_unique<QLocalSocket>());
        silent.back()->connectToServer(guard.serverPath());
        ASSERT_TRUE(silent.back()->waitForConnected(1000));
    }
    QLocalSocket later;
    later.connectToServer(guard.serverPath());
    ASSERT_TRUE(later.waitForConnected(1000));
    // The wait below also ends when the connection drops, so a refusal shows up at once as a
    // missing "1". Its limit leaves room for two rounds of silent peers timing out.
    later.write(framed("vorlane", 7));
    // Answered once the silent ones have been cut off, not refused.
    ASSERT_TRUE(QTest::qWaitFor([&] { return later.bytesAvailable() > 0 || later.state() != QLocalSocket::ConnectedState; },
                                2 * InstanceManager::PeerTimeoutMs + 5000));
    EXPECT_EQ("1", later.readAll());
    EXPECT_EQ(1, starts.count());
}

TEST(InstanceManager, AFolderOthersCanReachIsRefused)
{
    RuntimeFolder runtime;
    ASSERT_TRUE(QDir().mkpath(runtime.path));
    // Applied after mkpath, since a umask could strip the write bit for others and weaken the
    // case.
    QFile::setPermissions(runtime.path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                            | QFile::WriteOther | QFile::ExeOther);
    InstanceManager guard(runtime.path);
    EXPECT_THROW(guard.start("vorlane"), std::runtime_error);
}

} // namespace
} // namespace vorlane::app
