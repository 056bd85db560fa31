#include "document_watcher.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>
#include <algorithm>

namespace vorlane::app {

namespace {

// The form the file system watcher reports a path in: no trailing '/' but on the root.
QString watchedForm(const QString& path)
{
    return path.isEmpty() ? path : QDir::cleanPath(path);
}

} // namespace

QString documentGoneText(const QString& path)
{
    return QDir::toNativeSeparators(path) + QStringLiteral(" no longer exists");
}

DocumentWatcher::DocumentWatcher(QObject* parent) : QObject(parent), m_watcher(new QFileSystemWatcher(this))
{
    for (Followed* followed : {&m_folder, &m_document}) {
        followed->timer = new QTimer(this);
        followed->timer->setSingleShot(true);
    }
    connect(m_folder.timer, &QTimer::timeout, this, &DocumentWatcher::reportFolder);
    connect(m_document.timer, &QTimer::timeout, this, &DocumentWatcher::reportDocument);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this](const QString& path) {
        if (path == m_folder.path)
            changed(m_folder);
    });
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, [this](const QString& path) {
        if (path == m_document.path)
            changed(m_document);
    });
}

void DocumentWatcher::setFolder(const QString& folder)
{
    follow(m_folder, watchedForm(folder));
}

void DocumentWatcher::setDocument(const QString& path)
{
    follow(m_document, watchedForm(path));
}

void DocumentWatcher::follow(Followed& followed, const QString& path)
{
    if (path == followed.path)
        return;
    if (!followed.path.isEmpty())
        m_watcher->removePath(followed.path);
    followed.path = path;
    followed.timer->stop();
    followed.firstChange.invalidate();
    // A path that cannot be watched (gone already, unreadable, no room for more watches) is
    // simply not followed; the window still works as before.
    if (!path.isEmpty() && QFileInfo(path).isReadable())
        m_watcher->addPath(path);
}

void DocumentWatcher::changed(Followed& followed)
{
    if (!followed.timer->isActive())
        followed.firstChange.start();
    const qint64 left = MaxDelayMs - followed.firstChange.elapsed();
    followed.timer->start(static_cast<int>(std::clamp<qint64>(left, 0, SettleMs)));
}

bool DocumentWatcher::waitWhileBusy(Followed& followed)
{
    if (!m_busy || !m_busy())
        return false;
    followed.timer->start(SettleMs);
    return true;
}

void DocumentWatcher::reportFolder()
{
    if (m_folder.path.isEmpty() || waitWhileBusy(m_folder))
        return;
    m_folder.firstChange.invalidate();
    // A folder that was removed is no longer watched; one put back in its place is again.
    if (!m_watcher->directories().contains(m_folder.path) && QFileInfo(m_folder.path).isDir())
        m_watcher->addPath(m_folder.path);
    emit folderChanged();
}

void DocumentWatcher::reportDocument()
{
    if (m_document.path.isEmpty() || waitWhileBusy(m_document))
        return;
    m_document.firstChange.invalidate();
    const QString path = m_document.path;
    if (!QFileInfo(path).isFile()) {
        follow(m_document, QString());
        emit documentRemoved(path);
        return;
    }
    // A save that writes a new file and renames it over the old one leaves the watch on the old
    // file: the path is watched afresh before the new contents are read.
    m_watcher->removePath(path);
    m_watcher->addPath(path);
    emit documentChanged(path);
}

} // namespace vorlane::app
