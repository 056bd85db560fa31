// The main window's analysis on a worker thread: the window keeps handling events while a
// large document is read, a newer click supersedes an older analysis (nothing of it shows, and
// it never leaves its text in the working file), and closing the window meanwhile leaves no
// working file or private folder behind.

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/main_window/document_analysis_runner.h"
#include "app/file_list/file_list_box.h"
#include "app/folder_overview/folder_overview.h"
#include "app/folder_overview/folder_overview_scan.h"
#include "app/main_window/main_window.h"
#include "app/widgets/message_box.h"
#include "tests/support/main_window_controls.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/window_control.h"

namespace vorlane::app {
namespace {

using vorlane::testing::windowControl;

namespace fs = std::filesystem;
using vorlane::testing::ScratchFolder;

constexpr char Small[] = "The gull sat on the rail. The gull cried.\n";

// About 40 MB of prose: long enough to be still running when the next click comes.
std::string largeText()
{
    const std::string line = "The keeper climbed the stairs, and the lamp was cold. He was tired!\n";
    std::string text;
    text.reserve(40u << 20);
    while (text.size() < (40u << 20))
        text += line;
    return text;
}

class MainWindowAnalysis : public vorlane::testing::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        app.write("docs/large.txt", largeText());
        app.write("docs/small.txt", Small);
        rememberFolder(docs());
    }

    // Clicks without waiting for the figures.
    static void press(const MainWindow& window, const char* name)
    {
        auto* files = windowControl<FileListBox>(window, "lbFiles");
        const QList<QListWidgetItem*> items = files->findItems(QLatin1String(name), Qt::MatchExactly);
        ASSERT_EQ(1, items.size());
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(items.first()).center());
    }

    static void waitAllEnded(const MainWindow& window)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.analysisRunner().runningCount() == 0; }, 60000));
        QTest::qWait(50); // a result still on its way would arrive now
    }

    // Private analysis folders left in the working folder.
    int privateFolders() const
    {
        int found = 0;
        for (const auto& entry : fs::directory_iterator(app.path()))
            found += entry.path().filename().string().rfind(".vorlane-", 0) == 0 ? 1 : 0;
        return found;
    }

};

TEST_F(MainWindowAnalysis, TheWindowHandlesEventsWhileALargeDocumentIsAnalysed)
{
    const auto window = open();
    press(*window, "large.txt");
    ASSERT_TRUE(window->isAnalysing());
    EXPECT_EQ(Qt::BusyCursor, window->cursor().shape());
    // A timer fires while the analysis runs: the event loop was never held up by it.
    bool ticked = false;
    QTimer::singleShot(0, window.get(), [&] { ticked = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticked; }, 5000));
    EXPECT_TRUE(window->isAnalysing());
    EXPECT_EQ(QString(), statistics(*window)); // nothing of any document shows meanwhile

    vorlane::testing::waitForAnalysis(*window);
    EXPECT_EQ(Qt::PointingHandCursor, window->cursor().shape());
    EXPECT_TRUE(statistics(*window).startsWith(QStringLiteral("Chars: ")));
    EXPECT_TRUE(window->document().fileTooLarge);
    EXPECT_GT(fs::file_size(app.path() + "rawdoc.txt"), fs::file_size(app.path() + "docs/large.txt"));
    // The working file holds the whole text; the window keeps only the beginning its views use.
    const std::string& kept = window->document().text;
    EXPECT_LE(kept.size(), WordListTextBound);
    EXPECT_GT(fs::file_size(app.path() + "rawdoc.txt"), kept.size());
    EXPECT_EQ(app.read("rawdoc.txt").substr(0, kept.size()), kept);
    waitAllEnded(*window);
    EXPECT_EQ(0, privateFolders());
    window->close();
}

