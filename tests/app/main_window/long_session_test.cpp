// A long session in the main window: thousands of document clicks over the samples and hostile
// documents, switching lists and opening the occurrences window in between. Nothing may pile
// up: memory stays where it was after the first hundred clicks, no file handle or temporary
// file is left, and a control document gives the same figures at the end as at the start.
// A program of its own, so that its memory and file handles are its own.

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "app/file_list/file_list_box.h"
#include "app/main_window/main_window.h"
#include "app/widgets/message_box.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/main_window_controls.h"
#include "tests/app/modal_dialogs.h"
#include "tests/support/scratch_folder.h"

#if defined(__SANITIZE_ADDRESS__) || defined(VORLANE_SANITIZER_BUILD)
#define VORLANE_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORLANE_UNDER_SANITIZER 1
#endif
#endif

namespace vorlane::app {
namespace {

using vorlane::testing::windowControl;

namespace fs = std::filesystem;
using vorlane::testing::ScratchFolder;

#ifdef VORLANE_UNDER_SANITIZER
// Every allocation is checked and freed memory is held back on purpose: fewer clicks, and the
// leak checker instead of the resident size.
constexpr int Clicks = 300;
constexpr bool MeasureMemory = false;
#else
constexpr int Clicks = 2000;
constexpr bool MeasureMemory = true;
#endif
// "A few MB": what the allocator and Qt's caches may still settle by after the first hundred.
constexpr long AllowedGrowthKiB = 4 * 1024;

long residentKiB()
{
    // What the allocator keeps for reuse is not what the program holds: hand it back first.
    ::malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// The regular files the program holds open. Pipes, sockets and the event loop's handles are
// left out: Qt's worker threads take and give back theirs, as the file system model's does
// with the folders it reads.
std::vector<std::string> openFiles()
{
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const fs::path target = fs::read_symlink(entry.path(), error);
        if (!error && target.string().rfind("/proc/", 0) != 0 && fs::is_regular_file(target, error))
            files.push_back(entry.path().filename().string() + " -> " + target.string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The entries of `now` that `before` does not hold.
std::vector<std::string> added(const std::vector<std::string>& before, const std::vector<std::string>& now)
{
    std::vector<std::string> extra;
    std::set_difference(now.begin(), now.end(), before.begin(), before.end(), std::back_inserter(extra));
    return extra;
}

std::vector<std::string> namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The documents of the session: the samples, hostile ones, and the control document.
std::vector<std::string> writeDocuments(const ScratchFolder& app)
{
    for (const auto& sample : fs::directory_iterator(VORLANE_SAMPLES_DIR))
        fs::copy_file(sample.path(), app.path() + "docs/" + sample.path().filename().string());

    std::mt19937 random(14);
    std::string binary(200'000, '\0');
    for (char& byte : binary)
        byte = static_cast<char>(random() & 0xff);
    app.write("docs/binary.txt", binary);

    std::string oneLine;
    while (oneLine.size() < 1'500'000)
        oneLine += "word" + std::to_string(oneLine.size() % 9973) + " and more, ";
    app.write("docs/one-line.txt", oneLine);
    app.write("docs/too-large.txt", std::string(2'100'000, 'x'));
    app.write("docs/deep.rtf", "{\\rtf1 " + std::string(100'000, '{') + "deep text deep" + std::string(100'000, '}') + "}");
    app.write("docs/angles.html", std::string(100'000, '<'));
    app.write("docs/only-angle.htm", "<");
    app.write("docs/empty.txt", "");
    app.write("docs/control.txt", "The keeper climbed the stairs. The lamp was cold, and the keeper was tired.\n"
                                  "He lit the lamp at dusk; the sea was calm. Ships passed in the night!\n");
    return namesIn(app.path() + "docs");
}

class LongSession : public vorlane::testing::MainWindowFixture {
protected:
    void SetUp() override
    {
        // One allocator arena for the threads to come: the window's workers and lanes each take
        // an arena of their own as they meet, and one more on a busy machine after the first
        // hundred clicks read as megabytes of growth that no one holds.
        ::mallopt(M_ARENA_MAX, 1);
        MainWindowFixture::SetUp();
        fs::create_directory(temporary());
        // Temporary files of anyone in this program land here, where the test can see them.
        ::setenv("TMPDIR", temporary().c_str(), 1);
        documents = writeDocuments(app);
        rememberFolder(docs());
    }
    void TearDown() override
    {
        ::unsetenv("TMPDIR");
        MainWindowFixture::TearDown();
    }

    std::string temporary() const { return app.path() + "tmp"; }

    void click(const MainWindow& window, const std::string& name) const
    {
        auto* files = windowControl<FileListBox>(window, "lbFiles");
        const QList<QListWidgetItem*> items = files->findItems(QString::fromStdString(name), Qt::MatchExactly);
        ASSERT_EQ(1, items.size()) << name;
        files->scrollToItem(items.first());
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(items.first()).center());
        vorlane::testing::waitForAnalysis(window);
    }

    // What the window shows of the document it analysed last.
    static QStringList figures(const MainWindow& window)
    {
        QStringList shown = {windowControl<QLabel>(window, "lblStats")->text(),
                             windowControl<QLabel>(window, "lblReadability")->text()};
        const auto* words = windowControl<QListWidget>(window, "lbWords");
        for (int i = 0; i < words->count(); ++i)
            shown.append(words->item(i)->text());
        return shown;
    }

    static void viewOccurrences(MainWindow& window)
    {
        auto* words = windowControl<QListWidget>(window, "lbWords");
        if (words->count() == 0)
            return;
        words->setCurrentRow(words->count() / 2);
        testing::runAnsweringModals([&] { window.onViewOccurrencesClicked(); }, [](QWidget* modal) { modal->close(); });
    }

    std::vector<std::string> documents;
};

TEST_F(LongSession, ThousandsOfClicksLeaveNothingBehind)
{
    auto window = open();
    ASSERT_EQ(documents.size(), static_cast<std::size_t>(windowControl<QListWidget>(*window, "lbFiles")->count()));

    click(*window, "control.txt");
    const QStringList controlAtStart = figures(*window);
    ASSERT_GT(controlAtStart.size(), 2);

    long residentAfterHundred = 0;
    std::vector<std::string> filesAfterHundred;
    for (int i = 0; i < Clicks; ++i) {
        click(*window, documents[static_cast<std::size_t>(i) % documents.size()]);
        if (i % 7 == 3)
            QTest::mouseClick(windowControl<QRadioButton>(*window, i % 2 ? "RadioButton1" : "rbAtoZ"),
                              Qt::LeftButton);
        if (i % 97 == 5)
            viewOccurrences(*window);
        if (i == 99) {
            // Measured after the same small document each time: the analysis keeps the text of
            // the last one, which may be two megabytes.
            click(*window, "control.txt");
            residentAfterHundred = residentKiB();
            filesAfterHundred = openFiles();
        }
    }
    click(*window, "control.txt");
    const long residentAtEnd = residentKiB();
    EXPECT_EQ(std::vector<std::string>(), added(filesAfterHundred, openFiles()));
    if (MeasureMemory) {
        EXPECT_LE(residentAtEnd - residentAfterHundred, AllowedGrowthKiB)
            << residentAfterHundred << " KiB after 100 clicks, " << residentAtEnd << " KiB after " << Clicks;
    }
    RecordProperty("resident_kib_after_100", std::to_string(residentAfterHundred));
    RecordProperty("resident_kib_at_end", std::to_string(residentAtEnd));

    EXPECT_EQ(controlAtStart, figures(*window));

    window->close();
    window.reset();
    QApplication::processEvents();
    EXPECT_EQ(std::vector<std::string>(), namesIn(temporary()));
    std::vector<std::string> expected = {"Vorlane.ini", "docs", "tmp"};
    EXPECT_EQ(expected, namesIn(app.path()));
    EXPECT_EQ(documents, namesIn(app.path() + "docs"));
}

} // namespace
} // namespace vorlane::app
