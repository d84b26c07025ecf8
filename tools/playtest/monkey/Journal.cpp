/*
 * Runs a play session in a forked child and keeps its last steps in memory that the parent can
 * still read when the child is gone. Each note also restarts the alarm that ends a hanging child.
 */
#include "playtest/monkey/Journal.h"

#include "driver/PlayDriver.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace Playtest {
namespace {

/// A process that notes no step for this long is taken to hang.
constexpr unsigned hangSeconds = 120;

[[noreturn]] void PlayAndExit(const std::function<void(Journal&)>& play, Journal& journal)
{
    // The kernel kills the child if the parent dies first, so no game is left running alone.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    int exitCode = EXIT_SUCCESS;
    try {
        play(journal);
    } catch (const Harness::PlayFailure& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        exitCode = EXIT_FAILURE;
    }
    // Exiting here keeps the child from returning into the parent's code.
    std::exit(exitCode);
}

} // namespace

void Journal::Note(int64_t frame, std::string_view step)
{
    alarm(hangSeconds);
    // The buffer is a ring: step 41 overwrites step 1. A long step is cut to leave room for the
    // terminator.
    auto& line = steps[count++ % keptSteps];
    *fmt::format_to_n(line.data(), line.size() - 1, "{:8} {}", frame, step).out = '\0';
}

void Journal::Print() const
{
    fmt::print(stderr, "{:>8} last steps\n", "frame");
    // With 43 steps noted, this prints 3 to 42, counted from zero.
    for (size_t i = count - std::min(count, keptSteps); i < count; ++i)
        fmt::print(stderr, "{}\n", steps[i % keptSteps].data());
}

bool RunWatched(const std::function<void(Journal&)>& play)
{
    // The mapping must be shared and exist before the fork, or the parent would not see the
    // child's notes.
    void* shared = mmap(nullptr, sizeof(Journal), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    const pid_t child = shared == MAP_FAILED ? -1 : fork();
    if (child < 0)
        throw Harness::PlayFailure(fmt::format("cannot start a process: {}", std::strerror(errno)));
    if (child == 0)
        PlayAndExit(play, *new (shared) Journal);

    int status = 0;
    const bool hasPassed = waitpid(child, &status, 0) == child && status == 0;
    if (WIFSIGNALED(status))
        fmt::print(stderr, "the game {}\n",
                   WTERMSIG(status) == SIGALRM ? "hung" : fmt::format("crashed: {}", strsignal(WTERMSIG(status))));
    if (!hasPassed)
        static_cast<const Journal*>(shared)->Print();
    munmap(shared, sizeof(Journal));
    return hasPassed;
}

} // namespace Playtest
