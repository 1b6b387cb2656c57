/*
 * Runs work in a forked child under limits on memory and time, and returns a text on how it ended,
 * empty on success. The child limits itself, runs the work and sends the message of a caught
 * exception through a pipe. The parent reads the pipe to its end, then reaps the child; an
 * abnormal end takes precedence over the message.
 */
#include "tests/support/ResourceLimits.h"

#include <array>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <new>
#include <stdexcept>

#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TestSupport {

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool IsSanitized = true;
#elif defined(__has_feature)
constexpr bool IsSanitized = __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);
#else
constexpr bool IsSanitized = false;
#endif

constexpr double SanitizedSlowdown = 10;
// A child that sleeps or waits spends no processor time, so the clock on the wall bounds it too.
constexpr double WallTimePerProcessorTime = 10;

std::size_t AddressSpaceInUse()
{
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

void Limit(CResourceLimits limits)
{
    const double seconds = IsSanitized ? limits.seconds * SanitizedSlowdown : limits.seconds;
    // Sanitizers reserve huge ranges of address space for shadow memory, which a cap would forbid.
    if (!IsSanitized) {
        // The limit counts what the child inherited by the fork too, so the allowance goes on top
        // of that.
        const rlim_t bytes = AddressSpaceInUse() + limits.bytes;
        const rlimit addressSpace{bytes, bytes};
        setrlimit(RLIMIT_AS, &addressSpace);
    }
    const auto whole = static_cast<time_t>(seconds);
    // The zero interval makes the timer fire once; 2.5 seconds become 2 seconds and 500000
    // microseconds.
    const itimerval processorTime{{0, 0}, {whole, static_cast<suseconds_t>((seconds - whole) * 1e6)}};
    setitimer(ITIMER_PROF, &processorTime, nullptr);
    alarm(static_cast<unsigned>(std::ceil(seconds * WallTimePerProcessorTime)));
}

[[noreturn]] void RunChild(const std::function<void()>& work, CResourceLimits limits, int output)
{
    Limit(limits);
    std::string outcome;
    try {
        work();
    } catch (const std::bad_alloc&) {
        outcome = "out of memory";
    } catch (const std::exception& error) {
        outcome = error.what();
    }
    for (std::size_t written = 0; written < outcome.size();) {
        const ssize_t count = write(output, outcome.data() + written, outcome.size() - written);
        if (count <= 0) {
            break;
        }
        written += count;
    }
    // Skips the exit handlers and stdio buffers inherited from the parent.
    _exit(0);
}

std::string DescribeEnd(int status)
{
    if (!WIFSIGNALED(status)) {
        return WEXITSTATUS(status) == 0 ? "" : "exit status " + std::to_string(WEXITSTATUS(status));
    }
    switch (WTERMSIG(status)) {
    case SIGPROF:
    case SIGALRM:
        return "out of time";
    default:
        return "signal " + std::to_string(WTERMSIG(status));
    }
}

} // namespace

std::string RunWithinLimits(const std::function<void()>& work, CResourceLimits limits)
{
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(pipe[0]);
        RunChild(work, limits, pipe[1]);
    }
    // The read below meets the end of the pipe only when no write end is open, the parent's own
    // included.
    close(pipe[1]);
    std::string outcome;
    std::array<char, 4096> buffer{};
    for (ssize_t count = 0; (count = read(pipe[0], buffer.data(), buffer.size())) > 0;) {
        outcome.append(buffer.data(), count);
    }
    close(pipe[0]);
    int status = 0;
    // After a failed fork the read has ended at once, and both pipe ends are closed before this
    // throws.
    if (child < 0 || waitpid(child, &status, 0) != child) {
        throw std::runtime_error("cannot run a child process");
    }
    const std::string end = DescribeEnd(status);
    return end.empty() ? outcome : end;
}

} // namespace TestSupport
