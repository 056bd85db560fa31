/*
 * Checks which folders the program uses for its settings, its working files and the first list of
 * documents, and how it creates them. The earlier tests fill in LocationFacts by hand and look
 * only at what chooseFileLocations makes of them. The later ones work in scratch folders with real
 * permissions, links and environment variables, where locationFactsFor gathers the facts and
 * prepareFileLocations makes the chosen folders. Some of them change state of the whole process,
 * such as HOME, the umask and the place where Qt keeps its settings, so the order of steps in them
 * matters.
 */
#include "app/platform/file_locations.h"

#include <filesystem>

#include <QDir>
#include <QFile>
#include <QSettings>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "app/platform/private_folder.h"
#include "tests/support/ordinary_user_file_access.h"
#include "tests/support/scratch_folder.h"

namespace vorlane::app {
namespace {

namespace fs = std::filesystem;
using vorlane::testing::OrdinaryUserFileAccess;
using vorlane::testing::ScratchFolder;

// The starting point for most cases: a program in /usr/bin. The other facts keep their defaults,
// and each test sets only those it is about.
LocationFacts installed()
{
    LocationFacts facts;
    facts.programFolder = "/usr/bin";
    facts.home = "/home/ann";
    return facts;
}

TEST(FileLocations, AWritableProgramFolderKeepsEverythingBesideTheProgram)
{
    LocationFacts facts = installed();
    facts.programFolder = "/home/ann/vorlane";
    facts.programFolderWritable = true;
    // Given on purpose, though it must have no effect: a writable program folder wins over the
    // runtime folder, so the working folder stays beside the program.
    facts.runtimeDir = "/run/user/1000";
    const FileLocations locations = chooseFileLocations(facts);
    EXPECT_FALSE(locations.perUser);
    EXPECT_EQ(QStringLiteral("/home/ann/vorlane/"), locations.settingsFolder);
    EXPECT_EQ(QStringLiteral("/home/ann/vorlane/"), locations.workingFolder);
    EXPECT_EQ(QStringLiteral("/home/ann/vorlane/"), locations.defaultOpenDir);
}

TEST(FileLocations, AnInstalledCopyUsesTheUsersFolders)
{
    struct Case {
        const char* configHome;
        const char* runtimeDir;
        const char* cacheHome;
        const char* settings;
        const char* working;
    };
    // The working folder is taken from runtimeDir first, then cacheHome, then .cache in the home
    // folder. In the second case both are set and /run/user/1000 wins over /cache. The third shows
    // that a slash at the end of a value is not doubled.
    const Case cases[] = {
        {"", "", "", "/home/ann/.config/Vorlane/", "/home/ann/.cache/vorlane/"},
        {"/cfg", "/run/user/1000", "/cache", "/cfg/Vorlane/", "/run/user/1000/vorlane/"},
        {"/cfg/", "/run/user/1000/", "", "/cfg/Vorlane/", "/run/user/1000/vorlane/"},
        {"", "", "/cache", "/home/ann/.config/Vorlane/", "/cache/vorlane/"},
        // Relative values are not XDG folders: the defaults instead.
        {"cfg", "run", "cache", "/home/ann/.config/Vorlane/", "/home/ann/.cache/vorlane/"},
    };
    for (const Case& c : cases) {
        LocationFacts facts = installed();
        facts.configHome = c.configHome;
        facts.runtimeDir = c.runtimeDir;
        facts.cacheHome = c.cacheHome;
        const FileLocations locations = chooseFileLocations(facts);
        EXPECT_TRUE(locations.perUser);
        EXPECT_EQ(QString::fromLatin1(c.settings), locations.settingsFolder) << c.configHome;
        EXPECT_EQ(QString::fromLatin1(c.working), locations.workingFolder) << c.runtimeDir << " " << c.cacheHome;
        EXPECT_EQ(QStringLiteral("/home/ann/"), locations.defaultOpenDir);
    }

    // Also for a user who may write the folder it was installed to (root in /usr/bin).
    LocationFacts root = installed();
    // Writable alone would keep everything beside the program, as in the first test. The install
    // folder flag has to outrank it.
    root.programFolderWritable = true;
    root.programFolderIsInstallFolder = true;
    EXPECT_TRUE(chooseFileLocations(root).perUser);
}

// An installed copy first lists the user's documents folder, else the home folder; a copy beside
// its own files keeps listing its own folder.
TEST(FileLocations, TheFirstStartListsTheDocumentsFolder)
{
    struct Case {
        const char* documents;
        bool installedCopy;
        const char* listed;
    };
    for (const Case& c : {
             Case{"/home/ann/Papers", true, "/home/ann/Papers/"},
             Case{"/home/ann/Papers/", true, "/home/ann/Papers/"},
             Case{"", true, "/home/ann/"},
             Case{"Papers", true, "/home/ann/"}, // not an absolute path
             Case{"/home/ann/Papers", false, "/home/ann/vorlane/"},
         }) {
        LocationFacts facts = installed();
        facts.documents = c.documents;
        // This copy has a documents folder too, but its own writable folder decides what is
        // listed.
        if (!c.installedCopy) {
            facts.programFolder = "/home/ann/vorlane";
            facts.programFolderWritable = true;
        }
        EXPECT_EQ(QString::fromLatin1(c.listed), chooseFileLocations(facts).defaultOpenDir) << c.documents;
    }
}

// The documents folder is the one user-dirs.dirs names, when it exists.
TEST(FileLocations, TheDocumentsFolderComesFromTheUsersFolderSettings)
{
    ScratchFolder home;
    // The environment belongs to the whole process, so the old values are kept to be put back at
    // the end. For an unset variable qgetenv returns a null array, which the check below tells
    // apart from an empty value.
    const QByteArray previousHome = qgetenv("HOME");
    const QByteArray previousConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QByteArray::fromStdString(home.path()));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home.path() + ".config"));
    fs::create_directory(home.path() + ".config");
    // The value contains $HOME, which has to be replaced by the scratch folder's path for the
    // second check to hold.
    home.write(".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
    const QString program = QString::fromStdString(home.path());

    EXPECT_EQ(QString(), locationFactsFor(program).documents); // named, but not there
    fs::create_directory(home.path() + "Papers");
    EXPECT_EQ(QString::fromStdString(home.path() + "Papers"), locationFactsFor(program).documents);

    qputenv("HOME", previousHome);
    if (previousConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", previousConfig);
}

TEST(FileLocations, AProgramFolderIsWritableOnlyWhenAFileCanBeMadeThere)
{
    ScratchFolder folder;
    const QString path = QString::fromStdString(folder.path());
    // Others may list and enter the folder but not write to it, so the same folder can give a
    // different answer for its owner and for an ordinary user.
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    EXPECT_TRUE(canCreateFilesIn(path));
    EXPECT_TRUE(QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)); // no probe left
    {
        // The block limits how long this object lives, and with it the ordinary user's access.
        const OrdinaryUserFileAccess ordinaryUser;
        EXPECT_FALSE(canCreateFilesIn(path));
        EXPECT_TRUE(chooseFileLocations(locationFactsFor(path)).perUser);
    }
    EXPECT_FALSE(canCreateFilesIn(path + "missing"));
}

