#pragma once
// Running the PDF helper: a program of its own (helper/pdf_text_helper.cpp), so that a crash or
// a hang of Poppler on a hostile file ends that one document, never the program. The helper
// reads the document on its standard input and writes frames (pdf_frames.h) to its standard
// output; its standard error is kept for what it says before it dies.
//
// Safe on many threads at once: the helper is started with posix_spawn, every pipe is
// close-on-exec (so no helper holds another's pipe), and only the helper's own process id is
// waited for.

#include <chrono>
#include <string>
#include <vector>

#include "analysis/stop_flag.h"
#include "pdf_frames.h"

namespace vorlane::pdf {

struct HelperOutcome {
    enum class End {
        Exited,    // `status` is its exit status
        Signalled, // `status` is the signal that ended it (it crashed, or ran out of memory)
        TimedOut,  // it ran past the time limit and was killed
    };
    End end = End::Exited;
    int status = 0;
    // The start of what it wrote to its standard error (at most 4 KiB).
    std::string diagnostics;
};

// Runs the helper at `helperPath` with `arguments` (an empty environment) and `inputFd` as its
// standard input, and feeds its standard output to `frames` as it arrives, until it exits or
// `timeLimit` has passed (then it is killed). When `stop` is set it is killed and
// AnalysisStopped thrown; when `frames` refuses the output it is killed and the
// PdfFrameError passed on. Throws std::system_error when it cannot be started.
HelperOutcome runPdfHelper(const std::string& helperPath, const std::vector<std::string>& arguments, int inputFd,
    PdfFrameReader& frames, std::chrono::milliseconds timeLimit, const StopFlag* stop);

} // namespace vorlane::pdf
