// The store when things go wrong: a damaged file, a file locked by another program, a folder
// that cannot be written, a full disk; and a file private to its user whatever the umask.

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "history/history_store.h"
#include "tests/history/store_fixture.h"
#include "tests/support/ordinary_user_file_access.h"

namespace vorlane::history {
namespace {

using testing::draftOf;
using testing::StoreFixture;

const std::string Text = "The cat sat on the mat. The dog ran to the park.";

using StoreFaults = StoreFixture;

// The result of stat is not looked at: a path it cannot read leaves the zeroed struct, so the mode
// comes back as 0, which matches neither the 0700 nor the 0600 the tests expect.
unsigned modeOf(const std::string& path)
{
    struct stat info {};
    ::stat(path.c_str(), &info);
    // The mask drops the file type and keeps the nine permission bits, so a regular file of mode
    // 0100600 gives 0600.
    return info.st_mode & 0777;
}

std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator promises no order, so the names are sorted to give the same list on
    // each run.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(StoreFaults, ADamagedFileIsMovedAsideAndANewOneStarted)
{
    struct Damage {
        const char* name;
        std::string bytes;
    };
    // The length 16 keeps the null byte that ends SQLite's header string; built without it, the
    // string would stop at 15 bytes. With the 20 bytes that follow, the file has 36, fewer than
    // the 100 of a full SQLite header.
    const Damage damages[] = {
        {"not a database", std::string(5000, 'x')},
        {"a cut header", std::string("SQLite format 3\0", 16) + std::string(20, '\x7f')},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        const std::string folder = std::filesystem::path(file()).parent_path().string();
        // Each round starts from an empty folder; otherwise the file moved aside in the first
        // round could be the one found in the second.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // The stream is a temporary, closed at the end of this statement, so the bytes are in the
        // file before the store opens it.
        std::ofstream(file(), std::ios::binary) << damage.bytes;

        auto store = openStore();
        ASSERT_TRUE(store);
        const auto notice = store->takeNotice();
        ASSERT_TRUE(notice.has_value());
        EXPECT_NE(std::string::npos, notice->find("was damaged: it was moved aside as " + file() + ".damaged-"))
            << *notice;
        EXPECT_FALSE(store->takeNotice().has_value()); // said once
        const auto names = namesIn(folder);
        // Searching backwards from position 0 can match only at the start, so this finds a name by
        // its prefix; whatever follows "damaged-" is left open.
        const auto aside = std::find_if(names.begin(), names.end(),
            [](const std::string& name) { return name.rfind("history.sqlite.damaged-", 0) == 0; });
        ASSERT_NE(names.end(), aside);
        EXPECT_TRUE(std::filesystem::exists(file()));
        // The damaged bytes are kept as they were.
        std::ifstream kept(folder + "/" + *aside, std::ios::binary);
        // Compared inside EXPECT_TRUE, so a mismatch does not print thousands of raw bytes.
        EXPECT_TRUE(damage.bytes == std::string(std::istreambuf_iterator<char>(kept), {}));
        EXPECT_TRUE(store->record(draftOf(Text, "/docs/a.txt"))->recorded);
        EXPECT_EQ("ok", integrity());
    }
}

TEST_F(StoreFaults, DamageFoundWhileRecordingStartsANewFileAndKeepsTheDraft)
{
    {
        auto store = openStore();
        // The number in the text makes each draft differ from the one before. The drafts must take
        // the file past two pages, or nothing would be left to damage below.
        for (int k = 0; k < 40; ++k)
            store->record(draftOf(Text + " Draft " + std::to_string(k) + ".", "/docs/a.txt", k));
    }
    // Closed, the log is in the file; every page after the first two is overwritten.
    {
        // Opening for both reading and writing keeps the content; for writing alone the file would
        // be emptied.
        std::fstream damaged(file(), std::ios::binary | std::ios::in | std::ios::out);
        damaged.seekp(2 * 4096);
        // The size stays as it was: a file of 40960 bytes gets 32768 new ones from offset 8192.
        // The subtraction is unsigned, so the file must be longer than 8192 bytes.
        damaged << std::string(std::filesystem::file_size(file()) - 2 * 4096, '\xab');
    }
    auto store = openStore();
    ASSERT_TRUE(store);
    // The first pages read whole: the damage shows only when the draft is written.
    EXPECT_FALSE(store->takeNotice().has_value());
    // The time 100 lies outside the 0 to 39 used above, so the check below can tell this draft
    // from the earlier ones.
    const auto recorded = store->record(draftOf(Text, "/docs/a.txt", 100));
    ASSERT_TRUE(recorded.ok()) << recorded.error().message;
    EXPECT_TRUE(recorded->recorded);
    ASSERT_TRUE(store->takeNotice().has_value());
    // The drafts of the damaged file are in the file moved aside; the new one starts with this one.
    const auto history = store->history("/docs/a.txt");
    ASSERT_EQ(1u, history->drafts.size());
    EXPECT_EQ(100, history->drafts[0].time);
    EXPECT_EQ("ok", integrity());
}

TEST_F(StoreFaults, AnotherProgramsDatabaseIsMovedAsideNotUsed)
{
    std::filesystem::create_directories(std::filesystem::path(file()).parent_path());
    {
        sqlite3* other = nullptr;
        sqlite3_open(file().c_str(), &other);
        // SQLite writes a new file only when something is stored in it; the table makes this a
        // valid database with a schema of its own.
        sqlite3_exec(other, "CREATE TABLE mail(id INTEGER PRIMARY KEY);", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }
    auto store = openStore();
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->takeNotice().has_value());
    EXPECT_EQ(0, count("SELECT count(*) FROM sqlite_schema WHERE name = 'mail'"));
}

TEST_F(StoreFaults, AFileOfANewerVersionIsLeftAlone)
{
    // The store is a temporary and is gone at the end of this statement, before the version number
    // is changed through another connection.
    openStore()->record(draftOf(Text, "/docs/a.txt"));
    {
        Connection db(file());
        db.execute("PRAGMA user_version = 3");
    }
    // Opened directly, since openStore() would count the expected error as a test failure.
    const auto opened = HistoryStore::open(file());
    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(StoreErrorKind::Newer, opened.error().kind);
    EXPECT_EQ("The history file " + file() + " was written by a newer version of Vorlane.", opened.error().message);
    // The draft is still found under the same path, so the refused file was neither replaced nor
    // emptied.
    EXPECT_EQ(1, count("SELECT count(*) FROM drafts"));
}

TEST_F(StoreFaults, AStoreLockedPastTheTimeoutSaysSoAndRecordsAfterwards)
{
    StoreSettings settings;
    settings.busyTimeoutMilliseconds = 50;
    auto store = openStore(settings);
    ASSERT_TRUE(store);
    Connection other(file());
    // IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write and
    // leave the store free to record.
    other.execute("BEGIN IMMEDIATE");
    const auto locked = store->record(draftOf(Text, "/docs/a.txt"));
    ASSERT_FALSE(locked.ok());
    EXPECT_EQ(StoreErrorKind::Locked, locked.error().kind);
    EXPECT_EQ("The history file " + file() + " is in use by another program.", locked.error().message);
    // Reading goes on while another program writes.
    EXPECT_TRUE(store->history("/docs/a.txt").ok());
    other.execute("COMMIT");
    EXPECT_TRUE(store->record(draftOf(Text, "/docs/a.txt"))->recorded);
}

TEST_F(StoreFaults, AFolderThatCannotBeWritten)
{
    // The data folder is a file.
    const std::string blocked = folder().write("not-a-folder", "x") + "/Vorlane/history.sqlite";
    const auto opened = HistoryStore::open(blocked);
    ASSERT_FALSE(opened.ok());
    EXPECT_EQ(StoreErrorKind::Unavailable, opened.error().kind);
    // Only the start of the message is compared; the reason after the colon is left open.
    EXPECT_EQ(0u, opened.error().message.rfind("Cannot write the history file " + blocked + ": ", 0));

    // A folder this user may not write in.
    const std::string readOnly = folder().path() + "read-only";
    std::filesystem::create_directory(readOnly);
    std::filesystem::permissions(readOnly,
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec | std::filesystem::perms::others_read
            | std::filesystem::perms::others_exec);
    // Permission bits do not stop root, so the refusal depends on this object, which has to live
    // until the open below has returned.
    vorlane::testing::OrdinaryUserFileAccess asNobody;
    const auto refused = HistoryStore::open(readOnly + "/Vorlane/history.sqlite");
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(StoreErrorKind::Unavailable, refused.error().kind);
}

TEST_F(StoreFaults, ALinkInPlaceOfTheFileIsRefused)
{
    // The target exists, so the refusal cannot come from a link that leads nowhere.
    const std::string elsewhere = folder().write("elsewhere.sqlite", "");
    std::filesystem::create_directories(std::filesystem::path(file()).parent_path());
    std::filesystem::create_symlink(elsewhere, file());
    EXPECT_FALSE(HistoryStore::open(file()).ok());
}

TEST_F(StoreFaults, TheFileAndItsFolderArePrivateWhateverTheUmask)
{
    // With a umask of 0 nothing is taken from the modes asked for at creation, so the private
    // modes below must come from the store itself. The umask belongs to the whole process, hence
    // the value kept for the end.
    const mode_t previous = ::umask(0);
    auto store = openStore();
    store->record(draftOf(Text, "/docs/a.txt"));
    EXPECT_EQ(0700u, modeOf(std::filesystem::path(file()).parent_path().string()));
    // The -wal and -shm files are checked while the store is open, because SQLite normally removes
    // them when the last connection closes.
    for (const std::string& name : {file(), file() + "-wal", file() + "-shm"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(std::filesystem::exists(name));
        EXPECT_EQ(0600u, modeOf(name));
    }
    store.reset();
    // A folder and file that others could read are made private at the next open.
    ::chmod(std::filesystem::path(file()).parent_path().c_str(), 0755);
    ::chmod(file().c_str(), 0644);
    store = openStore();
    EXPECT_EQ(0700u, modeOf(std::filesystem::path(file()).parent_path().string()));
    EXPECT_EQ(0600u, modeOf(file()));
    ::umask(previous);
}

// A disk that is full after `room` bytes: a small tmpfs mounted over `folder` where this
// process may mount one (as root), otherwise a limit of that size on every file this process
// writes (a write past it fails as on a full disk, with EFBIG for ENOSPC).
class SmallDisk {
public:
    SmallDisk(const std::string& folder, std::size_t room) : m_folder(folder)
    {
        const std::string options = "size=" + std::to_string(room) + ",mode=0700";
        if (::mount("tmpfs", m_folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0) {
            m_mounted = true;
            return;
        }
        ::getrlimit(RLIMIT_FSIZE, &m_previousLimit);
        // By default SIGXFSZ ends the process; ignored, it lets the write past the limit return an
        // error that the store can report.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. An ordinary process cannot raise a hard limit again, so
        // lowering that too would keep the destructor from undoing it.
        const rlimit limit{room, m_previousLimit.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~SmallDisk()
    {
        if (m_mounted) {
            ::umount2(m_folder.c_str(), MNT_DETACH);
            return;
        }
        ::setrlimit(RLIMIT_FSIZE, &m_previousLimit);
        // Restored after the limit, so no write meets the old handler while the small limit still
        // holds.
        std::signal(SIGXFSZ, m_previousHandler);
    }
    // A copy would undo the mount or the limit a second time.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

private:
    std::string m_folder;
    // Tells the destructor which of the two ways to undo; the saved limit and handler are filled
    // only when this is false.
    bool m_mounted = false;
    rlimit m_previousLimit{};
    void (*m_previousHandler)(int) = SIG_DFL;
};

TEST_F(StoreFaults, AFullDiskFailsTheDraftAndKeepsTheOthers)
{
    const std::string disk = folder().path() + "disk";
    std::filesystem::create_directory(disk);
    const std::string small = historyFileFor(disk, "");
    std::string text;
    // The 400 sentences come to about 17 KB, and the draft number added later makes each text
    // differ from the last.
    for (int k = 0; k < 400; ++k)
        text += "Sentence " + std::to_string(k) + " fills the disk a little more. ";
    int recorded = 0;
    std::optional<StoreError> error;
    {
        // Declared before the store, so it is destroyed after it: the store closes while its disk
        // is still there. The checks stay in this block because a mounted disk takes the file with
        // it when it goes.
        SmallDisk full(disk, 256 * 1024);
        auto opened = HistoryStore::open(small);
        ASSERT_TRUE(opened.ok()) << opened.error().message;
        // Stops at the first error; the bound of 200 ends the loop if the disk never fills, and
        // the assertion after it then fails.
        for (int k = 0; k < 200 && !error; ++k) {
            const auto outcome = opened.value()->record(draftOf(text + std::to_string(k), "/docs/a.txt", k));
            if (outcome.ok())
                ++recorded;
            else
                error = outcome.error();
        }
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(StoreErrorKind::Full, error->kind);
        EXPECT_EQ("Cannot write the history file " + small + ": the disk is full.", error->message);
        // Without a recorded draft the comparison of counts below would hold at 0 and prove
        // nothing.
        EXPECT_GT(recorded, 0);
        // What was recorded before is whole.
        const auto history = opened.value()->history("/docs/a.txt");
        ASSERT_TRUE(history.ok());
        EXPECT_EQ(static_cast<std::size_t>(recorded), history->drafts.size());
        Connection db(small);
        EXPECT_EQ("ok", db.queryText("PRAGMA integrity_check"));
    }
}

} // namespace
} // namespace vorlane::history
