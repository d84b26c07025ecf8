#pragma once

#include "platform/base/Action.h"

namespace Platform {

/// The frame loop, and the lifetime of everything in it. Only one exists at a time.
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Waits for the file jobs that were asked for, destroys the scenes, then the objects that outlive scenes, then
    /// the assets, and last the singletons, newest first.
    ~Engine();

    /// Runs one frame: input; completions from other threads; starts; updates, then per-frame streams; animation;
    /// pre-late; late; layout; `draw`, if given; destruction.
    ///
    /// Under a stepped clock every background job finishes before the next frame, so that a run repeats exactly.
    void Step(float seconds, const Action& draw = {});
};

/// Lets data files name the engine's own components.
void RegisterEngineComponents();

} // namespace Platform
