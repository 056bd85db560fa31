#pragma once
// The single-instance guard's lock: the system's lock (flock()) on a file of the runtime folder.
// QLockFile writes its holder's details into the file before it counts as held, which a full
// folder refuses; this lock needs no room (the file may stay empty) and, being the system's, is
// let go of when its process ends however it ends, so a copy that died leaves no lock behind
// that counts, and no guess by age is needed.

#include <QByteArray>
#include <QString>

namespace vorlane::app {

class GuardLock {
public:
    enum class Result {
        Locked, // this process holds it now
        Held,   // another process holds it
        Failed  // the file cannot be made or locked: see errorString()
    };

    explicit GuardLock(QString path);
    ~GuardLock();
    GuardLock(const GuardLock&) = delete;
    GuardLock& operator=(const GuardLock&) = delete;

    // Takes the lock without waiting. The file is made (mode 0600) when missing; once held it
    // gets this process's id, where there is room for it.
    Result tryLock();
    // Removes the file and lets go of the lock; a lock not held stays as it is.
    void unlock();
    bool isLocked() const { return m_fd >= 0; }

    // Why tryLock() failed.
    QString errorString() const { return m_error; }

private:
    QByteArray m_path;
    int m_fd = -1;
    QString m_error;
};

} // namespace vorlane::app
