/*
 * Sets the process-wide clock, generators, device and assets to fixed values, then moves the
 * engine on in frames of equal length. Every way of stepping ends in Step, so a run depends on the
 * number of frames and not on real time.
 */
#include "harness/SteppedEngine.h"

#include "platform/assets/AssetFiles.h"
#include "platform/system/Deployment.h"
#include "platform/system/Device.h"
#include "platform/system/Random.h"

#include <cmath>

namespace Harness {

using namespace Platform;

SteppedEngine::SteppedEngine()
{
    Clock::Set(startTime.ToTicks());
    // Each generator has its own seed, so extra draws from one leave the sequences of the others
    // as they were.
    Random::Global().Seed(1);
    Random::Shuffler().Seed(2);
    Random::Cosmetic().Seed(3);

    Device& device = Device::Current();
    device.language = "ja";
    device.dataFolder = folder.Path() / "sorvanta";
    device.cacheFolder = folder.Path() / "cache";
    device.isNetworkReachable = [] { return true; };
    device.launchBrowser = [](const std::string&) { return Status{}; };

    // Whatever server the build was configured with, no test or tool may write to it.
    Deployment::Current().cloudEndpoint.clear();

    AssetFiles::Overlay(folder.Path() / "assets");
    RegisterEngineComponents();
}

void SteppedEngine::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
        engine.Step(frameSeconds);
}

void SteppedEngine::StepSeconds(float seconds)
{
    // Rounds to the nearest frame: 0.5 seconds make 30 frames, 0.02 make one, and 0.008 make none.
    Step(static_cast<int>(std::lround(seconds / frameSeconds)));
}

bool SteppedEngine::StepUntil(const std::function<bool()>& condition, int frameLimit)
{
    // The condition is asked before each frame, so one that already holds costs no frame. It is
    // asked once more at the end, and must therefore bear repeated calls.
    for (int frame = 0; frame < frameLimit && !condition(); ++frame)
        Step();
    return condition();
}

void SteppedEngine::WriteAsset(const std::string& path, std::string_view content) const
{
    folder.Write("assets/" + path, content);
}

GameObject& SteppedEngine::Instantiate(std::string_view xml, Ref<GameObject> parent)
{
    const auto description = Template::Parse(xml);
    if (!description)
        Log::Fatal(description.Reason());
    return *(*description)->Instantiate(std::move(parent));
}

} // namespace Harness