TEST_F(MainWindowAnalysis, ANewerClickSupersedesTheAnalysisStillRunning)
{
    const auto window = open();
    const struct {
        const char* how;
        std::function<void()> newer;
    } cases[] = {
        {"a click on another document", [&] { press(*window, "small.txt"); }},
        {"a document opened from outside", [&] { window->openDocumentWhenIdle(QString::fromStdString(app.path() + "docs/small.txt")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        press(*window, "large.txt");
        ASSERT_TRUE(window->isAnalysing());
        c.newer();
        vorlane::testing::waitForAnalysis(*window);
        // The large document's analysis ends after the small one's and shows nothing.
        waitAllEnded(*window);
        EXPECT_EQ(app.path() + "docs/small.txt", window->document().path);
        EXPECT_TRUE(statistics(*window).contains(QStringLiteral("Words: 10\n"))) << statistics(*window).toStdString();
        EXPECT_FALSE(window->document().fileTooLarge);
        EXPECT_NE(std::string::npos, app.read("rawdoc.txt").find("The gull sat on the rail. The gull cried.\r\n"));
        EXPECT_LT(app.read("rawdoc.txt").size(), 100u);
        EXPECT_EQ(0, privateFolders());
        EXPECT_TRUE(MessageBox::recordedMessages().isEmpty());
    }
    window->close();
}

TEST_F(MainWindowAnalysis, ClosingTheWindowDuringAnAnalysisLeavesNoWorkingFileAndKeepsTheSettings)
{
    {
        const auto window = open();
        press(*window, "large.txt");
        ASSERT_TRUE(window->isAnalysing());
        window->close();
        EXPECT_FALSE(window->isAnalysing());
    } // the window waits for the thread here
    EXPECT_FALSE(app.exists("rawdoc.txt"));
    EXPECT_EQ(0, privateFolders());
    EXPECT_NE(std::string::npos, app.read("Vorlane.ini").find("OpenDir=" + app.path() + "docs/\r\n"));
    EXPECT_TRUE(MessageBox::recordedMessages().isEmpty());
}

// Each request's stop flag is set by a newer request, by supersede() and by the runner's end,
// and a stopped analysis hands nothing over, even one that ends its reading anyway. A stand-in
// for the analysis waits for its flag, so that the wiring shows without the readers' own checks.
TEST(DocumentAnalysisRunnerStop, ANewerRequestSupersedeAndTheEndStopTheAnalysisRunning)
{
    ScratchFolder folder;
    std::atomic<int> stopsSeen = 0;
    const auto analysis = [&](const std::string& path, const DocumentAnalysisOptions& options) {
        if (path == "slow") {
            EXPECT_NE(nullptr, options.stop);
            for (int waited = 0; options.stop != nullptr && !options.stop->requested() && waited < 10000; ++waited)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (options.stop != nullptr && options.stop->requested())
                ++stopsSeen;
        }
        DocumentAnalysis analysed;
        analysed.path = path;
        return analysed;
    };
    std::vector<std::string> handedOver;
    {
        DocumentAnalysisRunner runner(
            folder.path(), [&](DocumentAnalysisResult& result) { handedOver.push_back(result.analysed->path); },
            nullptr, analysis);
        const auto allEnded = [&] { return QTest::qWaitFor([&] { return runner.runningCount() == 0; }, 10000); };

        runner.start({}, "slow");
        runner.start({}, "quick");
        ASSERT_TRUE(allEnded());
        EXPECT_EQ(1, stopsSeen);
        EXPECT_EQ(std::vector<std::string>{"quick"}, handedOver);

        runner.start({}, "slow");
        runner.supersede();
        ASSERT_TRUE(allEnded());
        EXPECT_EQ(2, stopsSeen);
        EXPECT_FALSE(runner.isBusy());

        runner.start({}, "slow");
        EXPECT_TRUE(runner.isBusy());
    } // the runner's end stops it, and waits for it
    EXPECT_EQ(3, stopsSeen);
    QTest::qWait(20);
    EXPECT_EQ(std::vector<std::string>{"quick"}, handedOver);
}

// With the real analysis, each way of stopping it ends the analysis of a large document within
// a second, long before the analysis would end (some seconds for these 96 MB): a newer request,
// the window's exit, the folder overview's Cancel. The readers and models look at the flag
// each of them sets.
TEST_F(MainWindowAnalysis, ANewerRequestTheExitAndTheOverviewsCancelEndTheAnalysisWithinASecond)
{
    {
        const std::string block = largeText().substr(0, std::size_t{1} << 20);
        std::ofstream slow(app.path() + "docs/slow.txt", std::ios::binary);
        for (int i = 0; i < 96; ++i)
            slow << block;
    }
    using Clock = std::chrono::steady_clock;
    const auto endsWithinASecond = [](const std::function<bool()>& ended) {
        const Clock::time_point stopped = Clock::now();
        return QTest::qWaitFor(ended, 30000) && Clock::now() - stopped < std::chrono::seconds(1);
    };
    const auto underWay = [] { QTest::qWait(100); }; // a small part of the document's analysis
    {
        const auto window = open();
        const auto running = [&] { return window->analysisRunner().runningCount(); };
        press(*window, "slow.txt");
        underWay();
        ASSERT_EQ(1, running());
        press(*window, "small.txt");
        EXPECT_TRUE(endsWithinASecond([&] { return running() == 0; })) << "a newer request";

        press(*window, "slow.txt");
        underWay();
        ASSERT_EQ(1, running());
        window->close();
        EXPECT_TRUE(endsWithinASecond([&] { return running() == 0; })) << "the exit";
    }
    FolderOverview overview;
    overview.showFolder(QString::fromStdString(docs()), QStringLiteral("slow.txt"), TextOptions{}, 1);
    underWay();
    QPushButton* const cancel = windowControl<QPushButton>(overview, "btnCancel");
    ASSERT_TRUE(cancel->isEnabled());
    ASSERT_FALSE(overview.scan().finished());
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_TRUE(endsWithinASecond([&] { return overview.scan().finished(); })) << "the overview's Cancel";
}

TEST_F(MainWindowAnalysis, ADisabledLinkSaysWhyItIsDisabled)
{
    app.write("docs/once.txt", "One cat sat. Two dogs ran.\n");
    const auto window = open();
    const auto tip = [&](const char* link) { return windowControl<QWidget>(*window, link)->toolTip(); };
    const char* const links[] = {"hbPrintVorlane", "hbPrinterFont", "hbViewOccurrences", "hbShowSentences",
                                 "hbRepeatedWords"};
    for (const char* link : links)
        EXPECT_TRUE(tip(link).contains(QStringLiteral("Select a document"))) << link;

    press(*window, "large.txt");
    for (const char* link : links)
        EXPECT_TRUE(tip(link).contains(QStringLiteral("being analysed"))) << link;
    vorlane::testing::waitForAnalysis(*window);
    EXPECT_TRUE(tip("hbPrintVorlane").contains(QStringLiteral("more than 2,000,000 characters; printing and the sentence view are off")))
        << tip("hbPrintVorlane").toStdString();
    EXPECT_TRUE(tip("hbShowSentences").contains(QStringLiteral("more than 2,000,000 characters")));
    EXPECT_TRUE(tip("hbViewOccurrences").contains(QStringLiteral("more than 2,000,000 characters")));
    EXPECT_TRUE(tip("hbRepeatedWords").contains(QStringLiteral("more than 2,000,000 characters")));

    vorlane::testing::clickListedFile(*window, QStringLiteral("once.txt"));
    EXPECT_TRUE(tip("hbPrintVorlane").contains(QStringLiteral("No word occurs twice")));
    EXPECT_TRUE(tip("hbViewOccurrences").contains(QStringLiteral("No word occurs twice")));
    // A tooltip exactly while disabled.
    const auto* sentences = windowControl<QWidget>(*window, "hbShowSentences");
    EXPECT_EQ(sentences->isEnabled(), tip("hbShowSentences").isEmpty());

    vorlane::testing::clickListedFile(*window, QStringLiteral("small.txt"));
    for (const char* link : links) {
        EXPECT_TRUE(windowControl<QWidget>(*window, link)->isEnabled()) << link;
        EXPECT_EQ(QString(), tip(link)) << link;
    }
    window->close();
}

} // namespace
} // namespace vorlane::app
