#pragma once

#include "harness/LogWatch.h"
#include "harness/TemporaryFolder.h"
#include "platform/Engine.h"
#include "platform/scene/Template.h"
#include "platform/system/Clock.h"

namespace Harness {

/// An engine that runs only when stepped, and the same way every time: a fake clock, seeded generators, Japanese as
/// the language, and a temporary folder for the player's data.
class SteppedEngine {
public:
    static constexpr float frameSeconds = 1.0f / 60;
    static constexpr Platform::DateTime startTime{2030, 4, 1, 12};

    SteppedEngine();

    void Step(int frames = 1);
    void StepSeconds(float seconds);
    /// Steps until the condition holds; false if it still does not after that many frames.
    bool StepUntil(const std::function<bool()>& condition, int frameLimit = 600);

    /// Adds an asset, or puts one in place of the game's own.
    void WriteAsset(const std::string& path, std::string_view content) const;
    /// Makes the objects that `xml` describes. A description that does not load stops the process.
    Platform::GameObject& Instantiate(std::string_view xml, Platform::Ref<Platform::GameObject> parent = {});

    LogWatch log;
    TemporaryFolder folder;
    Platform::Engine engine;
};

} // namespace Harness
