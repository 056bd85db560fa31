#pragma once
// Runs numbered tasks on several threads and writes their output in number order, so that the
// output of a run does not depend on how many threads did the work.

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>

namespace vorlane::cli {

// What one item left besides its output: its standard error text, and whether it was read.
struct JobOutput {
    std::string err;
    bool read = true;
};

// A worker's task: writes the output of item `index` to `out` and returns the rest. Each
// thread has its own task, and so its own state (an analysis and its working folder).
using OrderedTask = std::function<JobOutput(std::size_t index, std::ostream& out)>;

// Runs tasks 0 .. count-1 on `jobs` threads (at least one; no more than there are items),
// each thread with a task from `makeTask`. What a task writes to its `out` reaches `out` of
// the run in index order: straight through once every item before it has been written, held
// in memory until then (and the task kept waiting when it holds more than a few megabytes, so
// that one long output never piles up). `deliver` is called on the calling thread with each
// item's JobOutput in index order, after that item's output is written and before the next
// item writes any (so `deliver` may write to `out`, or flush it). Items run ahead of
// delivery only a few per thread, so memory stays bounded however many items there are. An
// exception from `makeTask` or a task stops the run and is rethrown here once the threads
// have ended.
void runOrderedJobs(std::size_t count, unsigned jobs, const std::function<OrderedTask()>& makeTask, std::ostream& out,
    const std::function<void(JobOutput&&)>& deliver);

} // namespace vorlane::cli
