#pragma once

#include "platform/base/Action.h"

#include <memory>
#include <optional>

/// Work off the main thread, and the one way back to it.
namespace Platform::Jobs {

/// Each lane is one thread that takes its jobs in order, so that a save never waits behind a load.
enum class Lane { Assets, Files };

/// Runs `work` on the lane's thread, then `done` on the main thread in a later frame.
void Run(Lane lane, Action work, Action done);

/// As `Run`, handing what `work` returns to `done`.
template <class Work, class Done>
void Compute(Lane lane, Work work, Done done)
{
    const auto result = std::make_shared<std::optional<decltype(work())>>();
    Run(
        lane, [result, work = std::move(work)]() mutable { result->emplace(work()); },
        [result, done = std::move(done)]() mutable { done(std::move(**result)); });
}

/// Runs `action` on the main thread, among the completions of a coming frame. Any thread may call it.
void PostToMainThread(Action action);

/// Runs what has been posted so far; the engine calls it once a frame.
void RunCompletions();

/// Whether the caller is the work of a job.
bool IsInsideJob();

/// Blocks until no lane, or that lane, has work. It leaves the completions to be run.
void WaitUntilIdle();
void WaitUntilIdle(Lane lane);

/// How long `WaitUntilIdle` has blocked its callers so far, in seconds: under a stepped clock, time that a frame waits
/// for work that would otherwise go on beside it.
double WaitedSeconds();

/// Blocks until the lane's jobs, their completions and all the jobs that those start on it are done.
void Finish(Lane lane);

} // namespace Platform::Jobs
