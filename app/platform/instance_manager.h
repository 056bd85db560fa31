#pragma once
// The single-instance guard: at most one copy of the program runs per user. The first copy
// holds a lock file and listens on a local socket, both in the user's private runtime folder.
// A later copy hands its command line over that socket, waits for the answer "1" and ends
// before it creates any window; the running copy emits secondStart(). When the running copy
// begins to end it lets go of both at once (release()), so that a start made while it ends
// becomes the running copy instead of handing over to one that is going.
//
// The lock is the system's (flock() on the lock file): it needs no room on the disk, since the
// file holds nothing it needs (the holder's process id, where there is room), and the system
// lets go of it when its process ends, however it ends, so a copy that died leaves no lock that
// counts. In a runtime folder too full to hold even an empty file this copy runs without the
// guard; where the socket cannot be made it runs with the lock alone, and later starts cannot
// hand over to it. Either is said once on standard error.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

namespace vorlane::app {

class GuardLock;

class InstanceManager : public QObject {
    Q_OBJECT

public:
    enum class StartResult {
        FirstCopy,      // this copy runs and answers later starts
        HandedOver,     // another copy took the start over: end now with exit code 0
        RunWithoutGuard // the running copy refused the start: run, but answer no later start
    };

    // How long a later copy waits for a copy that is still starting.
    static constexpr int StartWaitMs = 5000;
    // The most bytes of a command line handed over, and read from a peer.
    static constexpr qint64 MaxMessageBytes = 64 * 1024;
    // How long a peer may take to deliver its message before it is cut off.
    static constexpr int PeerTimeoutMs = 5000;

    // `folder` holds the lock file and the socket; it must be private to the user.
    explicit InstanceManager(QString folder, QObject* parent = nullptr);
    ~InstanceManager() override;

    // The user's private runtime folder.
    static QString defaultFolder();

    // The start-up step. Throws std::runtime_error when the runtime folder cannot be made or
    // is not private to the user.
    StartResult start(const QByteArray& commandLine);

    // Lets go of the socket and the lock, and of the later copies being answered: the first
    // step of the program's end. secondStart() is emitted no more.
    void release();

    // Path of the socket a later copy connects to.
    QString serverPath() const;
    // Path of the lock file.
    QString lockPath() const;

signals:
    // A later start handed over this command line (see command_line.h); emitted once for every
    // later start that this copy answers, before the answer goes out.
    void secondStart(const QByteArray& commandLine);

private:
    enum class HandOver { Accepted, Refused, NoAnswer };

    HandOver handOver(const QByteArray& commandLine);
    StartResult becomeFirstCopy();
    void listen();
    void onNewConnection();
    void onMessage(const QByteArray& commandLine);

    QString m_folder;
    std::unique_ptr<GuardLock> m_lock;
    QLocalServer* m_server = nullptr;
    bool m_released = false;
};

} // namespace vorlane::app
