#include "core/base/SingletonComponent.h"

#include "platform/assets/Assets.h"
#include "platform/system/Process.h"

namespace CommonLibrary {

GameObject& InstantiateManager(const std::string& templateName)
{
    const auto source = Assets::TryLoadResource<Template>(templateName);
    if (!source)
        Halt(source.Reason());
    return *(*source)->Instantiate(Scenes::Persistent());
}

} // namespace CommonLibrary
