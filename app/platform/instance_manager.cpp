#include "instance_manager.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <functional>
#include <stdexcept>

#include "guard_lock.h"
#include "instance_message.h"
#include "private_folder.h"
#include "vorlane_version.h"

namespace vorlane::app {

Q_LOGGING_CATEGORY(lcInstance, "vorlane.instance", QtWarningMsg)

namespace {

// The name the copies of the program meet under: the application's own id, so that no other
// program takes the same lock file and socket in the user's runtime folder by chance.
constexpr const char* GuardName = ApplicationId;
// The one-byte answer of a running copy that took a start over.
constexpr char Accepted = '1';
// Connections served at once; more wait their turn, so a flood of peers costs little.
constexpr int MaxOpenPeers = 8;
constexpr int RetryPauseMs = 50;
// The object name of the guard's connections to later copies, by which they are found among
// its children (they are plain QObjects, which findChildren<T> cannot tell apart by type).
constexpr char PeerName[] = "vorlane-instance-peer";

// One connection from a later copy, which sends its command line as an InstanceMessageReader
// reads it. A peer that is too slow or says too much is cut off without an answer.
class PeerConnection : public QObject {
public:
    PeerConnection(QLocalSocket* socket, std::function<void(const QByteArray&)> onMessage, QObject* parent)
        : QObject(parent), m_socket(socket), m_onMessage(std::move(onMessage))
    {
        setObjectName(QLatin1String(PeerName));
        socket->setParent(this);
        connect(socket, &QLocalSocket::readyRead, this, &PeerConnection::read);
        connect(socket, &QLocalSocket::disconnected, this, &QObject::deleteLater);
        QTimer::singleShot(InstanceManager::PeerTimeoutMs, this, &PeerConnection::cutOff);
        read();
    }

    // Cuts the peer off without an answer, unless it has had one.
    void cutOff()
    {
        if (m_done)
            return;
        m_done = true;
        m_socket->abort();
        deleteLater();
    }

private:
    void read()
    {
        if (m_done)
            return;
        while (m_socket->bytesAvailable() > 0 && m_reader.bytesWanted() > 0)
            m_reader.add(m_socket->read(m_reader.bytesWanted()));
        if (m_reader.isRefused())
            return cutOff();
        if (m_reader.isComplete()) {
            m_done = true;
            m_onMessage(m_reader.message());
            m_socket->write(&Accepted, 1);
            m_socket->flush();
            m_socket->disconnectFromServer();
        }
    }

