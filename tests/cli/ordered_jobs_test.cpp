// Ordered jobs: every item's output in index order, whatever the threads and however long the
// outputs, including outputs written straight through and outputs held back.

#include "ordered_jobs.h"

#include <chrono>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace vorlane::cli {
namespace {

// Item i's output: its number, then filler whose length the case chooses.
std::string itemText(std::size_t index, std::size_t length)
{
    std::string text = "<" + std::to_string(index) + ">";
    text.append(length, static_cast<char>('a' + index % 26));
    return text;
}

TEST(OrderedJobs, OutputAndDeliveryInIndexOrder)
{
    struct Case {
        const char* name;
        std::vector<std::size_t> lengths; // per item
    };
    const std::size_t long1 = std::size_t{20} << 20; // past what an item may hold back
    const std::vector<Case> cases = {
        {"short items", std::vector<std::size_t>(100, 10)},
        {"nothing written", std::vector<std::size_t>(20, 0)},
        {"a long first item holds up short ones", {long1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"long items after short ones", {1, 1, long1, 70000, long1, 65536, 1}},
        {"one item", {123456}},
    };
    for (const Case& c : cases) {
        std::string expected;
        for (std::size_t i = 0; i < c.lengths.size(); ++i)
            expected += itemText(i, c.lengths[i]);
        for (const unsigned jobs : {1u, 2u, 5u}) {
            std::ostringstream out;
            std::vector<std::string> delivered;
            runOrderedJobs(
                c.lengths.size(), jobs,
                [&] {
                    return [&](std::size_t index, std::ostream& itemOut) {
                        const std::string text = itemText(index, c.lengths[index]);
                        // In pieces of every size: single characters, short runs, long blocks.
                        std::size_t at = 0;
                        for (std::size_t step = 1; at < text.size(); step = step * 7 + 1) {
                            const std::size_t size = std::min(step, text.size() - at);
                            if (size == 1)
                                itemOut.put(text[at]);
                            else
                                itemOut.write(text.data() + at, static_cast<std::streamsize>(size));
                            at += size;
                        }
                        return JobOutput{std::to_string(index), index % 3 != 0};
                    };
                },
                out, [&](JobOutput&& output) { delivered.push_back(output.err + (output.read ? "" : "!")); });
            EXPECT_TRUE(out.str() == expected) << c.name << ", jobs " << jobs;
            ASSERT_EQ(c.lengths.size(), delivered.size()) << c.name;
            for (std::size_t i = 0; i < delivered.size(); ++i)
                EXPECT_EQ(std::to_string(i) + (i % 3 != 0 ? "" : "!"), delivered[i]) << c.name << ", jobs " << jobs;
        }
    }
}

// vorlane-scan delivers each item's error text to std::cerr, which flushes std::cout, where the
// next item may already be writing from its own thread.
TEST(OrderedJobs, DeliveryWritesToTheOutputBeforeTheNextItemDoes)
{
    const std::size_t count = 40;
    const std::size_t length = 70000; // past one output piece, so items write while they run
    std::string expected;
    for (std::size_t i = 0; i < count; ++i)
        expected += itemText(i, length) + "[" + std::to_string(i) + "]";
    for (const unsigned jobs : {2u, 5u}) {
        std::ostringstream out;
        runOrderedJobs(
            count, jobs,
            [&] {
                return [&](std::size_t index, std::ostream& itemOut) {
                    const std::string text = itemText(index, length);
                    // Slowly, so that the next item is still writing while this one is delivered.
                    for (std::size_t at = 0; at < text.size(); at += 1000) {
                        itemOut.write(text.data() + at, static_cast<std::streamsize>(std::min<std::size_t>(1000, text.size() - at)));
                        std::this_thread::sleep_for(std::chrono::microseconds(50));
                    }
                    return JobOutput{std::to_string(index), true};
                };
            },
            out, [&](JobOutput&& output) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                out << '[' << output.err << ']';
            });
        EXPECT_TRUE(out.str() == expected) << "jobs " << jobs;
    }
}

TEST(OrderedJobs, AFailingTaskStopsTheRun)
{
    for (const unsigned jobs : {1u, 3u}) {
        std::ostringstream out;
        const auto run = [&] {
            runOrderedJobs(
                50, jobs,
                [&] {
                    return [](std::size_t index, std::ostream& itemOut) {
                        if (index == 17)
                            throw std::runtime_error("item 17");
                        itemOut << index << ' ';
                        return JobOutput{};
                    };
                },
                out, [](JobOutput&&) {});
        };
        EXPECT_THROW(run(), std::runtime_error) << jobs;
        // What was written is a prefix of the items in order.
        EXPECT_EQ(0u, std::string("0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 ").rfind(out.str(), 0)) << out.str();
    }
}

// Failures outside the tasks: a thread that cannot make its task, and a delivery that throws
// while other items wait to write (long outputs, held back) or to be handed out.
TEST(OrderedJobs, AFailingTaskMakerOrDeliveryStopsTheRun)
{
    struct Case {
        const char* name;
        bool makeTaskThrows;
        std::size_t deliveryThrowsAt; // never when past the items
    };
    const std::size_t length = std::size_t{17} << 20; // past what an item may hold back
    for (const Case& c : {Case{"making a task", true, 1000}, Case{"delivering item 2", false, 2}}) {
        for (const unsigned jobs : {1u, 4u}) {
            std::ostringstream out;
            std::size_t delivered = 0;
            const auto run = [&] {
                runOrderedJobs(
                    40, jobs,
                    [&]() -> OrderedTask {
                        if (c.makeTaskThrows)
                            throw std::runtime_error("no task");
                        return [&](std::size_t index, std::ostream& itemOut) {
                            itemOut << itemText(index, index % 4 == 3 ? length : 10);
                            return JobOutput{};
                        };
                    },
                    out, [&](JobOutput&&) {
                        if (delivered++ == c.deliveryThrowsAt)
                            throw std::runtime_error("delivery");
                    });
            };
            EXPECT_THROW(run(), std::runtime_error) << c.name << ", jobs " << jobs;
            EXPECT_LE(delivered, c.deliveryThrowsAt + 1) << c.name << ", jobs " << jobs;
        }
    }
}

} // namespace
} // namespace vorlane::cli
