/*
 * Loads scenes and swaps them under the world's root. Load reads the description in a job, and its
 * second callback hands the result to BringIn, which clears away the old scenes if asked and
 * instantiates the new one. The other functions are thin access to the World, whose first child
 * holds what outlives a load.
 */
#include "platform/scene/Scenes.h"

#include "platform/assets/AssetFiles.h"
#include "platform/assets/Assets.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "platform/system/Jobs.h"
#include "platform/system/Process.h"

namespace Platform::Scenes {
namespace {

constexpr std::string_view sceneFolder = "scenes/";

SceneHandle BringIn(const Template& description, const std::string& name, Mode mode)
{
    World& world = World::Current();
    if (mode == Mode::Single) {
        // Child 0 is the persistent object, so the loop stops at one. The last child goes first.
        while (Root().ChildCount() > 1)
            Root().Child(Root().ChildCount() - 1).Destroy();
        // Destroyed objects must be freed before the cache is swept, or the assets they hold would
        // still count as used.
        world.FreeDestroyed();
        AssetCache::DropUnused();
        // The heap keeps some free space between frames; what the last scene left is given back here.
        ReturnFreedMemory();
    }
    const SceneHandle scene = GameObject::Create(name, Root());
    // Set before instantiating, so that objects which creation hooks make without a parent land in
    // the new scene.
    if (mode == Mode::Single)
        world.activeScene = scene;
    if (const Ref<GameObject> content = description.Instantiate(scene); content && content->name.empty())
        content->name = "Scene";
    return scene;
}

} // namespace

Subscription Load(std::string name, Mode mode, Loaded onLoaded)
{
    const Subscription request = Subscription::Of();
    Jobs::Compute(
        Jobs::Lane::Assets, [name] { return Assets::TryLoadFrom<Template>(sceneFolder, name); },
        [name, mode, onLoaded = std::move(onLoaded), request](Result<Asset<Template>> description) {
            // Disposed while the file was being read: nothing is brought in and `onLoaded` is not
            // called.
            if (request.IsDisposed())
                return;
            // Marks the request as finished, so it already reads as disposed when hooks and
            // `onLoaded` run.
            request.Dispose();
            const Asset<Template> loaded = Assets::LogFailure(std::move(description));
            Call(onLoaded, loaded ? BringIn(*loaded, name, mode) : SceneHandle());
        });
    return request;
}

void Unload(const SceneHandle& scene)
{
    if (scene)
        scene->Destroy();
}

bool Exists(std::string_view name)
{
    return AssetFiles::Exists(fmt::format("{}{}.xml", sceneFolder, name));
}

SceneHandle Find(std::string_view name)
{
    for (GameObject& scene : Root().Children()) {
        if (scene.name == name)
            return scene;
    }
    return {};
}

SceneHandle Active()
{
    // Never empty: the World makes an "Untitled" scene when there is none.
    return World::Current().ActiveScene();
}

void KeepAcrossLoads(GameObject& object)
{
    object.SetParent(Persistent());
}

GameObject& Persistent()
{
    return World::Current().Persistent();
}

GameObject& Root()
{
    return World::Current().Root();
}

} // namespace Platform::Scenes
