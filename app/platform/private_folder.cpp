#include "private_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

namespace vorlane::app {

bool makeFolders(const QString& folder)
{
    const QByteArray path = QFile::encodeName(QDir::cleanPath(folder));
    for (qsizetype end = path.indexOf('/', 1); end >= 0 || !path.isEmpty(); end = path.indexOf('/', end + 1)) {
        const QByteArray step = end < 0 ? path : path.left(end);
        struct stat info {};
        if (::lstat(step.constData(), &info) != 0) {
            if (::mkdir(step.constData(), 0700) != 0 && errno != EEXIST)
                return false;
            // The umask may have taken bits away, never added any: 0700 made sure of.
            ::chmod(step.constData(), 0700);
        }
        if (end < 0)
            break;
    }
    return true;
}

void ensurePrivateFolder(const QString& folder)
{
    if (folder.isEmpty())
        throw std::runtime_error("Cannot start: there is no runtime folder for this user.");
    const QByteArray path = QFile::encodeName(folder);
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 && !makeFolders(folder)) {
        throw std::runtime_error(
            QStringLiteral("Cannot create the folder %1.").arg(QDir::toNativeSeparators(folder)).toStdString());
    }
    // lstat: a link planted in place of the folder is not followed to a folder of someone else.
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()
        || (info.st_mode & 077) != 0) {
        throw std::runtime_error(QStringLiteral("Cannot start: the folder %1 is not private to this user.")
                                     .arg(QDir::toNativeSeparators(folder))
                                     .toStdString());
    }
}

} // namespace vorlane::app
