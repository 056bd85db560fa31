#pragma once
// The single-instance guard: at most one copy of the program runs per user. The first copy
// holds a lock file and listens on a local socket, both in the user's private runtime folder.
// A later copy hands its command line over that socket, waits for the answer "1" and ends
// before it creates any window; the running copy emits secondStart().

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLockFile;

namespace vorlane::app {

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

    // The start-up step. Throws std::runtime_error when the guard cannot be set up.
    StartResult start(const QByteArray& commandLine);

    // Path of the socket a later copy connects to.
    QString serverPath() const;

signals:
    // A later start handed over this command line (see command_line.h); emitted once for every
    // later start that this copy answers, before the answer goes out.
    void secondStart(const QByteArray& commandLine);

private:
    enum class HandOver { Accepted, Refused, NoAnswer };

    HandOver handOver(const QByteArray& commandLine);
    void listen();
    void onNewConnection();
    void onMessage(const QByteArray& commandLine);

    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
    int m_openPeers = 0;
};

} // namespace vorlane::app
