#pragma once
// The application's general error handler: an error that rises out of an event handler is
// shown in a message box with its message, and the program goes on.

#include <exception>
#include <utility>

namespace vorlane::app {

// Shows the error's message over the active window.
void showError(const std::exception& error);
// Shows a generic message for an error that carries none.
void showUnknownError();

// Runs `handler` and shows any error it raises. Every event handler of the windows runs
// through here; VorlaneApplication::notify catches whatever else gets through.
template <typename Handler>
void runGuarded(Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        showError(error);
    } catch (...) {
        showUnknownError();
    }
}

} // namespace vorlane::app
