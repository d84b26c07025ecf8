#include "bench/Figures.h"
#include "harness/TemporaryFolder.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Bench {
namespace {

/// The launches of each program; the fastest is the one that other work on the machine disturbed least.
constexpr int launchCount = 3;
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

std::optional<ProgramRun> FastestOf(const std::filesystem::path& program)
{
    std::optional<ProgramRun> fastest;
    for (int launch = 0; launch < launchCount; ++launch) {
        const auto run = Run(program);
        if (!run)
            return std::nullopt;
        if (!fastest || run->firstFrameSeconds < fastest->firstFrameSeconds)
            fastest = run;
    }
    return fastest;
}

} // namespace

std::optional<ProgramRun> RunBareProgram()
{
    return FastestOf(Beside("bench-bare"));
}

bool MeasureLaunch()
{
    const auto bare = RunBareProgram();
    const auto game = FastestOf(Beside("bench-launch"));
    if (!bare || !game)
        return false;
    Report("first_frame_ratio", game->firstFrameSeconds / bare->firstFrameSeconds);
    Report("first_frame_ms", game->firstFrameSeconds * 1000);
    Report("bare_first_frame_ms", bare->firstFrameSeconds * 1000);
    return true;
}

} // namespace Bench
