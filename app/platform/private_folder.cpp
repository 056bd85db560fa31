#include "private_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

namespace vorlane::app {

void ensurePrivateFolder(const QString& folder)
{
    if (folder.isEmpty())
        throw std::runtime_error("Cannot start: there is no runtime folder for this user.");
    const QByteArray path = QFile::encodeName(folder);
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0) {
        // The parents as the user's umask has them; the folder itself private from the start.
        const QString parent = QFileInfo(QDir::cleanPath(folder)).path();
        if (!QDir().mkpath(parent) || (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)) {
            throw std::runtime_error(
                QStringLiteral("Cannot create the folder %1.").arg(QDir::toNativeSeparators(folder)).toStdString());
        }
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
