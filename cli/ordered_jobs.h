#pragma once
// Runs numbered tasks on several threads and hands their results back in number order, so
// that the output of a run does not depend on how many threads did the work.

#include <cstddef>
#include <functional>
#include <string>

namespace vorlane::cli {

// What one file gave: its standard output and standard error text, and whether it was read.
struct JobOutput {
    std::string out;
    std::string err;
    bool read = true;
};

// A worker's task: the output for item `index`. Each thread has its own task, and so its own
// state (an analysis and its working folder).
using JobTask = std::function<JobOutput(std::size_t index)>;

// Runs tasks 0 .. count-1 on `jobs` threads (at least one; no more than there are items),
// each thread with a task from `makeTask`, and calls `deliver` on the calling thread with each
// output in index order, as soon as it and all before it are done. Results wait for delivery
// only a few per thread, so memory stays bounded however many items there are. An exception
// from `makeTask` or a task stops the run and is rethrown here once the threads have ended.
void runOrderedJobs(std::size_t count, unsigned jobs, const std::function<JobTask()>& makeTask,
                    const std::function<void(JobOutput&&)>& deliver);

} // namespace vorlane::cli
