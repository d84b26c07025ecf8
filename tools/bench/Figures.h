#pragma once

#include <chrono>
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

// Each group of figures starts from a clean process state, and says whether it could be measured.
bool MeasureBattles();
bool MeasureSaves();

} // namespace Bench
