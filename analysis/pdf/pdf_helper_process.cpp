/*
 * Starts the helper with its output and errors on two pipes and reads both in one poll loop until
 * they close, the deadline passes or the stop flag is set. Output goes straight to the frame
 * reader, errors into a bounded string. The loop then waits for the process and turns its wait
 * status into a HelperOutcome. Cleanup rests on destructors: on an exception Child kills and reaps
 * the helper, and Descriptor closes the pipe ends.
 */
#include "pdf_helper_process.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vorlane::pdf {

namespace {

using Clock = std::chrono::steady_clock;

// How often a wait looks at the stop flag.
constexpr auto StopCheck = std::chrono::milliseconds(50);
constexpr std::size_t DiagnosticsBytes = 4096;

// Owns one file descriptor, with -1 for none. Declaring the moves rules out copies, so no
// descriptor is closed twice.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(Descriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_fd = std::exchange(other.m_fd, -1);
        }
        return *this;
    }
    int get() const { return m_fd; }
    void reset()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

struct Pipe {
    Descriptor read;
    Descriptor write;
};

Pipe makePipe()
{
    int fds[2];
    // The reading end must not block: a read that found nothing would otherwise hold the loop past
    // the deadline and the stop flag.
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe2");
    Pipe pipe;
    pipe.read = Descriptor(fds[0]);
    pipe.write = Descriptor(fds[1]);
    // The helper's end blocks: it writes as fast as the program reads.
    ::fcntl(fds[1], F_SETFL, ::fcntl(fds[1], F_GETFL) & ~O_NONBLOCK);
    return pipe;
}

// The started helper; killed and waited for unless it has been waited for already.
class Child {
public:
    explicit Child(pid_t pid) : m_pid(pid) {}
    ~Child()
    {
        // Reaping after the kill keeps a zombie from being left behind. m_pid is -1 once the
        // helper has been waited for, as its number may by then belong to another process.
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            waitFor();
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Waits until it has ended; its wait status.
    int waitFor()
    {
        int status = 0;
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {}
        m_pid = -1;
        return status;
    }

    // Its wait status once it has ended, waiting at most until `deadline`; -1 if it has not.
    int waitUntil(Clock::time_point deadline, const StopFlag* stop)
    {
        // Polls with WNOHANG, as waitpid has no timeout. On -1 m_pid is kept, so the caller can
        // still kill and reap the helper.
        for (;;) {
            int status = 0;
            const pid_t got = ::waitpid(m_pid, &status, WNOHANG);
            if (got == m_pid) {
                m_pid = -1;
                return status;
            }
            if (got < 0 && errno != EINTR) {
                m_pid = -1;
                return 0;
            }
            if (Clock::now() >= deadline)
                return -1;
            throwIfStopped(stop);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Only for a helper not yet waited for: with m_pid at -1 the signal would go to every process
    // the program may signal.
    void kill() const { ::kill(m_pid, SIGKILL); }

private:
    pid_t m_pid;
};

pid_t spawn(const std::string& helperPath, std::vector<std::string> arguments, int input, int output, int errors)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 are not close-on-exec, so the helper keeps these three while the
    // pipes' own descriptors close when it starts.
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The helper starts with no signal blocked and every signal as by default, whatever the
    // program's threads have set.
    sigset_t none;
    sigemptyset(&none);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    // Must come before the pointers are taken below: inserting moves the strings, and argv points
    // into them.
    arguments.insert(arguments.begin(), helperPath);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    char* envp[] = {nullptr};
    pid_t pid = -1;
    const int error = ::posix_spawn(&pid, helperPath.c_str(), &actions, &attributes, argv.data(), envp);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number and does not report it through errno.
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "posix_spawn " + helperPath);
    return pid;
}

HelperOutcome outcomeOf(int status)
{
    HelperOutcome outcome;
    if (WIFSIGNALED(status)) {
        outcome.end = HelperOutcome::End::Signalled;
        outcome.status = WTERMSIG(status);
    } else {
        outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
    }
    return outcome;
}

} // namespace

HelperOutcome runPdfHelper(const std::string& helperPath, const std::vector<std::string>& arguments, int inputFd,
    PdfFrameReader& frames, std::chrono::milliseconds timeLimit, const StopFlag* stop)
{
    const Clock::time_point deadline = Clock::now() + timeLimit;
    Pipe output = makePipe();
    Pipe errors = makePipe();
    // Declared after the pipes and so destroyed before them: the helper is dead by the time their
    // reading ends close.
    Child child(spawn(helperPath, arguments, inputFd, output.write.get(), errors.write.get()));
    // The program's own copies of the writing ends must go, or the reads below would never see the
    // end of the stream after the helper exits.
    output.write.reset();
    errors.write.reset();

    std::string diagnostics;
    std::array<char, 64 * 1024> buffer;
    bool outputOpen = true;
    bool errorsOpen = true;
    while (outputOpen || errorsOpen) {
        throwIfStopped(stop);
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // `left` is cut to whole milliseconds, so less than one left counts as the deadline
        // reached.
        if (left.count() <= 0) {
            child.kill();
            child.waitFor();
            HelperOutcome outcome;
            outcome.end = HelperOutcome::End::TimedOut;
            outcome.diagnostics = std::move(diagnostics);
            return outcome;
        }
        // poll passes over a negative descriptor and sets its revents to 0, so a closed stream
        // keeps its place and index 0 stays the output.
        std::array<pollfd, 2> fds{
            {{outputOpen ? output.read.get() : -1, POLLIN, 0}, {errorsOpen ? errors.read.get() : -1, POLLIN, 0}}};
        // Without a stop flag there is nothing to look at in between, so the wait may last until
        // the deadline.
        const auto wait = stop != nullptr ? std::min(left, std::chrono::milliseconds(StopCheck)) : left;
        if (::poll(fds.data(), fds.size(), static_cast<int>(wait.count())) < 0) {
            if (errno == EINTR)
                continue;
            throw std::system_error(errno, std::generic_category(), "poll");
        }
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            const ssize_t got = ::read(fds[i].fd, buffer.data(), buffer.size());
            if (got < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            // A read of 0 means that all writing ends are closed. A hang-up alone does not end the
            // stream, as bytes may still be in the pipe; the loop reads on until it gets 0.
            if (got <= 0) {
                (i == 0 ? outputOpen : errorsOpen) = false;
                continue;
            }
            const std::string_view bytes(buffer.data(), static_cast<std::size_t>(got));
            if (i == 0)
                frames.feed(bytes); // a refusal kills the helper on the way out
            else if (diagnostics.size() < DiagnosticsBytes)
                diagnostics.append(bytes.substr(0, DiagnosticsBytes - diagnostics.size()));
        }
    }
    // Both pipes closed: the helper is ending (or has closed them and goes on: it gets until
    // the deadline).
    const int status = child.waitUntil(deadline, stop);
    HelperOutcome outcome;
    if (status == -1) {
        child.kill();
        child.waitFor();
        outcome.end = HelperOutcome::End::TimedOut;
    } else {
        outcome = outcomeOf(status);
    }
    outcome.diagnostics = std::move(diagnostics);
    return outcome;
}

} // namespace vorlane::pdf
