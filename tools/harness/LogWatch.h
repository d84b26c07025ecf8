#pragma once

#include "platform/base/Log.h"

#include <string>
#include <utility>
#include <vector>

namespace Harness {

/// Keeps what is logged while it lives. Errors still reach standard error, where a failing test shows them.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    const std::vector<std::string>& Lines() const { return lines; }
    const std::vector<std::string>& Errors() const { return errors; }
    /// The errors so far, which are then forgotten: for a test that expects them.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    /// Errors that contain these words are provoked on purpose from now on, and are neither printed nor counted.
    void Excuse(std::string words) { excuses.push_back(std::move(words)); }

private:
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    std::vector<std::string> excuses;
    Platform::Log::Sink previous;
};

} // namespace Harness