    QLocalSocket* m_socket;
    std::function<void(const QByteArray&)> m_onMessage;
    InstanceMessageReader m_reader{InstanceManager::MaxMessageBytes};
    bool m_done = false;
};

} // namespace

InstanceManager::InstanceManager(QString folder, QObject* parent) : QObject(parent), m_folder(std::move(folder)) {}

InstanceManager::~InstanceManager()
{
    release();
}

void InstanceManager::release()
{
    if (m_released)
        return;
    m_released = true;
    // The socket goes first, so that a copy that takes the lock next listens on a name of its
    // own; then the lock; then the later copies still being answered, which, cut off, try the
    // lock again and find it free. Its name is removed before it is closed: closing resets the
    // starts waiting in its queue, and one that finds the name still there (Qt removes it only
    // after the close) while the lock is still held would take itself as refused and run
    // without the guard.
    if (m_server != nullptr) {
        QLocalServer::removeServer(serverPath());
        m_server->close();
    }
    if (m_lock)
        m_lock->unlock();
    for (QObject* peer : findChildren<QObject*>(QLatin1String(PeerName), Qt::FindDirectChildrenOnly))
        static_cast<PeerConnection*>(peer)->cutOff();
}

QString InstanceManager::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString InstanceManager::serverPath() const
{
    return m_folder + QLatin1Char('/') + QLatin1String(GuardName);
}

QString InstanceManager::lockPath() const
{
    return serverPath() + QLatin1String(".lock");
}

InstanceManager::StartResult InstanceManager::start(const QByteArray& commandLine)
{
    ensurePrivateFolder(m_folder);
    m_lock = std::make_unique<GuardLock>(lockPath());

    const QDeadlineTimer deadline(StartWaitMs);
    bool reportedNoLock = false;
    for (;;) {
        const GuardLock::Result locked = m_lock->tryLock();
        if (locked == GuardLock::Result::Locked)
            return becomeFirstCopy();
        if (locked == GuardLock::Result::Failed && !reportedNoLock) {
            // A folder too full for an empty file: a running copy may still answer on its socket.
            reportedNoLock = true;
            qCWarning(lcInstance).noquote()
                << QStringLiteral("Cannot create the lock file %1: %2. A copy running already is looked for on its "
                                  "socket; without one this copy runs without the single-instance guard.")
                       .arg(QDir::toNativeSeparators(lockPath()), m_lock->errorString());
        }

        switch (handOver(commandLine)) {
        case HandOver::Accepted:
            return StartResult::HandedOver;
        case HandOver::Refused:
            // A copy that ends lets go of its socket and lock before it cuts off the later
            // copies it was answering: the lock is then free for this one.
            if (m_lock->tryLock() == GuardLock::Result::Locked)
                return becomeFirstCopy();
            // Closing its socket, which removes its name, comes first: a start still waiting
            // in the socket's queue is cut off by it, and may see the lock a moment before the
            // ending copy lets go of it. It tries again.
            if (!QFileInfo::exists(serverPath()))
                break;
            return StartResult::RunWithoutGuard;
        case HandOver::NoAnswer:
            break;
        }
        if (locked == GuardLock::Result::Failed)
            return StartResult::RunWithoutGuard;
        // A copy that holds the lock but does not listen for longer than the wait is taken as
        // having accepted the start; this copy ends without a word.
        if (deadline.hasExpired())
            return StartResult::HandedOver;
        QThread::msleep(RetryPauseMs);
    }
}

InstanceManager::StartResult InstanceManager::becomeFirstCopy()
{
    listen();
    return StartResult::FirstCopy;
}

InstanceManager::HandOver InstanceManager::handOver(const QByteArray& commandLine)
{
    QLocalSocket socket;
    socket.connectToServer(serverPath());
    if (!socket.waitForConnected(RetryPauseMs))
        return HandOver::NoAnswer;

    socket.write(framedInstanceMessage(commandLine.left(MaxMessageBytes)));
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(-1))
            return HandOver::Refused;
    }
    // The running copy answers when its event loop gets to it; it may be busy with a large
    // document, so there is no time limit. A copy that goes away meanwhile counts as refusing.
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(-1))
            break;
    }
    char answer = 0;
    return socket.read(&answer, 1) == 1 && answer == Accepted ? HandOver::Accepted : HandOver::Refused;
}

void InstanceManager::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(serverPath())) {
        // A socket left behind by a copy that ended abruptly: this copy holds the lock now.
        QLocalServer::removeServer(serverPath());
        if (!m_server->listen(serverPath())) {
            // The lock alone still keeps a second copy from starting beside this one.
            qCWarning(lcInstance).noquote()
                << QStringLiteral("Cannot listen on %1: %2. Later starts cannot hand their documents to this copy.")
                       .arg(QDir::toNativeSeparators(serverPath()), m_server->errorString());
            return;
        }
    }
    connect(m_server, &QLocalServer::newConnection, this, &InstanceManager::onNewConnection);
}

void InstanceManager::onNewConnection()
{
    // Peers beyond the limit wait in the server's queue and are taken as earlier ones end: a
    // later copy turned away would run as a second copy, so none is refused for being late.
    while (findChildren<QObject*>(QLatin1String(PeerName), Qt::FindDirectChildrenOnly).size() < MaxOpenPeers) {
        QLocalSocket* socket = m_server->nextPendingConnection();
        if (socket == nullptr)
            return;
        auto* peer = new PeerConnection(
            socket, [this](const QByteArray& commandLine) { onMessage(commandLine); }, this);
        connect(peer, &QObject::destroyed, this, &InstanceManager::onNewConnection, Qt::QueuedConnection);
    }
}

void InstanceManager::onMessage(const QByteArray& commandLine)
{
    if (m_released)
        return;
    // QDebug quotes and escapes the bytes, which come from outside.
    qCInfo(lcInstance) << "second start:" << commandLine;
    emit secondStart(commandLine);
}

} // namespace vorlane::app
