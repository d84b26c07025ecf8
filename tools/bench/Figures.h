#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace Bench {

/// Prints one line, "name value".
void Report(std::string_view name, double value);

/// The seconds that `work` takes.
template <class Work>
double Seconds(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// How often the program has taken memory with `new`, on any thread.
long Allocations();
/// The seconds that the main thread has spent inside the GL driver's entry points.
double DriverSeconds();
/// The most memory that the process has had in use at once.
double PeakMegabytes();

/// A program that the bench started and that ended once it had shown its first frame.
struct ProgramRun {
    /// From its start until its first frame had been shown.
    double firstFrameSeconds = 0;
    double peakMegabytes = 0;
};
/// The fastest of a few launches of a bare SDL program with OpenGL ES.
std::optional<ProgramRun> RunBareProgram();

// Each group of figures starts from a clean process state, and says whether it could be measured.
bool MeasureFrames();
bool MeasureBattles();
bool MeasureSaves();
bool MeasureLaunch();

} // namespace Bench
