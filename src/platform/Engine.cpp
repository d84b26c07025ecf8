#include "platform/Engine.h"

#include "platform/assets/AssetCache.h"
#include "platform/audio/AudioDevice.h"
#include "platform/base/Singletons.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"
#include "platform/system/Clock.h"
#include "platform/system/Jobs.h"

#include <malloc.h>

namespace Platform {
namespace {

/// Blocks from this size up are mapped on their own and go back to the system when freed: the allocator's usual
/// starting point, below any decoded picture, mesh or sound.
constexpr size_t smallestMappedBlock = 128 << 10;
/// The heap grows by at least this much at a time, and keeps up to this much free space at its top for the frames
/// to come rather than give it back. Asking the system for more is dear, and space not touched takes no memory.
constexpr size_t heapStep = 16 << 20;

} // namespace

Engine::Engine()
{
#ifdef M_MMAP_THRESHOLD
    // Left to itself, the allocator raises the size each time such a block is freed, and then serves blocks of
    // megabytes from its heap, where what each battle frees stays resident and the process grows battle by battle.
    mallopt(M_MMAP_THRESHOLD, smallestMappedBlock);
#endif
#ifdef M_TRIM_THRESHOLD
    // Fixing the size above also fixes the heap's steps at the usual 128 KB, and growing it, or giving back and
    // taking again each frame's temporary space, so often costs frames up to a millisecond.
    mallopt(M_TRIM_THRESHOLD, heapStep);
    mallopt(M_TOP_PAD, heapStep);
#endif
}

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
