#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// The whole tree of objects and the calling of their hooks. The root's children are the scenes, after one object
/// that holds whatever lives across scene loads.
class World {
public:
    World();
    static World& Current();

    GameObject& Root() const { return *root; }
    GameObject& Persistent() const { return root->Child(0); }
    /// The scene that was last loaded alone. It takes the objects that are given no parent.
    GameObject& ActiveScene();

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    /// Calls the destruction hooks of what has been destroyed, then frees it.
    void FreeDestroyed();
    void DestroyEverything();

    void AwaitStart(Component& component) { unstarted.emplace_back(component); }
    void Bury(std::unique_ptr<GameObject> object) { destroyed.push_back(std::move(object)); }

    Ref<GameObject> activeScene;

private:
    static void RunHook(std::vector<Ref<Component>>& components, void (Component::*hook)(), bool Component::*isWanted);
    static void RunDestructionHooks(GameObject& object);

    std::unique_ptr<GameObject> root;
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Component>> updating;
    std::vector<Ref<Component>> lateUpdating;
    std::vector<std::unique_ptr<GameObject>> destroyed;
};

} // namespace Platform
