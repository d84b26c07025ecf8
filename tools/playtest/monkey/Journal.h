#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace Playtest {

/// The last steps of a run. It is plain data, so that it can lie in memory that outlives a crash.
class Journal {
public:
    void Note(int64_t frame, std::string_view step);
    /// Writes the steps to standard error, oldest first.
    void Print() const;

private:
    static constexpr size_t keptSteps = 40;
    static constexpr size_t longestStep = 200;

    std::array<std::array<char, longestStep>, keptSteps> steps{};
    size_t count = 0;
};

/// Runs `play` in a process of its own. However that fails (a `PlayFailure`, a signal, a sanitizer's report or a hang),
/// its journal is printed and the result is false.
bool RunWatched(const std::function<void(Journal&)>& play);

} // namespace Playtest
