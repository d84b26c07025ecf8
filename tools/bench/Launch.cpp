#include "bench/Figures.h"
#include "harness/TemporaryFolder.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Bench {
namespace {

/// The launches of each program. The middle time of them counts, which one launch that other work on the machine slowed
/// or a lucky one does not move.
constexpr int launchCount = 5;
/// What a program writes once its first frame has been shown.
constexpr std::string_view firstFrameLine = "first frame\n";

std::filesystem::path Beside(std::string_view program)
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
}

/// Starts the program in a fresh home without a display, and waits until it has shown its first frame and ended.
std::optional<ProgramRun> Run(const std::filesystem::path& program)
{
    const Harness::TemporaryFolder home;
    const std::string folder = home.Path().string();
    int output[2];
    if (pipe(output) != 0)
        return std::nullopt;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"})
            setenv(name, folder.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        execl(program.c_str(), program.c_str(), nullptr);
        _exit(127);
    }
    close(output[1]);
    std::string said;
    char letter = 0;
    while (!said.ends_with('\n') && read(output[0], &letter, 1) == 1)
        said += letter;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    close(output[0]);
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        said != firstFrameLine) {
        fmt::print(stderr, "bench: {} did not show a frame\n", program.filename().string());
        return std::nullopt;
    }
    constexpr double kilobytesPerMegabyte = 1024;
    return ProgramRun{seconds, static_cast<double>(usage.ru_maxrss) / kilobytesPerMegabyte};
}

/// The launch that took the middle time of those made.
ProgramRun Median(std::vector<ProgramRun> runs)
{
    const auto middle = runs.begin() + std::ssize(runs) / 2;
    std::ranges::nth_element(runs, middle, {}, &ProgramRun::firstFrameSeconds);
    return *middle;
}

/// Launches the program once more. False when it fails.
bool LaunchAgain(std::vector<ProgramRun>& runs, const std::filesystem::path& program)
{
    const auto run = Run(program);
    if (run)
        runs.push_back(*run);
    return run.has_value();
}

} // namespace

std::optional<ProgramRun> RunBareProgram()
{
    std::vector<ProgramRun> runs;
    for (int launch = 0; launch < launchCount; ++launch) {
        if (!LaunchAgain(runs, Beside("bench-bare")))
            return std::nullopt;
    }
    return Median(std::move(runs));
}

bool MeasureLaunch()
{
    std::vector<ProgramRun> bareRuns;
    std::vector<ProgramRun> gameRuns;
    // The two take turns, so that a moment in which the machine is busy tells on both alike.
    for (int launch = 0; launch < launchCount; ++launch) {
        if (!LaunchAgain(bareRuns, Beside("bench-bare")) || !LaunchAgain(gameRuns, Beside("bench-launch")))
            return false;
    }
    const ProgramRun bare = Median(std::move(bareRuns));
    const ProgramRun game = Median(std::move(gameRuns));
    Report("first_frame_ratio", game.firstFrameSeconds / bare.firstFrameSeconds);
    Report("first_frame_ms", game.firstFrameSeconds * 1000);
    Report("bare_first_frame_ms", bare.firstFrameSeconds * 1000);
    return true;
}

} // namespace Bench
