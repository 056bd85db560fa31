#pragma once
// A history store of its own in a fresh folder for each test (never the user's), and a look
// into its file with SQLite directly.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "history/history_file.h"
#include "history/history_store.h"
#include "history/sqlite_connection.h"
#include "tests/analysis/history/history_test_drafts.h"
#include "tests/support/scratch_folder.h"

namespace vorlane::history::testing {

class StoreFixture : public ::testing::Test {
protected:
    // The file as the program places it, with this folder for XDG_DATA_HOME.
    std::string file() const { return historyFileFor(m_folder.path(), "/nonexistent-home"); }
    const vorlane::testing::ScratchFolder& folder() const { return m_folder; }

    std::unique_ptr<HistoryStore> openStore(const StoreSettings& settings = {})
    {
        auto opened = HistoryStore::open(file(), settings);
        EXPECT_TRUE(opened.ok()) << opened.error().message;
        return opened.ok() ? std::move(opened.value()) : nullptr;
    }

    // "ok" for a whole file.
    std::string integrity() const
    {
        Connection db(file());
        return db.queryText("PRAGMA integrity_check");
    }

    std::int64_t count(const std::string& sql) const
    {
        Connection db(file());
        return db.queryNumber(sql);
    }

private:
    vorlane::testing::ScratchFolder m_folder;
};

} // namespace vorlane::history::testing
