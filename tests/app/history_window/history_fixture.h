#pragma once
// What the history's window tests share: the main window's set-up, and a history store of the
// test's own (XDG_DATA_HOME in a fresh folder), read back directly.

#include <QByteArray>
#include <QTest>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "analysis/history/draft_record.h"
#include "app/history_window/history_lane.h"
#include "app/history_window/history_recorder.h"
#include "history/history_file.h"
#include "history/history_store.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/scratch_folder.h"

namespace vorlane::testing {

class HistoryFixture : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        m_dataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dataHome.path()));
    }
    void TearDown() override
    {
        qputenv("XDG_DATA_HOME", m_dataHome);
        MainWindowFixture::TearDown();
    }

    // The store's file, as the program places it for this test.
    std::string storeFile() const { return history::defaultHistoryFile(); }

    // The drafts recorded of the document at `path`, read from the file itself.
    history::DocumentHistory recorded(const std::string& path) const
    {
        auto store = history::HistoryStore::open(storeFile());
        EXPECT_TRUE(store.ok()) << store.error().message;
        if (!store)
            return {};
        auto drafts = store.value()->history(history::resolvedDocumentPath(path));
        EXPECT_TRUE(drafts.ok()) << drafts.error().message;
        return drafts ? *drafts : history::DocumentHistory{};
    }

    // Waits until the history lane of `window` has done all it was asked.
    static void waitForHistory(QWidget& window)
    {
        app::HistoryLane* lane = app::historyLaneOf(&window);
        ASSERT_NE(lane, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !lane->isBusy(); }, 20000)) << "the history's work did not end";
    }

    static app::HistoryRecorder& recorderOf(QWidget& window)
    {
        auto* recorder = window.findChild<app::HistoryRecorder*>(QStringLiteral("historyRecorder"));
        EXPECT_NE(recorder, nullptr);
        return *recorder;
    }

    ScratchFolder dataHome;

private:
    QByteArray m_dataHome;
};

} // namespace vorlane::testing
