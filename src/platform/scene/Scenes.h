#pragma once

#include "platform/scene/GameObject.h"

namespace Platform {

/// A loaded scene is held by its top object, which bears its name. Destroying that object unloads it.
using SceneHandle = Ref<GameObject>;

/// Scenes are the files "scenes/<name>.xml".
namespace Scenes {

enum class Mode {
    /// Takes the place of every loaded scene.
    Single,
    /// Joins them.
    Additive
};

using Loaded = std::function<void(SceneHandle)>;

/// Reads the scene off the main thread and brings it in, in a later frame. `onLoaded` is called after the creation
/// hooks and before the starts. A scene that cannot be loaded is logged, changes nothing and gives an empty handle.
/// Disposing the result gives the load up.
Subscription Load(std::string name, Mode mode, Loaded onLoaded = {});

/// Does nothing for a scene that has already gone.
void Unload(const SceneHandle& scene);

bool Exists(std::string_view name);
/// The loaded scene of that name.
SceneHandle Find(std::string_view name);
/// The scene that was last loaded alone.
SceneHandle Active();

/// Moves the object out of its scene, to live until the process ends.
void KeepAcrossLoads(GameObject& object);
/// The parent of the objects that live across loads.
GameObject& Persistent();
/// The parent of all scenes and of `Persistent`.
GameObject& Root();

} // namespace Scenes
} // namespace Platform
