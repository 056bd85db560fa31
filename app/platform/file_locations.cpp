#include "file_locations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

#include "analysis/working_folder.h"
#include "private_folder.h"

namespace vorlane::app {

namespace {

QString withSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// An XDG variable counts only as an absolute path; otherwise the fallback under the home folder.
QString xdgFolder(const QString& value, const QString& home, const char* fallback)
{
    // An unset variable arrives as an empty text, which is not absolute, so it takes the fallback
    // as well.
    if (QDir::isAbsolutePath(value))
        return withSlash(value);
    return withSlash(home) + QLatin1String(fallback);
}

} // namespace

FileLocations chooseFileLocations(const LocationFacts& facts)
{
    const QString programFolder = withSlash(facts.programFolder);
    if (facts.programFolderWritable && !facts.programFolderIsInstallFolder)
        return {programFolder, programFolder, programFolder, false};

    // With home "/home/u" and no XDG variables set, the settings go to "/home/u/.config/Vorlane/"
    // and the working file to "/home/u/.cache/vorlane/".
    FileLocations locations;
    locations.perUser = true;
    locations.settingsFolder = xdgFolder(facts.configHome, facts.home, ".config/") + QLatin1String("Vorlane/");
    locations.workingFolder = QDir::isAbsolutePath(facts.runtimeDir)
        ? withSlash(facts.runtimeDir) + QLatin1String("vorlane/")
        : xdgFolder(facts.cacheHome, facts.home, ".cache/") + QLatin1String("vorlane/");
    // An installed copy starts where the user keeps documents; its own folder holds none.
    locations.defaultOpenDir = withSlash(QDir::isAbsolutePath(facts.documents) ? facts.documents : facts.home);
    return locations;
}

bool canCreateFilesIn(const QString& folder)
{
    // mkstemp writes the final name over the X's in this buffer, so the same buffer then names the
    // file to unlink.
    QByteArray probe = QFile::encodeName(withSlash(folder)) + ".vorlane-write-test-XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(probe.constData());
    return true;
}

LocationFacts locationFactsFor(const QString& programFolder)
{
    LocationFacts facts;
    facts.programFolder = programFolder;
    facts.programFolderWritable = canCreateFilesIn(programFolder);
#ifdef VORLANE_INSTALL_BIN_DIR
    facts.programFolderIsInstallFolder
        = QDir::cleanPath(programFolder) == QDir::cleanPath(QStringLiteral(VORLANE_INSTALL_BIN_DIR));
#endif
    facts.configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    facts.runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    facts.cacheHome = qEnvironmentVariable("XDG_CACHE_HOME");
    facts.home = QDir::homePath();
    // From user-dirs.dirs (XDG_DOCUMENTS_DIR); Qt answers ~/Documents when it names none, so
    // only a folder that exists counts.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        facts.documents = documents;
    return facts;
}

void prepareFileLocations(const FileLocations& locations)
{
    if (locations.perUser) {
        ensurePrivateFolder(locations.workingFolder);
        makeFolders(locations.settingsFolder);
    }
    // Before any QSettings is made: Qt reads the paths when it opens its files.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, locations.settingsFolder);
    removeStaleWorkingFolders(QFile::encodeName(locations.workingFolder).toStdString());
}

} // namespace vorlane::app
