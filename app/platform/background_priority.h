#pragma once

#include <sys/resource.h>
#include <unistd.h>

namespace vorlane::app {

// How far below the GUI thread the background analyses run, in niceness steps.
constexpr int BackgroundNiceness = 5;

// Puts the calling thread below the GUI thread in the scheduler's eyes, so the window keeps its
// frames while analyses fill both cores. A thread's niceness is its own on Linux, and threads it
// starts (the standard figures' helpers) inherit it.
inline void runBelowTheWindow()
{
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), BackgroundNiceness);
}

} // namespace vorlane::app
