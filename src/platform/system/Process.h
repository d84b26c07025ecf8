#pragma once

#include <string_view>

namespace Platform {

/// For a damaged installation, with which the game cannot go on: lets the files that are being written be finished,
/// says why in one line and ends the process with a failure. Any thread but the one that writes files may call it.
[[noreturn]] void Halt(std::string_view reason);

/// Hands the memory that has been freed back to the system. It takes a while, so it suits a change of scene.
void ReturnFreedMemory();

/// Discards standard error for as long as it lives. System libraries write there about each device that they try.
class MutedStandardError {
public:
    MutedStandardError();
    ~MutedStandardError();
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;

private:
    int original;
};

} // namespace Platform
