#include "core/base/SingletonComponent.h"

#include "platform/assets/Assets.h"

namespace CommonLibrary {

GameObject& InstantiateManager(const std::string& templateName)
{
    const auto source = Assets::LoadResource<Template>(templateName);
    if (!source)
        Log::Fatal(fmt::format("the game cannot run without its {}", templateName));
    return *source->Instantiate(Scenes::Persistent());
}

} // namespace CommonLibrary
