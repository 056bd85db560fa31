// The working folders of analyses: private whatever the umask, and those that a killed copy
// left behind removed at the next start, told from a running copy's by the lock it holds.

#include "analysis/working_folder.h"

#include <csignal>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/scratch_folder.h"

namespace vorlane {
namespace {

using testing::ScratchFolder;
namespace fs = std::filesystem;

// The path of a working folder made in `parent` by a child process that is then killed (as a
// session's end or the out-of-memory killer may kill the program), half-way through writing
// its working file.
std::string folderOfAKilledCopy(const std::string& parent)
{
    int ready[2];
    if (::pipe(ready) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        const WorkingFolder folder(parent);
        const int file = ::open((folder.path() + "/rawdoc.txt").c_str(), O_WRONLY | O_CREAT, 0600);
        const bool written = ::write(file, "The first half", 14) == 14
            && ::write(ready[1], folder.path().data(), folder.path().size()) > 0;
        while (written)
            ::pause();
        ::_exit(1);
    }
    ::close(ready[1]);
    char path[4096] = {};
    const ssize_t got = ::read(ready[0], path, sizeof path - 1);
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    return got > 0 ? std::string(path, static_cast<std::size_t>(got)) : std::string();
}

TEST(WorkingFolderSweep, AKilledCopysFolderGoesARunningCopysStays)
{
    const ScratchFolder parent;
    const std::string killed = folderOfAKilledCopy(parent.path());
    ASSERT_FALSE(killed.empty());
    ASSERT_TRUE(fs::exists(killed + "/rawdoc.txt"));
    const WorkingFolder running(parent.path());
    // Things that merely look alike: a link to a folder, a file, a folder of another name.
    const ScratchFolder elsewhere;
    fs::create_directory_symlink(elsewhere.path(), parent.path() + ".vorlane-linked");
    parent.write(".vorlane-notdir", "");
    fs::create_directory(parent.path() + ".vorlane-longer-name");

    removeStaleWorkingFolders(parent.path());
    EXPECT_FALSE(fs::exists(killed));
    EXPECT_TRUE(fs::exists(running.path()));
    EXPECT_TRUE(fs::is_symlink(parent.path() + ".vorlane-linked"));
    EXPECT_TRUE(fs::exists(elsewhere.path()));
    EXPECT_TRUE(fs::exists(parent.path() + ".vorlane-notdir"));
    EXPECT_TRUE(fs::exists(parent.path() + ".vorlane-longer-name"));
}

TEST(WorkingFolderSweep, AFolderIsPrivateWhateverTheUmask)
{
    const ScratchFolder parent;
    const mode_t umask = ::umask(0777);
    const WorkingFolder folder(parent.path());
    ::umask(umask);
    struct stat info {};
    ASSERT_EQ(0, ::stat(folder.path().c_str(), &info));
    EXPECT_EQ(0700u, info.st_mode & 0777u);
}

} // namespace
} // namespace vorlane
