// Real processes on one store: two that record at the same time, and one killed while it
// records.

#include <chrono>
#include <csignal>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "history/history_store.h"
#include "tests/history/store_fixture.h"

namespace vorlane::history {
namespace {

using testing::draftOf;
using testing::StoreFixture;

using StoreProcesses = StoreFixture;

std::string textOf(int writer, int draft, int sentences)
{
    std::string text;
    for (int k = 0; k < sentences; ++k)
        text += "Writer " + std::to_string(writer) + " wrote sentence " + std::to_string(k) + ". ";
    return text + "Draft " + std::to_string(draft) + " ends here.";
}

// Runs `work` in a child process; gives its id. The child ends with work's exit code.
template <class Work>
pid_t inChild(Work work)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(work());
    return child;
}

int exitCodeOf(pid_t child)
{
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(StoreProcesses, TwoWritersAtOnceLoseNoDraft)
{
    constexpr int Drafts = 25;
    openStore(); // made once, as the first program to run makes it
    // The documents exist: a recorded draft of a path that is gone would be taken for a rename.
    const std::string shared = folder().write("shared.txt", "");
    const std::string own[] = {folder().write("writer0.txt", ""), folder().write("writer1.txt", "")};
    pid_t writers[2];
    for (int writer = 0; writer < 2; ++writer) {
        writers[writer] = inChild([&, writer] {
            auto opened = HistoryStore::open(file());
            if (!opened.ok())
                return 2;
            for (int k = 0; k < Drafts; ++k) {
                // Both write the same document too, so both write its sentence texts.
                const auto mine = opened.value()->record(draftOf(textOf(writer, k, 20), own[writer], k));
                const auto ours = opened.value()->record(draftOf(textOf(writer, k, 20), shared, k));
                if (!mine.ok() || !mine->recorded || !ours.ok())
                    return 1;
            }
            return 0;
        });
    }
    for (const pid_t writer : writers)
        EXPECT_EQ(0, exitCodeOf(writer));
    auto store = openStore();
    EXPECT_EQ(static_cast<std::size_t>(Drafts), store->history(own[0])->drafts.size());
    EXPECT_EQ(static_cast<std::size_t>(Drafts), store->history(own[1])->drafts.size());
    // Every draft of the shared document differs from the one before it, whoever wrote it.
    EXPECT_EQ(static_cast<std::size_t>(2 * Drafts), store->history(shared)->drafts.size());
    EXPECT_EQ("ok", integrity());
}

TEST_F(StoreProcesses, AKillDuringAWriteLosesAtMostThatDraft)
{
    openStore();
    std::mt19937 random(20240501);
    std::uniform_int_distribution<int> microseconds(0, 15000);
    std::size_t recordedBefore = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t writer = inChild([&] {
            auto opened = HistoryStore::open(file());
            if (!opened.ok())
                return 2;
            for (int k = 0;; ++k)
                opened.value()->record(draftOf(textOf(round, k, 200), "/docs/killed.txt", k));
        });
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        ::kill(writer, SIGKILL);
        int status = 0;
        ::waitpid(writer, &status, 0);

        // The file reads whole, and every draft in it reads back whole.
        EXPECT_EQ("ok", integrity());
        auto store = openStore();
        ASSERT_TRUE(store);
        const auto history = store->history("/docs/killed.txt");
        ASSERT_TRUE(history.ok());
        ASSERT_GE(history->drafts.size(), recordedBefore);
        // The drafts of the rounds before were read whole already.
        for (std::size_t k = recordedBefore; k < history->drafts.size(); ++k) {
            const auto draft = store->draft(history->drafts[k].id);
            ASSERT_TRUE(draft.ok());
            ASSERT_EQ(figureValue(draft->figures, "sentences"), static_cast<double>(draft->sentences.size()));
            for (const DraftSentence& sentence : draft->sentences)
                ASSERT_TRUE(sentence.text.has_value());
        }
        recordedBefore = history->drafts.size();
    }
}

} // namespace
} // namespace vorlane::history