TEST(FileLocations, TheWorkingFolderIsMadePrivateOrRefused)
{
    ScratchFolder scratch;
    const QString base = QString::fromStdString(scratch.path());
    FileLocations locations{base + "config/Vorlane/", base + "run/vorlane/", base, true};
    prepareFileLocations(locations);
    // Qt reports the owner's rights and the current user's rights as separate flags. Together they
    // stand for mode 0700 on a folder that the user owns.
    EXPECT_EQ(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser,
              QFile::permissions(locations.workingFolder));
    EXPECT_TRUE(QDir(locations.settingsFolder).exists());
    prepareFileLocations(locations); // again: it is there and private

    // This turns 0700 into 0750. A folder that others can read is refused with an exception and
    // not quietly repaired.
    fs::permissions(scratch.path() + "run/vorlane", fs::perms::group_read | fs::perms::group_exec, fs::perm_options::add);
    EXPECT_THROW(prepareFileLocations(locations), std::runtime_error);

    // A link put in the folder's place is not followed.
    fs::create_directory(scratch.path() + "elsewhere");
    // The target itself is private, so the refusal below can only be due to the link.
    fs::permissions(scratch.path() + "elsewhere", fs::perms::owner_all);
    fs::create_directory_symlink(scratch.path() + "elsewhere", scratch.path() + "linked");
    EXPECT_THROW(ensurePrivateFolder(base + "linked"), std::runtime_error);
    EXPECT_THROW(ensurePrivateFolder(QString()), std::runtime_error);
}

// Under umask 000 the folders made for an installed copy are still its user's alone, and Qt keeps
// its own settings (the file dialog's history) in the settings folder, not in the user's
// configuration folder.
TEST(FileLocations, FoldersArePrivateWhateverTheUmaskAndQtKeepsItsSettingsBesideOurs)
{
    ScratchFolder scratch;
    const QString base = QString::fromStdString(scratch.path());
    const FileLocations locations{base + "config/Vorlane/", base + "cache/vorlane/", base, true};
    // With a mask of 0 the system takes no rights away, so folders made with default rights would
    // be open to all. The call returns the old mask, which is put back before the first ASSERT
    // could leave the test. The local variable hides the function, hence the :: in both calls.
    const mode_t umask = ::umask(0);
    prepareFileLocations(locations);
    ::umask(umask);
    // The parents config and cache did not exist either, so they must be made private as well, not
    // just the last folder in each path.
    for (const char* folder : {"config", "config/Vorlane", "cache", "cache/vorlane"}) {
        struct stat info {};
        ASSERT_EQ(0, ::stat((scratch.path() + folder).c_str(), &info)) << folder;
        EXPECT_EQ(0700u, info.st_mode & 0777u) << folder;
    }
    EXPECT_EQ(base + "config/Vorlane/QtProject.conf",
        QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName());

    // The last member is perUser, false here for a copy that keeps its files beside itself. The
    // second call has to move Qt's settings away from the folder set by the first.
    const FileLocations portable{base + "portable/", base + "portable/", base + "portable/", false};
    prepareFileLocations(portable);
    EXPECT_EQ(
        base + "portable/QtProject.conf", QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName());
}

} // namespace
} // namespace vorlane::app
