/*
 * Drives a DocumentWatcher against real files in a scratch folder and checks which signals come,
 * how often and with which path. The tests set what is followed, attach signal spies, change the
 * disk and then let the event loop run so that the reports can arrive. One wait takes the first
 * report, and a second one of QuietMs gives a surplus report time to show up before the counts are
 * compared.
 */
#include "app/file_list/document_watcher.h"

#include <filesystem>
#include <fstream>

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace vorlane::app {
namespace {

namespace fs = std::filesystem;
using vorlane::testing::ScratchFolder;

// Long enough for any report to have come: the longest a change waits, and then some.
constexpr int QuietMs = DocumentWatcher::MaxDelayMs + 500;

QString qPath(const std::string& path)
{
    return QString::fromStdString(path);
}

// Writes `pieces` into the file one after another, with events handled between them, as an
// editor that saves in several writes.
void writeInPieces(const std::string& path, std::initializer_list<const char*> pieces)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const char* piece : pieces) {
        out << piece << std::flush;
        // The 40 ms pause lets events be handled after each piece; `out` stays open until the
        // function returns, so the close comes after the last pause.
        QTest::qWait(40);
    }
}

class DocumentWatcherTest : public ::testing::Test {
protected:
    void SetUp() override { document = docs.write("story.txt", "The first text."); }

    ScratchFolder docs;
    std::string document;
    DocumentWatcher watcher;
};

TEST_F(DocumentWatcherTest, ASaveInSeveralWritesIsReportedOnce)
{
    watcher.setDocument(qPath(document));
    QSignalSpy changed(&watcher, &DocumentWatcher::documentChanged);
    QSignalSpy removed(&watcher, &DocumentWatcher::documentRemoved);
    writeInPieces(document, {"The ", "second ", "text."});
    // wait() sees only signals that come while it runs. A report sent between two pieces would be
    // missed here or counted as a second one below.
    ASSERT_TRUE(changed.wait(5000));
    QTest::qWait(QuietMs);
    EXPECT_EQ(1, changed.count());
    EXPECT_EQ(qPath(document), changed.first().first().toString());
    EXPECT_EQ(0, removed.count());
}

// An editor that writes a new file and renames it over the document: reported as a change, and
// the new file is followed from then on.
TEST_F(DocumentWatcherTest, ADocumentReplacedByRenameIsFollowedStill)
{
    watcher.setDocument(qPath(document));
    QSignalSpy changed(&watcher, &DocumentWatcher::documentChanged);
    docs.write(".story.txt.new", "The replaced text.");
    fs::rename(docs.path() + ".story.txt.new", document);
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(qPath(document), watcher.document());

    // Late reports of the rename have to be over before the spy is cleared, or one of them could
    // pass for the report of the next write.
    QTest::qWait(QuietMs);
    changed.clear();
    docs.write("story.txt", "Written once more.");
    EXPECT_TRUE(changed.wait(5000));
}

TEST_F(DocumentWatcherTest, ADeletedDocumentIsReportedOnceAndNoLongerFollowed)
{
    watcher.setDocument(qPath(document));
    QSignalSpy changed(&watcher, &DocumentWatcher::documentChanged);
    QSignalSpy removed(&watcher, &DocumentWatcher::documentRemoved);
    fs::remove(document);
    ASSERT_TRUE(removed.wait(5000));
    QTest::qWait(QuietMs);
    EXPECT_EQ(1, removed.count());
    EXPECT_EQ(qPath(document), removed.first().first().toString());
    EXPECT_EQ(0, changed.count());
    EXPECT_EQ(QString(), watcher.document());

    // The same path coming back must not revive the watch, as the deletion has emptied document().
    docs.write("story.txt", "Back again.");
    QTest::qWait(QuietMs);
    EXPECT_EQ(0, changed.count());
}

TEST_F(DocumentWatcherTest, TheFolderReportsFilesThatComeGoOrAreRenamed)
{
    watcher.setFolder(qPath(docs.path())); // with its trailing '/'
    QSignalSpy changed(&watcher, &DocumentWatcher::folderChanged);
    // Clears the spy, makes one change and expects exactly one report of it; the wait of QuietMs
    // also keeps this change's reports out of the next call.
    const auto expectReported = [&](const char* what, const std::function<void()>& change) {
        changed.clear();
        change();
        EXPECT_TRUE(changed.wait(5000)) << what;
        QTest::qWait(QuietMs);
        EXPECT_EQ(1, changed.count()) << what;
    };
    expectReported("created", [&] { docs.write("new.txt", "New."); });
    expectReported("renamed", [&] { fs::rename(docs.path() + "new.txt", docs.path() + "renamed.txt"); });
    expectReported("deleted", [&] { fs::remove(docs.path() + "renamed.txt"); });
    // Twenty files written in one loop must be gathered into a single report.
    expectReported("many at once", [&] {
        for (int i = 0; i < 20; ++i)
            docs.write("burst" + std::to_string(i) + ".txt", "x");
    });
}

TEST_F(DocumentWatcherTest, ReportsWaitWhileTheWindowIsBusy)
{
    bool busy = true;
    watcher.setBusyTest([&] { return busy; });
    watcher.setDocument(qPath(document));
    watcher.setFolder(qPath(docs.path()));
    QSignalSpy changed(&watcher, &DocumentWatcher::documentChanged);
    QSignalSpy folderChanged(&watcher, &DocumentWatcher::folderChanged);
    docs.write("story.txt", "Changed while busy.");
    docs.write("other.txt", "Another file.");
    QTest::qWait(QuietMs);
    EXPECT_EQ(0, changed.count());
    EXPECT_EQ(0, folderChanged.count());
    // The busy test reads this variable by reference, so the held reports can go without a further
    // change on disk: they were delayed, not dropped.
    busy = false;
    // Both counts are polled, since the two signals may come in either order.
    EXPECT_TRUE(QTest::qWaitFor([&] { return changed.count() == 1 && folderChanged.count() == 1; }, 5000));
}

TEST_F(DocumentWatcherTest, AnotherDocumentOrNoneReplacesTheOneFollowed)
{
    const std::string other = docs.write("other.txt", "Other text.");
    watcher.setDocument(qPath(document));
    watcher.setDocument(qPath(other));
    QSignalSpy changed(&watcher, &DocumentWatcher::documentChanged);
    docs.write("story.txt", "Not followed now.");
    QTest::qWait(QuietMs);
    EXPECT_EQ(0, changed.count());
    docs.write("other.txt", "Followed.");
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(qPath(other), changed.first().first().toString());

    watcher.setDocument(QString());
    changed.clear();
    docs.write("other.txt", "Not followed either.");
    QTest::qWait(QuietMs);
    EXPECT_EQ(0, changed.count());
}

} // namespace
} // namespace vorlane::app
