/*
 * Owns the object tree and calls component hooks in batches. New components wait in `unstarted`
 * until RunStarts moves them to the update lists, which RunHook walks and thins out. Destroyed
 * objects wait in `destroyed` until FreeDestroyed has run their hooks.
 */
#include "platform/scene/World.h"

#include "platform/base/Singletons.h"

namespace Platform {

World::World() : root(new GameObject)
{
    // Must stay the first child: Persistent() is child 0, and clearing loops spare it by stopping
    // at one.
    root->AddChild("Persistent");
}

World& World::Current()
{
    return Singleton<World>();
}

GameObject& World::ActiveScene()
{
    if (!activeScene)
        activeScene = root->AddChild("Untitled");
    return *activeScene;
}

void World::RunStarts()
{
    const auto order = [](const Ref<Component>& component) { return component ? component->ExecutionOrder() : 0; };
    while (!unstarted.empty()) {
        // The list is taken whole, so components that a Start adds form the next batch and still
        // start within this call.
        std::vector<Ref<Component>> due = std::exchange(unstarted, {});
        std::ranges::stable_sort(due, {}, order);
        for (const Ref<Component>& component : due) {
            // Those not running leave the queue without being marked, so they can be queued again.
            // One queued twice starts once.
            if (!component || !component->isRunning || std::exchange(component->isStarted, true))
                continue;
            updating.push_back(component);
            lateUpdating.push_back(component);
            component->Start();
        }
        std::ranges::stable_sort(updating, {}, order);
        std::ranges::stable_sort(lateUpdating, {}, order);
    }
}

void World::RunUpdates()
{
    RunHook(updating, &Component::Update, &Component::wantsUpdate);
}

void World::RunLateUpdates()
{
    RunHook(lateUpdating, &Component::LateUpdate, &Component::wantsLateUpdate);
}

void World::FreeDestroyed()
{
    // Nothing is freed until every hook has run, for a hook may still reach others that went in the same frame.
    for (size_t i = 0; i < destroyed.size(); ++i)
        RunDestructionHooks(*destroyed[i]);
    // The list is emptied before the objects die, so anything buried by their destructors waits
    // for the next call.
    if (!destroyed.empty())
        std::exchange(destroyed, {});
}

void World::DestroyEverything()
{
    // Scenes go first, the newest first, so that their hooks still find the managers that outlive them.
    while (root->ChildCount() > 1 || Persistent().ChildCount() > 0) {
        GameObject& parent = root->ChildCount() > 1 ? *root : Persistent();
        parent.Child(parent.ChildCount() - 1).Destroy();
        FreeDestroyed();
    }
    FreeDestroyed();
}

void World::RunHook(std::vector<Ref<Component>>& components, void (Component::*hook)(), bool Component::*isWanted)
{
    for (const Ref<Component>& component : components) {
        if (component && component->isRunning)
            (*component.*hook)();
    }
    // Flags are read after the calls. A paused component stays listed while its flag is set.
    std::erase_if(components,
                  [isWanted](const Ref<Component>& component) { return !component || !(*component.*isWanted); });
}

void World::RunDestructionHooks(GameObject& object)
{
    for (const auto& component : object.components) {
        // Trees given up before Create get no OnDestroy.
        if (component->isCreated)
            component->OnDestroy();
    }
    for (GameObject& child : object.Children())
        RunDestructionHooks(child);
}

} // namespace Platform
