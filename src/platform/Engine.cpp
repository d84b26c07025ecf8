#include "platform/Engine.h"

#include "platform/assets/AssetCache.h"
#include "platform/audio/AudioDevice.h"
#include "platform/base/Singletons.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/system/Clock.h"
#include "platform/system/Jobs.h"

namespace Platform {

Engine::~Engine()
{
    Jobs::Finish(Jobs::Lane::Files);
    World::Current().DestroyEverything();
    Jobs::WaitUntilIdle();
    AssetCache::DropUnused();
    Singletons::Reset();
}

void Engine::Step(float seconds, const Action& draw)
{
    World& world = World::Current();
    Time::Advance(seconds);
    AudioDevice::Current().Advance(seconds);
    Input::BeginFrame();
    EmitPhase(Phase::Input);
    if (Clock::IsStepped())
        Jobs::WaitUntilIdle();
    Jobs::RunCompletions();
    world.RunStarts();
    world.RunUpdates();
    EmitPhase(Phase::Update);
    EmitPhase(Phase::Animation);
    EmitPhase(Phase::PreLate);
    world.RunLateUpdates();
    EmitPhase(Phase::Late);
    EmitPhase(Phase::Layout);
    Call(draw);
    world.FreeDestroyed();
}

} // namespace Platform
