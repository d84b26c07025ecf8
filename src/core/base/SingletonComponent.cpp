#include "core/base/SingletonComponent.h"

#include "platform/assets/Assets.h"
#include "platform/system/Jobs.h"
#include "platform/system/Process.h"

namespace CommonLibrary {

GameObject& InstantiateManager(const std::string& templateName)
{
    const auto source = Assets::TryLoadResource<Template>(templateName);
    if (!source)
        Halt(source.Reason());
    return *(*source)->Instantiate(Scenes::Persistent());
}

void PrepareManager(const std::string& templateName, Action make)
{
    // The loaded template is held until `make` has run, so that making the manager finds it in the cache.
    Jobs::Compute(
        Jobs::Lane::Assets, [templateName] { return Assets::TryLoadResource<Template>(templateName); },
        [make = std::move(make)](const Result<Asset<Template>>&) { Call(make); });
}

} // namespace CommonLibrary
