// The main window's recording of drafts: a document opened is recorded, a burst of saves once
// (its last save), a save waiting is recorded when another document is opened and when the
// window closes (not waiting long when another program holds the store locked), and a store
// that cannot be written leaves the analysis as it is and says why.

#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/main_window/main_window.h"
#include "app/widgets/message_box.h"
#include "history/sqlite_connection.h"
#include "tests/app/history_window/history_fixture.h"
#include "tests/support/main_window_controls.h"

namespace vorlane::app {
namespace {

using namespace std::chrono_literals;
using vorlane::testing::clickListedFile;
using vorlane::testing::waitForAnalysis;

constexpr auto QuietTime = 300ms;

class HistoryRecording : public vorlane::testing::HistoryFixture {
protected:
    void SetUp() override
    {
        HistoryFixture::SetUp();
        app.write("docs/essay.txt", "The cat sat on the mat.\n");
        app.write("docs/notes.txt", "Some notes here. More notes.\n");
        rememberFolder(docs());
        window = open();
        recorderOf(*window).setQuietTime(QuietTime);
    }
    void TearDown() override
    {
        if (window)
            window->close();
        HistoryFixture::TearDown();
    }

    // The document rewritten, and the window told of it as the disk's watcher tells it.
    void save(const std::string& name, const std::string& text)
    {
        app.write("docs/" + name, text);
        window->analyseShownDocumentAgain();
        waitForAnalysis(*window);
    }

    std::vector<double> wordsRecorded(const std::string& name) const
    {
        std::vector<double> words;
        for (const history::DraftEntry& draft : recorded(docs() + name).drafts)
            words.push_back(history::figureValue(draft.figures, "words").value_or(-1));
        return words;
    }

    std::unique_ptr<MainWindow> window;
};

TEST_F(HistoryRecording, AnOpenedDocumentAtOnceAndABurstOfSavesAsItsLast)
{
    clickListedFile(*window, QStringLiteral("essay.txt"));
    waitForHistory(*window);
    EXPECT_EQ(wordsRecorded("essay.txt"), (std::vector<double>{6}));
    // Opened again unchanged: the same draft, not recorded twice.
    clickListedFile(*window, QStringLiteral("essay.txt"));
    waitForHistory(*window);
    EXPECT_EQ(wordsRecorded("essay.txt").size(), 1U);

    const auto firstSave = std::chrono::steady_clock::now();
    save("essay.txt", "The cat sat on the red mat.\n");
    save("essay.txt", "The cat sat on the big red mat.\n");
    save("essay.txt", "The cat sat on the big red mat today.\n");
    waitForHistory(*window);
    if (std::chrono::steady_clock::now() - firstSave < QuietTime) {
        EXPECT_EQ(wordsRecorded("essay.txt").size(), 1U) << "a save in a burst was recorded before the burst ended";
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return wordsRecorded("essay.txt").size() == 2; }, 5000));
    QTest::qWait(static_cast<int>(QuietTime.count()));
    waitForHistory(*window);
    EXPECT_EQ(wordsRecorded("essay.txt"), (std::vector<double>{6, 9}));
    EXPECT_EQ(MessageBox::recordedMessages(), QStringList());
}

TEST_F(HistoryRecording, ASaveWaitingIsRecordedWhenAnotherDocumentOpensAndWhenTheWindowCloses)
{
    recorderOf(*window).setQuietTime(1h);
    clickListedFile(*window, QStringLiteral("essay.txt"));
    save("essay.txt", "The cat sat on the red mat.\n");
    clickListedFile(*window, QStringLiteral("notes.txt"));
    waitForHistory(*window);
    EXPECT_EQ(wordsRecorded("essay.txt"), (std::vector<double>{6, 7}));
    EXPECT_EQ(wordsRecorded("notes.txt"), (std::vector<double>{5}));

    save("notes.txt", "Some notes here. More notes. And more.\n");
    window->close();
    window.reset();
    EXPECT_EQ(wordsRecorded("notes.txt"), (std::vector<double>{5, 7}));
}

TEST_F(HistoryRecording, AStoreThatCannotBeWrittenLeavesTheAnalysisAndSaysWhy)
{
    // A file where the history's folder would be.
    dataHome.write("Vorlane", "not a folder");
    clickListedFile(*window, QStringLiteral("essay.txt"));
    waitForHistory(*window);
    EXPECT_TRUE(statistics(*window).startsWith(QStringLiteral("Chars: ")));
    EXPECT_EQ(MessageBox::recordedMessages(), QStringList());
    const QString reason = recorderOf(*window).unavailableReason();
    EXPECT_TRUE(reason.contains(QString::fromStdString(dataHome.path() + "Vorlane"))) << reason.toStdString();
    EXPECT_TRUE(std::filesystem::is_regular_file(dataHome.path() + "Vorlane"));

    // Put right, the next draft is recorded and the reason goes.
    std::filesystem::remove(dataHome.path() + "Vorlane");
    clickListedFile(*window, QStringLiteral("notes.txt"));
    waitForHistory(*window);
    EXPECT_EQ(recorderOf(*window).unavailableReason(), QString());
    EXPECT_EQ(wordsRecorded("notes.txt"), (std::vector<double>{5}));
}

TEST_F(HistoryRecording, TheEndDoesNotWaitLongOnAStoreAnotherProgramHoldsLocked)
{
    recorderOf(*window).setQuietTime(1h);
    clickListedFile(*window, QStringLiteral("essay.txt"));
    waitForHistory(*window);
    save("essay.txt", "The cat sat on the red mat.\n");
    history::Connection other(storeFile());
    other.execute("BEGIN IMMEDIATE");
    QElapsedTimer closing;
    closing.start();
    window->close();
    // The end tries the waiting draft once with a short wait (half a second), not the lane's
    // two seconds, nor the three the end waits at most.
    EXPECT_LT(closing.elapsed(), 1500);
    other.execute("COMMIT");
    window.reset();
    EXPECT_EQ(wordsRecorded("essay.txt"), (std::vector<double>{6}));
}

} // namespace
} // namespace vorlane::app
